// The "Loading data" dialog: its fields reached by their symbols as gearcap-cli --set reaches them,
// the three methods of load input, the four calculation-method boxes, the completeness check and
// "&Ok". The pair is the default one (d1 = 80 mm, z 20/40).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_rules/loading_dialog_rules.h"
#include "factors/field_access.h"
#include "run/defaults.h"
#include "run/spectrum_stage.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::enter;
using testing::RecordingPort;
using testing::shown;

// Enters texts into the loading dialog by field symbol and compares what follows: the Accept
// result, the values held in the gear pair, the text shown, and the messages and dialogs recorded
// by the port. Every suite derives from this fixture, so a test starts from the program's start
// values with an empty recorder. A test may then write fields of g directly, which skips the
// dialog's rules, or go through enter, which applies them. Order matters: the method of load input
// is chosen before the fields and boxes that depend on it. The completeness check is reached both
// by "loadingOk" and by drawLoading.
class LoadingData : public ::testing::Test {
  protected:
    // The port is cleared after programStart, so whatever the start recorded cannot count in a
    // test's expectations. AnotherMethodEvaluatesAnEvaluatedSpectrumAgain also calls this by hand
    // to get a fresh pair for each round of its loop.
    void SetUp() override {
        programStart(g, ui);
        ui.clear();
    }

    // The spectrum loading with `method` of the four boxes.
    void spectrumWith(int method) {
        // The spectrum comes first because boxes 1 and 2 are refused under one level loading. A
        // failed ASSERT leaves this helper but not the calling test, which then goes on with the
        // method unchanged.
        ASSERT_TRUE(enter(g, ui, "loadInputMethod", "2").accepted);
        ASSERT_TRUE(enter(g, ui, "spectrumMethod", std::to_string(method)).accepted);
    }

    GearPair g;
    RecordingPort ui;
};

// Makes the list that messageTexts() is compared with, so one comparison checks the wording and
// also that no second message was shown.
std::vector<std::string> just(std::string text) {
    return {std::move(text)};
}

// The second character of symbol must be the gear's digit, since the test derives the index from
// it. In the refused rows, stored and display repeat the starting value -0.25.
struct StressRatioCase {
    const char* name;
    const char* symbol;
    const char* typed;
    bool accepted;
    double stored;
    const char* display;
};

// R is held as -|R|; the range test takes either sign.
const StressRatioCase kStressRatios[] = {
    {"HalfIsStoredNegative", "R1", "0.5", true, -0.5, "-0.500"},
    {"ZeroStaysZero", "R1", "0", true, 0, "0.000"},
    {"LowerEndOfTheRange", "R2", "-1.2", true, -1.2, "-1.200"},
    {"UpperEndOfTheRangeStoredNegative", "R2", "1.2", true, -1.2, "-1.200"},
    {"BelowTheRange", "R1", "-1.3", false, -0.25, "-0.250"},
    {"AboveTheRange", "R1", "1.3", false, -0.25, "-0.250"},
    {"AboveTheRangeOfTheWheel", "R2", "1.3", false, -0.25, "-0.250"},
    {"NotANumber", "R2", "R", false, -0.25, "-0.250"},
};

class StressRatio : public LoadingData, public ::testing::WithParamInterface<StressRatioCase> {};

// Covers three outcomes with one body: accepted without a message, refused as not a number, and
// refused as out of range with the gear's digit in the text. The name "NotANumber" selects the
// second, so renaming that row changes the expected message.
TEST_P(StressRatio, StoredAsMinusItsSizeOrRefusedWithTheGearsMessage) {
    const StressRatioCase& c = GetParam();
    const int gear = c.symbol[1] - '0';
    // No accepted row stores -0.25, so a refused entry that still changed R would be noticed, and
    // so would an accepted one that stored nothing.
    g.R = {-0.25, -0.25};
    EXPECT_EQ(enter(g, ui, c.symbol, c.typed).accepted, c.accepted);
    EXPECT_EQ(g.R[gear], c.stored);
    // The text catches what the number cannot: for "0" a negated zero equals 0 in the comparison
    // above, but would be printed with a minus sign.
    EXPECT_EQ(shown(g, c.symbol), c.display);
    if (c.accepted)
        EXPECT_TRUE(ui.messages.empty());
    else if (std::string(c.name) == "NotANumber")
        EXPECT_EQ(ui.messageTexts(), just("Invalid input: \"R\" is not a number"));
    else
        EXPECT_EQ(ui.messageTexts(), just(std::string("Invalid input, coefficient R") + c.symbol[1] +
                                          " can be from -1.2 to 0 "));
}

