// gearcap-cli with the loading and spectrum dialogs: the level cells and the dialog's choices and
// commands through --set, the four spectrum methods and the direct equivalent loads end to end, and
// the per-level arrays of --dump in the order each holds.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

using Arguments = std::vector<std::string>;

// A three-level spectrum of torques 3000, 2000, 1000 N·m over cumulative cycles 1e5, 1e6, 1e7 with
// spectrum method `method`, accepted with "O&k" after `commands`.
Arguments threeLevels(int method, const Arguments& commands, const Arguments& after = {}) {
    Arguments arguments;
    // Each input becomes the pair "--set", input at the end of the list. The program takes the
    // pairs in that order, so the calls below follow the steps in the dialog: method, spectrum,
    // number of levels, cells.
    const auto set = [&](const std::string& input) { arguments.insert(arguments.end(), {"--set", input}); };
    set("loadInputMethod=2");
    set("spectrumMethod=" + std::to_string(method));
    set("enterSpectrum=1");
    set("p=3");
    // The torques fall while the cumulative cycles rise, so index 1 is the heaviest and rarest
    // level. The expected indexes in the tests depend on this order.
    const char* cells[] = {"spectrumX(1)=1e5",  "spectrumX(2)=1e6",  "spectrumX(3)=1e7",
                           "spectrumY(1)=3000", "spectrumY(2)=2000", "spectrumY(3)=1000"};
    for (const char* cell : cells)
        set(cell);
    // The commands stand after the cells and before the acceptance, so a command can overwrite a
    // cell, as spectrumX(3)=5e5 does, and spectrumOk=1 then judges the changed state. Options that
    // are no inputs, such as --dump, go into `after`, because each command gets a "--set" in
    // front.
    for (const std::string& command : commands)
        set(command);
    set("spectrumOk=1");
    arguments.insert(arguments.end(), after.begin(), after.end());
    return arguments;
}

