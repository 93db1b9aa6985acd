// The method switches: the codes the data file and the command line give them, and the predicates
// the rest of the program asks.
#include <gtest/gtest.h>
#include <string>

#include "base/data/method_switches.h"

namespace gearcap {
namespace {

// The numbers and texts of the data file's switch line and its KHbeta method line.
TEST(MethodSwitches, CodesAreThoseOfTheDataFile) {
    // The numbers are written out rather than taken from the enumerators, so a reordered enum
    // fails here instead of changing what a stored switch line means.
    EXPECT_EQ(switchCode(Gearing::External), 1);
    EXPECT_EQ(switchCode(Gearing::Internal), 2);
    EXPECT_EQ(switchCode(LoadInput::OneLevel), 1);
    EXPECT_EQ(switchCode(LoadInput::Spectrum), 2);
    EXPECT_EQ(switchCode(LoadInput::EquivalentLoad), 3);
    EXPECT_EQ(switchCode(SpectrumMethod::ApproximateHaibach), 1);
    EXPECT_EQ(switchCode(SpectrumMethod::ApproximateMiner), 2);
    EXPECT_EQ(switchCode(SpectrumMethod::Miner), 3);
    EXPECT_EQ(switchCode(SpectrumMethod::Haibach), 4);
    // These two switches count from 0 while the three above count from 1, so 0 is a real choice
    // here but no code at all for Gearing or SpectrumMethod.
    EXPECT_EQ(switchCode(KvMethod::B), 0);
    EXPECT_EQ(switchCode(KvMethod::C), 1);
    EXPECT_EQ(switchCode(Hypothesis::Miner), 0);
    EXPECT_EQ(switchCode(Hypothesis::Haibach), 1);
    // This switch is stored as text, and the spelling counts down to the case: the lookup test
    // below refuses "iso_c".
    EXPECT_EQ(switchCode(KHbetaSource::DirectInput), "primo");
    EXPECT_EQ(switchCode(KHbetaSource::ContactPattern), "bcal");
    EXPECT_EQ(switchCode(KHbetaSource::MethodC), "ISO_C");
    EXPECT_EQ(switchCode(PinionBending), "PO");
    EXPECT_EQ(switchCode(PinionContact), "PD");
    EXPECT_EQ(switchCode(WheelBending), "KO");
    EXPECT_EQ(switchCode(WheelContact), "KD");
}

// The type has to be named for switchOfCode because a bare code is ambiguous: 1 stands for
// External, OneLevel, ApproximateHaibach, KvMethod::C and Hypothesis::Haibach. Two values of one
// switch sharing a code would fail here, since the code can read back as only one of them. A value
// absent from switchValues is not visited.
template <class Switch> void expectEveryCodeReadBack() {
    for (Switch value : switchValues(Switch{}))
        EXPECT_EQ(switchOfCode<Switch>(switchCode(value)), value) << switchCode(value);
}

// The refused numbers lie directly beside the valid ranges: Gearing has 1 and 2, so 0 and 3 must
// give nullopt rather than a cast to an enumerator that does not exist.
TEST(MethodSwitches, EveryCodeReadsBackAndNoOtherIsTaken) {
    expectEveryCodeReadBack<Gearing>();
    expectEveryCodeReadBack<LoadInput>();
    expectEveryCodeReadBack<SpectrumMethod>();
    expectEveryCodeReadBack<KvMethod>();
    expectEveryCodeReadBack<Hypothesis>();
    expectEveryCodeReadBack<KHbetaSource>();
    expectEveryCodeReadBack<LoadCase>();
    EXPECT_EQ(switchOfCode<Gearing>(0), std::nullopt);
    EXPECT_EQ(switchOfCode<Gearing>(3), std::nullopt);
    EXPECT_EQ(switchOfCode<LoadInput>(4), std::nullopt);
    EXPECT_EQ(switchOfCode<SpectrumMethod>(0), std::nullopt);
    EXPECT_EQ(switchOfCode<SpectrumMethod>(5), std::nullopt);
    EXPECT_EQ(switchOfCode<KvMethod>(2), std::nullopt);
    EXPECT_EQ(switchOfCode<KHbetaSource>(std::string_view("iso_c")), std::nullopt);
    EXPECT_EQ(switchOfCode<KHbetaSource>(std::string_view("")), std::nullopt);
    // "KF" begins like the valid "KO" and "KD", so a match on the first letter alone would fail
    // here.
    EXPECT_EQ(switchOfCode<LoadCase>(std::string_view("KF")), std::nullopt);
}

// One row of inputs with the answer expected from each predicate.
struct SpectrumCase {
    const char* name;
    LoadInput input;
    SpectrumMethod method;
    // In the table below damage comes only together with precise, and approximate excludes both.
    // The direct input is precise without damage, as it brings no load levels to sum over.
    bool approximate, damage, precise;
    // Depends on the method alone, so it is expected even for the one level, where all three flags
    // are false.
    Hypothesis hypothesis;
};

// A spectrum by fig. A.3 or eq. A.2 gives an equivalent load and Ka; by Miner or Haibach the level
// damages, and their equivalent forces serve the direct input too. The one level keeps the method.
const SpectrumCase kSpectrumCases[] = {
    {"OneLevelHaibach", LoadInput::OneLevel, SpectrumMethod::Haibach, false, false, false,
     Hypothesis::Haibach},
    {"OneLevelMiner", LoadInput::OneLevel, SpectrumMethod::Miner, false, false, false, Hypothesis::Miner},
    {"FigureA3", LoadInput::Spectrum, SpectrumMethod::ApproximateHaibach, true, false, false,
     Hypothesis::Haibach},
    {"EquationA2", LoadInput::Spectrum, SpectrumMethod::ApproximateMiner, true, false, false,
     Hypothesis::Miner},
    {"Miner", LoadInput::Spectrum, SpectrumMethod::Miner, false, true, true, Hypothesis::Miner},
    {"Haibach", LoadInput::Spectrum, SpectrumMethod::Haibach, false, true, true, Hypothesis::Haibach},
    {"DirectMiner", LoadInput::EquivalentLoad, SpectrumMethod::Miner, false, false, true, Hypothesis::Miner},
    {"DirectHaibach", LoadInput::EquivalentLoad, SpectrumMethod::Haibach, false, false, true,
     Hypothesis::Haibach},
};

// Empty because it only binds the parameter type; each table row runs as a test of its own.
class SpectrumPredicates : public ::testing::TestWithParam<SpectrumCase> {};

// Only the load input and the method are set, and the other switches keep their defaults, so the
// answers must not need anything else to be filled in.
TEST_P(SpectrumPredicates, FollowTheLoadInputAndTheMethod) {
    const SpectrumCase& c = GetParam();
    MethodSwitches m;
    m.loadInputMethod = c.input;
    m.spectrumMethod = c.method;
    EXPECT_EQ(approximateSpectrum(m), c.approximate);
    EXPECT_EQ(damageSpectrum(m), c.damage);
    EXPECT_EQ(preciseSpectrum(m), c.precise);
    EXPECT_EQ(hypothesis(m), c.hypothesis);
    EXPECT_EQ(haibach(m), c.hypothesis == Hypothesis::Haibach);
}

// The row names become test names, which GoogleTest requires to be unique and free of spaces and
// punctuation; hence "FigureA3" and not "fig. A.3".
INSTANTIATE_TEST_SUITE_P(MethodSwitches, SpectrumPredicates, ::testing::ValuesIn(kSpectrumCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A hypothesis keeps the kind of the method: fig. A.3 and eq. A.2 swap, Miner and Haibach swap.
TEST(MethodSwitches, AHypothesisKeepsTheKindOfTheMethod) {
    using enum SpectrumMethod;
    // Going to plain Miner instead would turn an equivalent load with Ka into a calculation by
    // level damages.
    EXPECT_EQ(withHypothesis(ApproximateHaibach, Hypothesis::Miner), ApproximateMiner);
    EXPECT_EQ(withHypothesis(ApproximateMiner, Hypothesis::Haibach), ApproximateHaibach);
    // Asking for the hypothesis already in force must leave the method as it is.
    EXPECT_EQ(withHypothesis(ApproximateMiner, Hypothesis::Miner), ApproximateMiner);
    EXPECT_EQ(withHypothesis(Haibach, Hypothesis::Miner), Miner);
    EXPECT_EQ(withHypothesis(Miner, Hypothesis::Haibach), Haibach);
    EXPECT_EQ(withHypothesis(Haibach, Hypothesis::Haibach), Haibach);
    // No method is passed, so there is no kind to keep: the answer is one of the two precise
    // methods, not an approximate one.
    EXPECT_EQ(preciseMethodBy(Hypothesis::Miner), Miner);
    EXPECT_EQ(preciseMethodBy(Hypothesis::Haibach), Haibach);
}

} // namespace
} // namespace gearcap