INSTANTIATE_TEST_SUITE_P(LoadingData, StressRatio, ::testing::ValuesIn(kStressRatios),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks the limit from both sides: 0.9 is refused and 1 itself is taken. Entering 1.25 in between
// means that the final 1.0 must have been stored by the last entry and is not just the start
// value.
TEST_F(LoadingData, ApplicationFactorBelowOneIsRefused) {
    EXPECT_FALSE(enter(g, ui, "KA", "0.9").accepted);
    EXPECT_EQ(ui.messageTexts(), just("Invalid input, factor KA must be >=1"));
    EXPECT_EQ(g.KA, 1.0);
    ui.clear();
    EXPECT_TRUE(enter(g, ui, "KA", "1.25").accepted);
    EXPECT_TRUE(enter(g, ui, "KA", "1").accepted);
    EXPECT_EQ(g.KA, 1.0);
    EXPECT_EQ(shown(g, "KA"), "1.000");
    EXPECT_TRUE(ui.messages.empty());
}

// Every load, speed and life must be positive; a refused text leaves the previous value.
const char* const kPositiveFields[] = {"Ftjm",  "Tjm",   "n1",    "NL1",  "NL2",  "NL1h", "NL2h", "FtFe1",
                                       "FtHe1", "FtFe2", "FtHe2", "TFe1", "THe1", "TFe2", "THe2"};

class PositiveField : public LoadingData, public ::testing::WithParamInterface<const char*> {};

// Stores a valid value first, then tries four bad texts against it. The kept value is compared as
// shown text, which lets one body serve loads, speed and lives alike.
TEST_P(PositiveField, RefusesZeroNegativeAndTextKeepingItsValue) {
    const std::string_view symbol = GetParam();
    // The equivalent loads ("...e1", "...e2") take values only with their direct input.
    if (symbol.ends_with("e1") || symbol.ends_with("e2")) {
        // Without this the symbol would be disabled, and the 1234 below would be refused before
        // the number rule was reached.
        ASSERT_TRUE(enter(g, ui, "loadInputMethod", "3").accepted);
    }
    ASSERT_TRUE(enter(g, ui, symbol, "1234").accepted);
    const std::string before = shown(g, symbol);
    for (const char* typed : {"0", "-5", "abc", ""}) {
        // Cleared in each round, because the comparison expects exactly one message for the text
        // just typed. An empty text gets the plain "Invalid input", while "abc" is quoted in its
        // message.
        ui.clear();
        EXPECT_FALSE(enter(g, ui, symbol, typed).accepted) << typed;
        EXPECT_EQ(
            ui.messageTexts(),
            just(std::string(typed) == "abc" ? "Invalid input: \"abc\" is not a number" : "Invalid input"))
            << typed;
        EXPECT_EQ(shown(g, symbol), before) << typed;
    }
}

// With no name generator, gtest numbers these tests 0 to 14 in the order of the array, so
// inserting a symbol in the middle shifts the later test names.
INSTANTIATE_TEST_SUITE_P(LoadingData, PositiveField, ::testing::ValuesIn(kPositiveFields));

// Typed with another loading, an equivalent load set its entered switch, which let a spectrum's run
// go on without the spectrum's own equivalent loads.
TEST_F(LoadingData, EquivalentLoadsTakeValuesOnlyWithTheirDirectInput) {
    for (const char* method : {"1", "2"}) {
        SCOPED_TRACE(method);
        ASSERT_TRUE(enter(g, ui, "loadInputMethod", method).accepted);
        // The refusal carries its reason in the disabled text, which names the input that would
        // enable the field. The torque TFe2 shares the switch FtFeEntered[2] with the force FtFe2,
        // so that is the switch which has to stay off.
        const Accept accepted = enter(g, ui, "TFe2", "2000");
        EXPECT_FALSE(accepted.accepted);
        EXPECT_NE(accepted.disabled.find("loadInputMethod=3"), std::string::npos) << accepted.disabled;
        EXPECT_FALSE(g.FtFeEntered[2]);
    }
    ASSERT_TRUE(enter(g, ui, "loadInputMethod", "3").accepted);
    EXPECT_TRUE(enter(g, ui, "TFe2", "2000").accepted);
    EXPECT_EQ(g.TFe[2], 2000);
}

TEST_F(LoadingData, TorqueAndForceAreTwoFormsOfOneLoad) {
    // The figures below rest on this diameter: 2000 * 2500 / 80 = 62500. Should the default pair
    // change, the test stops here instead of failing in each conversion.
    ASSERT_DOUBLE_EQ(g.d[1], 80);
    ASSERT_TRUE(enter(g, ui, "Tjm", "2500").accepted);
    EXPECT_DOUBLE_EQ(g.Ftjm, 62500); // 2000 T / d1
    // The force is zeroed and the torque written directly, so the 62500 expected later can come
    // only from switching the form, not from the entry above.
    g.Ftjm = 0;
    g.Tmax = 4000;
    g.TFe = {1000, 1200};
    g.THe = {1500, 1600};
    g.Tjm = 2500;
    ASSERT_TRUE(enter(g, ui, "loadAsForce", "1").accepted);
    EXPECT_TRUE(g.loadAsForce);
    EXPECT_DOUBLE_EQ(g.Ftjm, 62500);
    EXPECT_DOUBLE_EQ(g.Ftmax, 100000);
    // The wheel's equivalent loads are converted with the pinion's diameter too: 2000 * 1200 / 80
    // = 30000.
    EXPECT_DOUBLE_EQ(g.FtFe[2], 30000);
    EXPECT_DOUBLE_EQ(g.FtHe[1], 37500);
    EXPECT_EQ(shown(g, "Ftjm"), "62500.0");
    g.Tjm = 0; // the torque form is derived again from the forces
    ASSERT_TRUE(enter(g, ui, "loadAsForce", "0").accepted);
    EXPECT_DOUBLE_EQ(g.Tjm, 2500);
    // Returns through the force: 1600 became 40000 on the way out, and 40000 * 80 / 2000 gives
    // 1600 again.
    EXPECT_DOUBLE_EQ(g.THe[2], 1600);
}

// Torque is the form already active after the start, so entering "0" is no change. A conversion
// would turn the 1 into 62500.
TEST_F(LoadingData, ChoosingTheActiveFormConvertsNothing) {
    g.Tjm = 2500;
    g.Ftjm = 1; // not derived: a conversion would show
    ASSERT_TRUE(enter(g, ui, "loadAsForce", "0").accepted);
    EXPECT_EQ(g.Ftjm, 1);
}

// The typed speed goes to levels 1 to p. Level 4 lies beyond the three levels in use and keeps its
// 77, which shows where the copying stops.
TEST_F(LoadingData, PinionSpeedIsTheSpeedOfTheSpectrumLevels) {
    g.p = 3;
    g.levelSpeed[4] = 77;
    ASSERT_TRUE(enter(g, ui, "n1", "1450").accepted);
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(g.levelSpeed[level], 1450) << level;
    EXPECT_EQ(g.levelSpeed[4], 77);
}

// Switching the unit derives the newly active form from the other one. 2500 h at 1000 rpm are 2500
// * 60 * 1000 = 1.5e8 pinion cycles, and the wheel gets half of them.
TEST_F(LoadingData, CyclesAndHoursOfOneLevel) {
    ASSERT_EQ(shown(g, "NL1"), "6E+7");
    ASSERT_TRUE(enter(g, ui, "lifeInCycles", "0").accepted);
    EXPECT_DOUBLE_EQ(g.NLh[1], 1000); // 6e7 / 60 / 1000
    EXPECT_DOUBLE_EQ(g.NLh[2], 1000);
    ASSERT_TRUE(enter(g, ui, "NL1h", "2500").accepted);
    ASSERT_TRUE(enter(g, ui, "lifeInCycles", "1").accepted);
    EXPECT_DOUBLE_EQ(g.NL[1], 1.5e8);
    EXPECT_DOUBLE_EQ(g.NL[2], 7.5e7); // z1 / |z2| = 1/2
    EXPECT_EQ(shown(g, "NL1"), "1.5E+8");
}

// One typed life and the state expected afterwards in both units. The unit that was not typed
// keeps its starting numbers, so the rows typed in cycles expect 1000 h and those typed in hours
// expect 6e7 and 3e7 cycles.
struct LifeCase {
    const char* name;
    // Negative for an annulus. The ratio uses its size: with -60, 9e6 pinion cycles give 9e6 * 20
    // / 60 = 3e6.
    int z2;
    const char* symbol;
    const char* typed;
    PerGear<double> cycles; // expected NL1, NL2
    PerGear<double> hours;  // expected NL1h, NL2h
};

// Both gears run the same time: a typed life gives the other gear's, in cycles by z1/|z2| (the
// default 20/40 wheel turns half as often, an annulus of 60 a third), in hours the same number.
const LifeCase kLives[] = {
    {"PinionCyclesGiveTheWheels", 40, "NL1", "8e7", {8e7, 4e7}, {1000, 1000}},
    {"WheelCyclesGiveThePinions", 40, "NL2", "5e6", {1e7, 5e6}, {1000, 1000}},
    {"AnnulusCountsItsTeethWithoutTheSign", -60, "NL1", "9e6", {9e6, 3e6}, {1000, 1000}},
    {"AnnulusCyclesGiveThePinions", -60, "NL2", "2e6", {6e6, 2e6}, {1000, 1000}},
    {"PinionHoursAreTheWheels", 40, "NL1h", "2500", {6e7, 3e7}, {2500, 2500}},
    {"WheelHoursAreThePinions", 40, "NL2h", "40", {6e7, 3e7}, {40, 40}},
};

class LifeOfTheOtherGear : public LoadingData, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(LifeOfTheOtherGear, FollowsTheTypedLife) {
    const LifeCase& c = GetParam();
    g.z[2] = c.z2;
    g.NLh = {1000, 1000};
    // Index 3 is in range for the short symbols too: in "NL1" it reads the terminating null, in
    // "NL1h" the h. The hour fields are entered with hours as the active unit.
    if (c.symbol[3] == 'h') {
        ASSERT_TRUE(enter(g, ui, "lifeInCycles", "0").accepted);
    }
    // Written after the switch of units, so the cycles before the entry are known whatever the
    // switch did to them.
    g.NL = {6e7, 3e7};
    ASSERT_TRUE(enter(g, ui, c.symbol, c.typed).accepted);
    EXPECT_DOUBLE_EQ(g.NL[1], c.cycles[1]);
    EXPECT_DOUBLE_EQ(g.NL[2], c.cycles[2]);
    EXPECT_DOUBLE_EQ(g.NLh[1], c.hours[1]);
    EXPECT_DOUBLE_EQ(g.NLh[2], c.hours[2]);
}

INSTANTIATE_TEST_SUITE_P(Lives, LifeOfTheOtherGear, ::testing::ValuesIn(kLives),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused entry must not reach the other gear either: the wheel's 3e7 would otherwise follow the
// pinion by z1/|z2|.
TEST_F(LoadingData, RefusedLifeLeavesBothGears) {
    ASSERT_FALSE(enter(g, ui, "NL1", "-5").accepted);
    EXPECT_EQ(g.NL[1], 6e7);
    EXPECT_EQ(g.NL[2], 3e7);
}

TEST_F(LoadingData, MinerResultBecomesTheOneLevelLoad) {
    spectrumWith(3);
    // The form is switched before the forces are written. Switching derives the forces from the
    // torques and would overwrite the values below.
    ASSERT_TRUE(enter(g, ui, "loadAsForce", "1").accepted);
    // The forces as the spectrum stage leaves them.
    g.FtFe = {40000, 38000};
    g.FtHe = {55000, 52000};
    g.KHbetaekv = 1.2, g.KHalfaekv = 1.1, g.Kvekv = 1.05, g.KFbetaekv = 1.15, g.KFalfaekv = 1.02;
    ASSERT_TRUE(enter(g, ui, "loadInputMethod", "1").accepted);
    EXPECT_EQ(g.loadInputMethod, LoadInput::OneLevel);
    // 55000 is the pinion's contact force and the largest of the four. The equivalent forces are
    // also kept in FtFeq and FtHeq, and the factors of the evaluated spectrum are multiplied into
    // KH = 1.386 and KF = 1.23165.
    EXPECT_DOUBLE_EQ(g.Ftjm, 55000);
    EXPECT_EQ(g.p, 1);
    EXPECT_EQ(g.spectrumMethod, SpectrumMethod::Miner); // the Miner box stays checked
    EXPECT_EQ(g.FtFeq[1], 40000);
    EXPECT_EQ(g.FtHeq[2], 52000);
    EXPECT_DOUBLE_EQ(g.KH, 1.2 * 1.1 * 1.05);
    EXPECT_DOUBLE_EQ(g.KF, 1.15 * 1.02 * 1.05);
    EXPECT_FALSE(spectrumMethodBoxEnabled(g, SpectrumMethod::ApproximateHaibach));
    EXPECT_EQ(spectrumMethodLabel(g, SpectrumMethod::Miner), "Calculation by Miner");
}

// Leaving the spectrum must remember its number of levels apart from p, because a run under
// another method sets p to 1. Coming back restores 3 and leaves the level loads as they were.
TEST_F(LoadingData, SpectrumKeepsItsLevelsThroughOtherMethodsAndTheirRuns) {
    spectrumWith(3);
    g.p = 3;
    const Levels<double, SpectrumOrder> loads = g.spectrumY;
    for (const char* other : {"1", "3"}) {
        ASSERT_TRUE(enter(g, ui, "loadInputMethod", other).accepted);
        g.p = 1; // as the run of one level or of the direct equivalent loads leaves it
        ASSERT_TRUE(enter(g, ui, "loadInputMethod", "2").accepted);
        EXPECT_EQ(g.p, 3) << other;
        EXPECT_EQ(g.spectrumY, loads) << other;
    }
}

// The counterpart of the test above: here p is 1 while the spectrum is still active, so 1 is the
// real number of levels and no earlier number may replace it.
TEST_F(LoadingData, SpectrumOfOneLevelStaysOneLevel) {
    spectrumWith(3);
    g.p = 1;
    ASSERT_TRUE(enter(g, ui, "loadInputMethod", "1").accepted);
    ASSERT_TRUE(enter(g, ui, "loadInputMethod", "2").accepted);
    EXPECT_EQ(g.p, 1);
}

// Only a Miner result is carried over as the load in these tests: after the approximate method the
// equivalent torque 9000 is passed over and the nominal 3000 stays.
TEST_F(LoadingData, ApproximateSpectrumToOneLevelKeepsTheNominalLoad) {
    spectrumWith(1);
    g.Tjm = 3000;
    g.TFe = {9000, 9000};
    ASSERT_TRUE(enter(g, ui, "loadInputMethod", "1").accepted);
    EXPECT_EQ(g.Tjm, 3000);
    EXPECT_EQ(g.spectrumMethod, SpectrumMethod::Haibach); // the Haibach box for anything but Miner
    EXPECT_TRUE(haibach(g));
}

// The start has one level loading with the Haibach box checked. A refused approximate box leaves
// that choice in place, while the Miner box can be taken without a spectrum.
TEST_F(LoadingData, ApproximateBoxesNeedTheSpectrum) {
    EXPECT_FALSE(enter(g, ui, "spectrumMethod", "1").accepted);
    EXPECT_FALSE(enter(g, ui, "spectrumMethod", "2").accepted);
    EXPECT_EQ(g.spectrumMethod, SpectrumMethod::Haibach);
    EXPECT_TRUE(enter(g, ui, "spectrumMethod", "3").accepted);
    EXPECT_FALSE(haibach(g));
}

// The numbers are switch codes: 1 is the approximate Haibach method of fig. A3, 2 the approximate
// Miner method of eq. A2, 3 Miner and 4 Haibach. kaCleared is false only for the row whose two
// methods are both precise.
struct MethodBoxCase {
    const char* name;
    int from;
    int to;
    bool haibach;
    bool kaCleared;
};

// The box checked first, then the one it unchecks; each clears the results of a changed method, an
// approximate box also the factors Ka, when the spectrum cannot be evaluated again.
const MethodBoxCase kMethodBoxes[] = {
    {"FigureA3", 4, 1, true, true},
    {"EquationA2EvenAfterHaibach", 4, 2, false, true},
    {"MinerAfterFigureA3", 1, 3, false, true},
    {"HaibachAfterEquationA2", 2, 4, true, true},
    {"MinerAfterHaibach", 4, 3, false, false},
    {"FigureA3AfterEquationA2", 2, 1, true, true},
};

class MethodBox : public LoadingData, public ::testing::WithParamInterface<MethodBoxCase> {};

TEST_P(MethodBox, ActsAsOneChoiceAndClearsTheResultsOfTheOtherMethod) {
    const MethodBoxCase& c = GetParam();
    spectrumWith(c.from);
    // Set after spectrumWith, because choosing a precise method puts KA back to 1 and would undo
    // it.
    g.KA = 1.4;
    g.TFe = g.THe = g.FtFe = g.FtHe = {100, 200};
    g.SigmaFekv = g.SigmaHekv = {300, 400};
    g.KaFekv = g.KaHekv = {1.3, 1.5};
    g.FtFeEntered = {true, true};
    // The missing time stops the spectrum from being evaluated again. With a complete spectrum the
    // change of method would fill in new results and the zeros expected below would not appear.
    g.spectrumX[2] = 0; // a level without its time
    ASSERT_TRUE(enter(g, ui, "spectrumMethod", std::to_string(c.to)).accepted);
    EXPECT_EQ(switchCode(g.spectrumMethod), c.to);
    EXPECT_EQ(haibach(g), c.haibach);
    EXPECT_EQ(g.FtFe[1], 0);
    EXPECT_EQ(g.THe[2], 0);
    EXPECT_EQ(g.SigmaHekv[1], 0);
    // Compares two truth values: the factor is either cleared to 0 or still the 1.5 written above.
    EXPECT_EQ(g.KaFekv[2] == 0, c.kaCleared);
    EXPECT_FALSE(g.FtFeEntered[1]);
    EXPECT_EQ(g.KA, c.to >= 3 ? 1.0 : 1.4); // the precise methods take KA = 1
}

INSTANTIATE_TEST_SUITE_P(LoadingData, MethodBox, ::testing::ValuesIn(kMethodBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

// A spectrum evaluated by one method keeps its equivalent loads by the other one: the change
// evaluates it again, as "O&k" of the spectrum dialog under that method does.
TEST_F(LoadingData, AnotherMethodEvaluatesAnEvaluatedSpectrumAgain) {
    const struct { int from, to; } cases[] = {{3, 4}, {4, 3}, {1, 2}, {2, 1}, {4, 1}, {1, 4}};
    for (const auto& c : cases) {
        SetUp();
        spectrumWith(c.from);
        ASSERT_TRUE(enter(g, ui, "enterSpectrum", "1").accepted);
        ASSERT_TRUE(enter(g, ui, "factorsOne", "1").accepted);
        // The copy is taken after the spectrum and its factors are set but before the first
        // evaluation, so both pairs start from the same levels and differ only in how they reach
        // the second method.
        GearPair direct = g;
        ASSERT_TRUE(enter(g, ui, "spectrumOk", "1").accepted) << c.from;
        ASSERT_TRUE(spectrumEvaluated(g)) << c.from;
        ASSERT_TRUE(enter(g, ui, "spectrumMethod", std::to_string(c.to)).accepted);

        // The same spectrum entered under the other method from the start.
        ASSERT_TRUE(enter(direct, ui, "spectrumOk", "1").accepted);
        // This pair closes the spectrum dialog under the first method, changes the method and then
        // opens and accepts the dialog again by hand. The automatic evaluation has to give the
        // same numbers.
        ASSERT_TRUE(enter(direct, ui, "spectrumMethod", std::to_string(c.to)).accepted);
        ASSERT_TRUE(enter(direct, ui, "enterSpectrum", "1").accepted);
        ASSERT_TRUE(enter(direct, ui, "spectrumOk", "1").accepted);
        for (int gear : {1, 2}) {
            // Guards the comparisons that follow, which would also hold if both pairs had nothing
            // but zeros. The sum is used because a result may stand in the equivalent torque or in
            // the factor Ka.
            EXPECT_GT(g.TFe[gear] + g.KaFekv[gear], 0) << c.from << " to " << c.to;
            EXPECT_DOUBLE_EQ(g.TFe[gear], direct.TFe[gear]) << c.from << " to " << c.to;
            EXPECT_DOUBLE_EQ(g.THe[gear], direct.THe[gear]) << c.from << " to " << c.to;
            EXPECT_DOUBLE_EQ(g.KaHekv[gear], direct.KaHekv[gear]) << c.from << " to " << c.to;
        }
    }
}

// Treating the repeated choice as a change would clear the equivalent forces, as the MethodBox
// tests expect of a real change, so the kept 200 shows that nothing ran.
TEST_F(LoadingData, CheckingTheCheckedBoxChangesNothing) {
    spectrumWith(3);
    g.FtFe = {100, 200};
    ASSERT_TRUE(enter(g, ui, "spectrumMethod", "3").accepted);
    EXPECT_EQ(g.FtFe[2], 200);
}

TEST_F(LoadingData, SpectrumStartsWithoutEquivalentLoads) {
    g.FtFe = g.TFe = {100, 200};
    g.FtHe = g.THe = {300, 400};
    g.FtHeEntered = {false, true};
    ASSERT_TRUE(enter(g, ui, "loadInputMethod", "2").accepted);
    // The result panel, new to the method, clears even the entered ones.
    for (int gear : {1, 2})
        EXPECT_TRUE(g.TFe[gear] == 0 && g.FtFe[gear] == 0 && g.THe[gear] == 0) << gear;
}

// With the service life dialog open, the entered switch decides for each load. Only the wheel's
// contact load is marked, so THe[2] and FtHe[2] keep 400 in both forms and the others fall to 0.
TEST_F(LoadingData, SpectrumKeepsTheEnteredEquivalentLoadsForTheServiceLifeDialog) {
    g.serviceLifeDialogOpen = true;
    g.FtFe = g.TFe = {100, 200};
    g.FtHe = g.THe = {300, 400};
    g.FtHeEntered = {false, true};
    ASSERT_TRUE(enter(g, ui, "loadInputMethod", "2").accepted);
    EXPECT_EQ(g.TFe[1], 0);
    EXPECT_EQ(g.FtFe[2], 0);
    EXPECT_EQ(g.THe[1], 0);
    EXPECT_EQ(g.THe[2], 400);
    EXPECT_EQ(g.FtHe[2], 400);
}

TEST_F(LoadingData, ApplicationFactorIsAnInputOfOneLevelLoadingOnly) {
    for (LoadInput method : {LoadInput::Spectrum, LoadInput::EquivalentLoad}) {
        // Writing the method straight into g skips what choosing it does to the factors, so KA
        // stays 1 here because the entry is refused and for no other reason.
        g.loadInputMethod = method;
        EXPECT_FALSE(enter(g, ui, "KA", "1.5").accepted) << switchCode(method);
    }
    EXPECT_EQ(g.KA, 1);
}

TEST_F(LoadingData, DirectEquivalentLoadFixesEveryLoadFactorAtOne) {
    spectrumWith(2);
    // These values are written after an approximate method was chosen, which leaves KA alone. They
    // differ from 1, so the loop below proves that the choice of direct input reset them.
    g.KA = 1.5, g.Kv = 1.2, g.KHbeta = 1.3, g.KFalfa = 1.1, g.KHbetaekv = 1.4, g.KFekv = 1.6;
    ASSERT_TRUE(enter(g, ui, "loadInputMethod", "3").accepted);
    EXPECT_EQ(g.spectrumMethod, SpectrumMethod::Miner); // eq. A2 becomes Miner
    for (double factor : {g.KA, g.Kv, g.KHbeta, g.KFalfa, g.KH, g.KF, g.KHbetaekv, g.KFekv, g.KHekv})
        EXPECT_EQ(factor, 1.0);
    // The given and direct switches are set along with the values, which marks the factors as
    // fixed inputs rather than computed ones.
    EXPECT_TRUE(g.KHbetaGiven && g.directKHalfa && g.directKFalfa && g.directKFbeta && g.directKv);
    for (SpectrumMethod box : switchValues(SpectrumMethod{}))
        EXPECT_FALSE(spectrumMethodBoxEnabled(g, box)) << switchCode(box);

    ASSERT_TRUE(enter(g, ui, "loadInputMethod", "2").accepted);
    ASSERT_TRUE(enter(g, ui, "spectrumMethod", "1").accepted);
    ASSERT_TRUE(enter(g, ui, "loadInputMethod", "3").accepted);
    EXPECT_EQ(g.spectrumMethod, SpectrumMethod::Haibach); // fig. A3 becomes Haibach
}

// A torque entry marks just its own load, here the contact load of the wheel, and derives the
// force at once: 2000 * 1500 / 80 = 37500.
TEST_F(LoadingData, TypedEquivalentLoadIsMarkedEntered) {
    ASSERT_TRUE(enter(g, ui, "loadInputMethod", "3").accepted);
    ASSERT_TRUE(enter(g, ui, "THe2", "1500").accepted);
    EXPECT_TRUE(g.FtHeEntered[2]);
    EXPECT_FALSE(g.FtFeEntered[2]);
    EXPECT_DOUBLE_EQ(g.FtHe[2], 37500);
}

// spoil removes one input from a pair that is otherwise complete, so the message and the focus can
// be traced to that input. focus is the symbol of the field or button the dialog returns to.
struct IncompleteCase {
    const char* name;
    LoadInput method;
    void (*spoil)(GearPair& g);
    const char* message;
    const char* focus;
};

// Both forms are cleared, so the load is missing whichever of them is active.
void noNominalLoad(GearPair& g) {
    g.Ftjm = g.Tjm = 0;
}
void noPinionCycles(GearPair& g) {
    g.NL[1] = 0;
}
void noWheelHours(GearPair& g) {
    g.lifeInCycles = false;
    g.NLh = {0.0005, 0}; // hours that differ by less than 0.001 h give no note
}
// Two inputs are missing at once, which pins the order of the check: level loads are reported
// before equivalent torques.
void noLevelLoad(GearPair& g) {
    g.spectrumY[3] = 0;
    g.TFe[1] = 0; // the load comes first
}
void noEquivalentForce(GearPair& g) {
    g.loadAsForce = true;
    g.FtHe[2] = 0;
}
// A negative load counts as missing just as 0 does.
void noEquivalentTorque(GearPair& g) {
    g.THe[1] = -1;
}
// The zero equivalent torque is there to be passed over: under Miner the check goes on to the
// cycles and reports the fifth level.
void noLevelCycles(GearPair& g) {
    g.spectrumMethod = SpectrumMethod::Miner;
    g.TFe[1] = 0; // Miner needs no equivalent loads before the Calculation
    g.spectrumX[5] = 0;
}
// The missing load is the wheel's contact torque, yet the focus expected is TFe1: the dialog goes
// to the first equivalent load of the active form, not to the empty one.
void oneDirectLoadMissing(GearPair& g) {
    g.THe[2] = 0;
}
void oneDirectForceMissing(GearPair& g) {
    g.loadAsForce = true;
    g.FtFe[1] = 0;
}

const IncompleteCase kIncomplete[] = {
    {"NominalLoad", LoadInput::OneLevel, noNominalLoad,
     "Incomplete input: the nominal torque (force) is missing.", "Tjm"},
    {"PinionCycles", LoadInput::OneLevel, noPinionCycles,
     "Incomplete input: the life of the pinion in cycles (hours) is missing.", "NL1"},
    {"WheelHours", LoadInput::OneLevel, noWheelHours,
     "Incomplete input: the life of the wheel in cycles (hours) is missing.", "NL2h"},
    {"LevelLoad", LoadInput::Spectrum, noLevelLoad,
     "Incomplete input: some torques (forces) of the spectrum are missing.", "enterSpectrum"},
    {"EquivalentForces", LoadInput::Spectrum, noEquivalentForce,
     "Not every equivalent force is calculated yet: enter the spectrum.", "enterSpectrum"},
    {"EquivalentTorques", LoadInput::Spectrum, noEquivalentTorque,
     "Not every equivalent torque is calculated yet: enter the spectrum.", "enterSpectrum"},
    {"LevelCycles", LoadInput::Spectrum, noLevelCycles,
     "Not every cycle number of the spectrum is entered yet.", "enterSpectrum"},
    {"DirectEquivalentLoad", LoadInput::EquivalentLoad, oneDirectLoadMissing,
     "Not every equivalent load is entered yet.", "TFe1"},
    {"DirectEquivalentForce", LoadInput::EquivalentLoad, oneDirectForceMissing,
     "Not every equivalent load is entered yet.", "FtFe1"},
};

class IncompleteLoading : public LoadingData, public ::testing::WithParamInterface<IncompleteCase> {};

TEST_P(IncompleteLoading, OkShowsTheMessageAndStaysOpen) {
    const IncompleteCase& c = GetParam();
    g.loadInputMethod = c.method;
    g.FtFe = g.FtHe = {40000, 40000};
    g.TFe = g.THe = {1600, 1600};
    // Runs last, after the equivalent loads are filled in. In the opposite order those assignments
    // would repair what spoil removed.
    c.spoil(g);
    const Accept result = enter(g, ui, "loadingOk", "1");
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.focus, c.focus);
    EXPECT_EQ(ui.messageTexts(), just(c.message));
}

INSTANTIATE_TEST_SUITE_P(LoadingData, IncompleteLoading, ::testing::ValuesIn(kIncomplete),
                         [](const auto& info) { return std::string(info.param.name); });

// Accepting the dialog also passes the nominal load on: 2000 * 2000 / 80 = 50000 N goes to both
// FtF and FtH.
TEST_F(LoadingData, CompleteInputsCloseTheDialogWithTheNominalForces) {
    g.Tjm = 2000;
    const Accept result = enter(g, ui, "loadingOk", "1");
    EXPECT_TRUE(result.accepted);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_DOUBLE_EQ(g.FtF, 50000);
    EXPECT_DOUBLE_EQ(g.FtH, 50000);
}

TEST_F(LoadingData, HoursOfPinionAndWheelThatDifferGiveANoteAndStillClose) {
    ASSERT_TRUE(enter(g, ui, "lifeInCycles", "0").accepted);
    // Typing one gives both the same hours: a data file may hold two that differ.
    g.NLh = {1000, 1000.0005};
    EXPECT_TRUE(enter(g, ui, "loadingOk", "1").accepted);
    EXPECT_TRUE(ui.messages.empty());
    // Now 1 h apart, well over the 0.001 h that is tolerated; the 0.0005 h before was under it.
    // The note is a hint and does not refuse the dialog.
    g.NLh[2] = 1001;
    EXPECT_TRUE(enter(g, ui, "loadingOk", "1").accepted);
    EXPECT_EQ(ui.messageTexts(), just("The lives of the pinion and the wheel in hours are usually equal."));
}

struct HelpCase {
    int method;
    int spectrumMethod;
    int context;
};

// The box matters only within the spectrum: one level loading gives 42 for both of its boxes, and
// the direct equivalent load shares 46 with the Miner spectrum.
TEST_F(LoadingData, HelpContextFollowsTheMethod) {
    const HelpCase cases[] = {{1, 3, 42}, {1, 4, 42}, {2, 1, 43}, {2, 2, 45},
                              {2, 3, 46}, {2, 4, 41}, {3, 3, 46}};
    for (const HelpCase& c : cases) {
        g.loadInputMethod = *switchOfCode<LoadInput>(c.method);
        g.spectrumMethod = *switchOfCode<SpectrumMethod>(c.spectrumMethod);
        EXPECT_EQ(loadingHelpContext(g), c.context) << c.method << " " << c.spectrumMethod;
    }
}

// The notice needs a count above 0 together with a precise method. Changing one condition at a
// time shows that either one alone is not enough.
TEST_F(LoadingData, StrengthLimitNoticeForAPreciseSpectrumWithALevelAboveTheStaticLimit) {
    spectrumWith(4);
    EXPECT_FALSE(strengthLimitNoticeShown(g));
    g.destructionCount[WheelContact] = 1;
    EXPECT_TRUE(strengthLimitNoticeShown(g));
    g.spectrumMethod = SpectrumMethod::ApproximateHaibach;
    EXPECT_FALSE(strengthLimitNoticeShown(g));
    // One level loading is evaluated by Miner or Haibach as well: its stress above the static limit
    // shows the notice too.
    g.spectrumMethod = SpectrumMethod::Miner;
    g.loadInputMethod = LoadInput::OneLevel;
    EXPECT_TRUE(strengthLimitNoticeShown(g));
    g.destructionCount[WheelContact] = 0;
    EXPECT_FALSE(strengthLimitNoticeShown(g));
}

TEST_F(LoadingData, EnterSpectrumKeepsTheSwitchesForEscAndNotesFixedFactors) {
    spectrumWith(4);
    g.KHbetaGiven = false;
    g.directKHalfa = g.directKFalfa = g.directKFbeta = g.directKv = false;
    // An unusual torque, so that savedTjm can be recognised as a copy taken when the spectrum was
    // opened.
    g.Tjm = 1234;
    ASSERT_TRUE(enter(g, ui, "enterSpectrum", "1").accepted);
    EXPECT_FALSE(g.noLevelFactors);
    EXPECT_EQ(g.savedTjm, 1234);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].dialog, DialogId::Spectrum);
    EXPECT_EQ(spectrumDialogCaption(g), "Precise calculation of an equivalent load and stress by Haibach");

    // One directly given factor of the five is enough to set noLevelFactors; with all five
    // switches off it was false.
    g.directKFbeta = true;
    ASSERT_TRUE(enter(g, ui, "enterSpectrum", "1").accepted);
    EXPECT_TRUE(g.noLevelFactors);
}

TEST_F(LoadingData, DrawOfOneLevelComputesTheStressesTheCoursesShow) {
    g.SigmaF = {0, 0};
    EXPECT_TRUE(drawLoading(g, ui).accepted);
    EXPECT_GT(g.SigmaF[1], 0);
    EXPECT_GT(g.SigmaH[2], 0);
    EXPECT_TRUE(g.calculationValid);
}

TEST_F(LoadingData, DrawOfAnApproximateSpectrumComputesNoStresses) {
    spectrumWith(2);
    g.SigmaF = {0, 0};
    EXPECT_TRUE(drawLoading(g, ui).accepted);
    EXPECT_EQ(g.SigmaF[1], 0);
}

// Drawing passes the completeness check first, and under Haibach that check wants equivalent
// loads, hence the values set by hand. The draw then computes the stresses of each level, and
// those of level 5 exceed those of level 1.
TEST_F(LoadingData, DrawOfAHaibachSpectrumEvaluatesItsLevels) {
    spectrumWith(4);
    g.TFe = g.THe = {1000, 1000}; // as a former "O&k" left them
    EXPECT_TRUE(drawLoading(g, ui).accepted) << ::testing::PrintToString(ui.messageTexts());
    EXPECT_GT(g.levelSigmaF[1][5], g.levelSigmaF[1][1]);
    EXPECT_GT(g.SigmaFekv[1], 0);
}

// Drawing applies the same check as "loadingOk": the message is the one for a missing wheel life,
// and the focus is NL2 because the life is held in cycles.
TEST_F(LoadingData, DrawNeedsCompleteInputs) {
    g.NL[2] = 0;
    const Accept drawn = drawLoading(g, ui);
    EXPECT_FALSE(drawn.accepted);
    EXPECT_EQ(drawn.focus, "NL2");
    EXPECT_EQ(ui.messageTexts(),
              just("Incomplete input: the life of the wheel in cycles (hours) is missing."));
}

// Choosing the spectrum does not enable the drawing by itself. The spectrum must have been opened,
// and returning to one level disables the drawing again.
TEST_F(LoadingData, DrawIsEnabledByEnterSpectrumAndEndsWithOneLevel) {
    EXPECT_FALSE(drawLoadingEnabled(g));
    spectrumWith(4);
    EXPECT_FALSE(drawLoadingEnabled(g));
    ASSERT_TRUE(enter(g, ui, "enterSpectrum", "1").accepted);
    EXPECT_TRUE(drawLoadingEnabled(g));
    ASSERT_TRUE(enter(g, ui, "loadInputMethod", "1").accepted);
    EXPECT_FALSE(drawLoadingEnabled(g));
}

TEST_F(LoadingData, EnterSpectrumOnlyWithTheSpectrum) {
    EXPECT_FALSE(enter(g, ui, "enterSpectrum", "1").accepted);
    EXPECT_TRUE(ui.dialogs.empty());
}

} // namespace
} // namespace gearcap