TEST(CliSpectrum, ApproximateMethodsPrintTheSchematizationResults) {
    for (int method : {1, 2}) {
        const CliRun run = runCli(threeLevels(method, {"Tjm=1000"}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(
            run.errHas("[approximate spectrum method: only the schematization results, no stresses]"));
        for (const char* symbol :
             {"TFe1", "TFe2", "KaF1ekv", "KaF2ekv", "THe1", "THe2", "KaH1ekv", "KaH2ekv"})
            EXPECT_GT(run.value(symbol), 0) << method << " " << symbol;
        // The equivalent torque is divided by the nominal torque Tjm, which the command above set
        // to 1000.
        EXPECT_NEAR(run.value("KaF1ekv"), run.value("TFe1") / 1000, 1e-12) << method;
        EXPECT_EQ(run.out.find("SigmaF1"), std::string::npos) << method;
    }
}

TEST(CliSpectrum, PreciseMethodsPrintTheStressesOfTheEquivalentLoads) {
    for (int method : {3, 4}) {
        // factorsOne=1 fills the factor cells that methods 3 and 4 need. With all of them one, the
        // levels differ in torque alone, which the stress ratio below relies on.
        const CliRun run = runCli(threeLevels(method, {"factorsOne=1"}, {"--dump"}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.outHas("p 3"));
        EXPECT_TRUE(run.outHas("loadInputMethod 2"));
        EXPECT_NEAR(run.value("SigmaF1"), run.value("SigmaF1ekv"), 1e-9 * run.value("SigmaF1")) << method;
        EXPECT_NEAR(run.value("SigmaH2"), run.value("SigmaH2ekv"), 1e-9 * run.value("SigmaH2")) << method;
        // Spectrum order for the level loads and forces, rising order for the level stresses.
        EXPECT_TRUE(run.outHas("spectrumY(1) 3000"));
        // Ft = 2000 T / d1 with the default d1 of 80 mm: 2000 * 3000 / 80 = 75000 N. Index 1 is
        // the heaviest level here, while T holds the same 3000 N·m at index 3.
        EXPECT_TRUE(run.outHas("Ft(1) 75000"));
        EXPECT_TRUE(run.outHas("T(3) 3000"));
        // The cumulative cycles are split into those of each level: the lightest gets 1e7 - 1e6 =
        // 9000000 and stands first in rising order, the heaviest keeps its 1e5 and stands last.
        EXPECT_TRUE(run.outHas("Nr(1) 9000000"));
        EXPECT_TRUE(run.outHas("Nr(3) 100000"));
        EXPECT_LT(run.value("SigmaF1(1)"), run.value("SigmaF1(3)"));
        // Bending stress is proportional to torque when the factors are one: 3000 / 1000 = 3.
        EXPECT_NEAR(run.value("SigmaF1(1)") * 3, run.value("SigmaF1(3)"), 1e-9 * run.value("SigmaF1(3)"));
        // With the default u = 2 the wheel turns half as often: 100000 / 2 = 50000.
        EXPECT_TRUE(run.outHas("NF2(3) 50000")); // the wheel's cycles
    }
}

TEST(CliSpectrum, ComputedLevelFactorsOfEveryLevel) {
    const CliRun run = runCli(threeLevels(4, {"computeFactors=1"}, {"--dump"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.outHas("noLevelFactors 0"));
    EXPECT_TRUE(run.outHas("KHbetaMethod ISO_C"));
    for (const char* factor : {"Kv(1)", "Kv(3)", "KHbeta(1)"})
        EXPECT_GT(run.value(factor), 1) << factor;
    EXPECT_GT(run.value("Kv(3)"), run.value("Kv(1)")); // the lightest level, the largest Kv
    // KH of a level is the product of these three factors, with no KA in it.
    EXPECT_NEAR(run.value("KH(2)"), run.value("Kv(2)") * run.value("KHbeta(2)") * run.value("KHalfa(2)"),
                1e-12);
    // The spectrum ends at p = 3; the cell behind it stays at 1.
    EXPECT_TRUE(run.outHas("Kv(4) 1"));
    EXPECT_TRUE(run.outHas("equivalentFactorsUnsettled 0"));
    EXPECT_GT(run.value("Kvekv"), 1);
}

TEST(CliSpectrum, TypedLevelFactorsAreTakenAsTheyStand) {
    // The typed cells follow factorsOne=1 and replace single ones, the others stay one: KH(2) =
    // 1.2 * 1 * 1.
    const CliRun run = runCli(threeLevels(3, {"factorsOne=1", "KHbeta(1)=1.4", "Kv(2)=1.2"}, {"--dump"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_DOUBLE_EQ(run.value("KHbeta(1)"), 1.4);
    EXPECT_DOUBLE_EQ(run.value("KH(2)"), 1.2);
    EXPECT_TRUE(run.outHas("noLevelFactors 1"));
}

TEST(CliSpectrum, DirectEquivalentLoads) {
    Arguments arguments{"--set", "loadInputMethod=3"};
    for (const char* load : {"TFe1=2000", "THe1=2000", "TFe2=1000", "THe2=2000"})
        arguments.insert(arguments.end(), {"--set", load});
    const CliRun run = runCli(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.value("KF"), 1);
    // The torques leave 2000 / 1000 = 2 in the ratio of the bending stresses, and the factors
    // common to both gears cancel.
    EXPECT_NEAR(run.value("SigmaF1") / run.value("SigmaF2"),
                2 * run.value("YF1") * run.value("YSg1") / (run.value("YF2") * run.value("YSg2")), 1e-12);
}

TEST(CliSpectrum, RatiosOfTheLevelsAndCommandsOfTheDialog) {
    // axisY=3 has to precede spectrumY(2)=0.5, so that 0.5 is read as a ratio and not as a torque.
    const CliRun run =
        runCli(threeLevels(1, {"axisY=3", "spectrumY(2)=0.5", "cumulativeX=0", "Tjm=1000"}, {"--dump"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.outHas("spectrumY(2) 1500")); // 0.5 of the first level, absolute again after O&k
    EXPECT_TRUE(run.outHas("ratioJMax 1"));
    EXPECT_TRUE(run.outHas("Tmax 3000"));
    // Without accumulation level 2 holds its own cycles: 1e6 - 1e5 = 900000.
    EXPECT_TRUE(run.outHas("spectrumX(2) 900000"));
    EXPECT_TRUE(run.outHas("cumulativeX 0"));
}

struct RefusedCase {
    const char* name;
    Arguments commands;
    const char* message;
};

class CliSpectrumRefusal : public ::testing::TestWithParam<RefusedCase> {};

// Method 3 is used because it needs the factor cells, which an approximate method would not.
TEST_P(CliSpectrumRefusal, ExitsTwoWithTheDialogsMessage) {
    const CliRun run = runCli(threeLevels(3, GetParam().commands));
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.errHas(GetParam().message)) << run.err;
}

// Each case spoils one thing. EmptyFactorCells has no command, so spectrumOk=1 itself is refused;
// TimesOutOfOrder fills the factors first, so that the falling cycles 1e6, 5e5 are what is left to
// refuse.
INSTANTIATE_TEST_SUITE_P(
    CliSpectrum, CliSpectrumRefusal,
    ::testing::Values(
        RefusedCase{"LevelCount", {"p=21"}, "Number of load levels choose from 2 to 20"},
        RefusedCase{"LoadCell", {"spectrumY(2)=-1"}, "Invalid input"},
        RefusedCase{"FactorCell", {"Kv(1)=0.95"}, "Invalid input"},
        RefusedCase{"EmptyFactorCells", {}, "Incomplete input: enter or compute the factors of the levels."},
        RefusedCase{"TimesOutOfOrder",
                    {"factorsOne=1", "spectrumX(3)=5e5"},
                    "Invalid cycles (hours) of the levels."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
