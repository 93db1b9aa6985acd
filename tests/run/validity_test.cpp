// Validity restrictions: which slot each check raises at its boundaries, how a spectrum keeps the
// slots of its levels, the texts with their values and line counts, and their enumeration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "base/angles.h"
#include "base/validity_slots.h"
#include "factors/level_factors.h"
#include "factors/load_factor_validity.h"
#include "geometry/contact_ratios.h"
#include "presentation/validity_texts.h"
#include "presentation/validity_view.h"
#include "run/defaults.h"
#include "run/validity_check.h"
#include "support/recording_port.h"
#include "support/run_stage.h"

namespace gearcap {
namespace {

// Tests the numbered validity slots from raising to display. The check tests start from a pair
// that raises nothing, change a few inputs and compare the complete set of raised slots, so an
// unexpected slot fails as well as a missing one. Slots and warning count live in the `GearPair`:
// `CheckValidity` settles them for the pair, the level checks add to them, and the enumeration and
// window tests read them back. Texts are built from the pair's current values and need no check
// beforehand. The rule defined here is their common last line.
const std::string kRule(40, '_');

// The text of validity slot n from the current values.
std::string slotText(const GearPair& g, int n) {
    return validityText(g, n);
}

// A pair inside every range: spur, Alfawn 20°, d1 200 mm at 5000 1/min (vzu = 9.4 m/s), N = 0.7,
// 166.7 N/mm, thick rims, no notch, KHalfa and KFalfa below Epsilonalfa.
GearPair pairWithinEveryRange() {
    // `programStart` has to come first, because the assignments below overwrite what it sets.
    // Values not assigned here, such as db, Alfan and haPStar, stay as the start left them.
    testing::RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    g.Epsilonalfan = g.Epsilonalfa = 1.5;
    g.Epsilonbeta = 0;
    g.Beta = 0;
    g.Alfawt = degToRad(20);
    g.z = {20, 40};
    g.u = 2;
    g.mn = 4;
    g.d = g.dw = {200, 400};
    g.san = {2, 2};
    g.ht = {9, 9};
    g.sR = {20, 20};
    g.RofPStar = {0.38, 0.38};
    g.qs = {2, 2};
    g.tg = g.Rog = {0, 0};
    g.x = {0, 0};
    g.da = g.db; // no tip reaches the mate's flank, whatever the line of action
    g.n1 = 5000;
    // N = 0.7 stands clear of the ratios 0.33, 0.5 and 1.0 that raise slots 21 to 24. A test that
    // changes n1 without nE1 also moves N.
    g.nE1 = 5000 / 0.7;
    g.NS = 0.85;
    // The small-load slot judges Ftjm KA / b. With b = 60 mm, 2994 N gives 49.9 N/mm and raises
    // it, while KA = 1.01 lifts the same force to 50.4 N/mm and does not.
    g.Ftjm = 10000;
    g.KA = 1;
    g.b = 60;
    g.KHalfa = g.KFalfa = 1.2;
    g.loadInputMethod = LoadInput::OneLevel;
    return g;
}

// The pair as internal gearing: the annulus of 40 teeth as the default sharp 25-tooth cutter cuts
// it, the load point of method B on its involute (den2 -158.29 between -151.75 and -169.24).
void makeInternal(GearPair& g) {
    g.gearingType = Gearing::Internal;
    g.z[2] = g.zn[2] = -40;
    // The external pair's 0.38 is more than the 0.373 the cutter's tip takes and would raise slot
    // 19. The 0 raises nothing on an annulus, though it raises slot 10 on an external wheel.
    g.RofPStar[2] = 0;
    g.den[2] = -158.29;
}

// Reads the flags slot by slot instead of relying on `validityWarnings`, so that the stored count
// can be tested against them.
std::set<int> raisedSlots(const GearPair& g) {
    std::set<int> raised;
    for (int n = 1; n <= kValiditySlots; ++n)
        if (validitySlot(g, n).raised) raised.insert(n);
    return raised;
}

// The normal working pressure angle of a helical pair comes out at `Alfawn`.
void setNormalWorkingAngle(GearPair& g, double Alfawn) {
    // Inverts tan(Alfawn) = tan(Alfawt) cos(Beta), so Beta must already be set. For Beta = 10° and
    // Alfawn = 20° it stores atan(0.3640 / 0.9848) = 20.28°.
    g.Alfawt = std::atan(std::tan(Alfawn) / std::cos(g.Beta));
}

// One change to a fresh pair and the slots it must raise. `raised` is the complete set, not a
// minimum, so a side effect on another slot has to be listed too.
struct CheckCase {
    const char* name;
    std::function<void(GearPair&)> change;
    std::set<int> raised;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the struct
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const CheckCase& c) {
    return out << c.name;
}

class PairCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PairCheck, RaisesExactlyItsSlots) {
    GearPair g = pairWithinEveryRange();
    GetParam().change(g);
    // `tipInterferences` works on the geometry it is given, so it has to be evaluated after
    // `change`.
    CheckValidity(g, tipInterferences(g));
    EXPECT_EQ(raisedSlots(g), GetParam().raised);
    // The stored count must agree with the flags: a ratio of 1.0 raises slots 23 and 24 and counts
    // as two warnings.
    EXPECT_EQ(g.validityWarnings, static_cast<int>(GetParam().raised.size()));
}

// Beta of `degrees` with the normal working angle kept at 20°.
std::function<void(GearPair&)> helix(double degrees, bool directC = false) {
    // Captures by value because the returned function runs after `degrees` and `directC` have gone
    // out of scope.
    return [=](GearPair& g) {
        g.Beta = degToRad(degrees);
        // Without this step a large helix would also leave the range of Alfawn. At Beta = 46° an
        // Alfawt left at 20° means Alfawn = atan(0.3640 · 0.6947) = 14.2°, below 15°, and slot 3
        // would join the expected ones.
        setNormalWorkingAngle(g, degToRad(20));
        g.directC = directC;
    };
}

// Pinion speed at the resonance ratio N = n1 / nE1 (nE1 = 10000 1/min, so that N is exact).
std::function<void(GearPair&)> resonanceRatio(double n1) {
    // Setting N through n1 also moves the pitch line velocity. The slowest use, 3300 1/min, gives
    // vzu = 9.37 · 3300 / 5000 = 6.2 m/s, which still keeps slot 20 down.
    return [=](GearPair& g) {
        g.nE1 = 10000;
        g.n1 = n1;
    };
}

// Neighbouring rows stand on either side of a limit and fix where the limit itself belongs:
// Epsilonalfan = 2.5, a rim of ht / 2 = 4.5 and qs = 8 raise their slots, while Alfawn = 25°, a
// tip of 0.02 mn = 0.08 and qs = 1 do not. The rows named "Entered" show that a directly entered
// factor silences the checks on its own calculation and leaves others alone, as slots 4 and 17 at
// 46°.
const CheckCase kPairChecks[] = {
    {"withinEveryRange", [](GearPair&) {}, {}},
    {"spurEpsilonalfan2_5", [](GearPair& g) { g.Epsilonalfan = 2.5; }, {1}},
    {"helicalEpsilonalfan2_5", [](GearPair& g) { helix(10)(g), g.Epsilonalfan = 2.5; }, {1}},
    {"EpsilonalfanBelow1", [](GearPair& g) { g.Epsilonalfan = 0.99; }, {2}},
    {"Alfawn25", [](GearPair& g) { g.Alfawt = degToRad(25); }, {}},
    {"Alfawn15", [](GearPair& g) { g.Alfawt = degToRad(15); }, {}},
    {"AlfawnAbove25", [](GearPair& g) { g.Alfawt = degToRad(25.01); }, {3}},
    {"AlfawnBelow15", [](GearPair& g) { g.Alfawt = degToRad(14.99); }, {3}},
    {"Beta25", helix(25), {}},
    {"BetaBetween25And30", helix(27), {17}},
    {"Beta30", helix(30), {17}},
    {"BetaAbove30", helix(31), {4, 17}},
    {"BetaAbove45", helix(46), {4, 15, 17}},
    {"BetaAbove45StiffnessEntered", helix(46, true), {4, 17}},
    {"pinionTip0_02mn", [](GearPair& g) { g.san[1] = 0.08; }, {}},
    {"pinionTipPointed", [](GearPair& g) { g.san[1] = 0.079; }, {5}},
    {"wheelTipPointed", [](GearPair& g) { g.san[2] = 0.079; }, {6}},
    {"annulusTipPointed", [](GearPair& g) { makeInternal(g), g.san[2] = 0.079; }, {6}},
    {"pinionRimHalfToothHeight", [](GearPair& g) { g.sR[1] = 4.5; }, {7}},
    {"pinionRimAboveHalfToothHeight", [](GearPair& g) { g.sR[1] = 4.501; }, {}},
    {"wheelRimHalfToothHeight", [](GearPair& g) { g.sR[2] = 4.5; }, {8}},
    {"annulusRim1_75mn", [](GearPair& g) { makeInternal(g), g.sR[2] = 7; }, {8}},
    {"annulusRimAbove1_75mn", [](GearPair& g) { makeInternal(g), g.sR[2] = 7.01, g.ht[2] = 100; }, {}},
    {"pinionRootRadius0", [](GearPair& g) { g.RofPStar[1] = 0; }, {9}},
    {"pinionRootRadius0FormFactorEntered", [](GearPair& g) { g.RofPStar[1] = 0, g.directYF[1] = true; }, {}},
    {"wheelRootRadius0", [](GearPair& g) { g.RofPStar[2] = 0; }, {10}},
    {"qs1", [](GearPair& g) { g.qs[1] = 1; }, {}},
    {"qsBelow1", [](GearPair& g) { g.qs[1] = 0.99; }, {11}},
    {"qs8", [](GearPair& g) { g.qs[1] = 8; }, {11}},
    {"qs8StressCorrectionEntered", [](GearPair& g) { g.qs[1] = 8, g.directYS[1] = true; }, {}},
    {"wheelQs8", [](GearPair& g) { g.qs[2] = 8; }, {12}},
    {"notchQuotient4", [](GearPair& g) { g.tg[1] = 2, g.Rog[1] = 0.5; }, {}},
    {"notchQuotientAbove4", [](GearPair& g) { g.tg[1] = 2.01, g.Rog[1] = 0.5; }, {13}},
    {"notchWithoutRadius", [](GearPair& g) { g.tg[1] = 2; }, {}},
    {"notchQuotientAbove4NotchFactorEntered",
     [](GearPair& g) { g.tg[1] = 3, g.Rog[1] = 0.5, g.directYSg[1] = true; },
     {}},
    {"wheelNotchQuotientAbove4", [](GearPair& g) { g.tg[2] = 3, g.Rog[2] = 0.5; }, {14}},
    {"annulusNeverChecksItsFormFactors",
     [](GearPair& g) { makeInternal(g), g.RofPStar[2] = 0, g.qs[2] = 8, g.tg[2] = 3, g.Rog[2] = 0.5; },
     {}},
    // The cutter's tip takes at most 0.373; the load point beyond the involute's -169.24 mm.
    {"annulusRoundingWiderThanTheCutterTip",
     [](GearPair& g) { makeInternal(g), g.RofPStar[2] = 0.38; },
     {19}},
    {"annulusLoadOffTheInvolute", [](GearPair& g) { makeInternal(g), g.den[2] = -169.3; }, {19}},
    // The default pinion's root form circle meets the line of action (tan 20° (db1 + db2) = 82.086
    // long) 3.972 from T1: a wheel tip reaches it at sqrt(78.114² + 150.351²) = 169.43.
    {"wheelTipShortOfThePinionFormCircle", [](GearPair& g) { g.da[2] = 169.33; }, {}},
    {"wheelTipPastThePinionFormCircle", [](GearPair& g) { g.da[2] = 169.53; }, {kSlotTipInterference}},
    {"annulusRootFormFactorEntered",
     [](GearPair& g) { makeInternal(g), g.RofPStar[2] = 0.38, g.directYF[2] = true; },
     {}},
    {"equalShiftsSum2",
     [](GearPair& g) {
         // A sum of exactly 2 is still in range, and equal shifts are not "pinion below wheel".
         g.x = {1, 1};
     },
     {}},
    {"shiftsSumMinus0_5",
     [](GearPair& g) {
         // The lower end of the range, a sum of -0.5, is inside as well.
         g.x = {-0.25, -0.25};
     },
     {}},
    {"shiftsSumAbove2",
     [](GearPair& g) {
         // The pinion has the larger shift, so the sum of 2.1 is what raises the slot.
         g.x = {1.1, 1};
     },
     {16}},
    {"pinionShiftBelowWheel",
     [](GearPair& g) {
         // The sum of 0.1 is in range; slot 16 rises because x1 is smaller than x2.
         g.x = {0, 0.1};
     },
     {16}},
    {"shiftsOutStiffnessEntered",
     [](GearPair& g) {
         // The same shifts as in the row before raise nothing once the stiffness is entered, since
         // slot 16 belongs to its calculation.
         g.x = {0, 0.1}, g.directC = true;
     },
     {}},
    {"smallVelocity", [](GearPair& g) { g.n1 = 1000, g.nE1 = 1000 / 0.7; }, {20}},
    {"resonance0_49", resonanceRatio(4900), {}},
    {"resonance0_5", resonanceRatio(5000), {21}},
    {"resonance0_51", resonanceRatio(5100), {}},
    {"resonance0_33", resonanceRatio(3300), {22}},
    {"resonance1_0", resonanceRatio(10000), {23, 24}},
    {"resonance1_1", resonanceRatio(11000), {24}},
    {"resonance1_15", resonanceRatio(11500), {24}},
    {"resonance1_2", resonanceRatio(12000), {}},
    {"resonance2_0", resonanceRatio(20000), {25}},
    {"resonance5_0", resonanceRatio(50000), {25}},
    {"resonance6_0", resonanceRatio(60000), {}},
    {"smallLoad", [](GearPair& g) { g.Ftjm = 2994; }, {26}},
    {"smallLoadTimesKA", [](GearPair& g) { g.Ftjm = 2994, g.KA = 1.01; }, {}},
    {"KvEntered", [](GearPair& g) { g.n1 = 100, g.nE1 = 200, g.Ftjm = 10, g.directKv = true; }, {}},
    {"spectrumHasNoPairDynamicChecks",
     [](GearPair& g) { g.loadInputMethod = LoadInput::Spectrum, g.n1 = 100, g.nE1 = 200, g.Ftjm = 10; },
     {}},
    {"methodCWithinRange", [](GearPair& g) { g.kvByIsoC = KvMethod::C; }, {}},
    {"methodCBigVelocity", [](GearPair& g) { g.kvByIsoC = KvMethod::C, g.n1 = 6000; }, {27}},
    {"methodCRackNotIso53", [](GearPair& g) { g.kvByIsoC = KvMethod::C, g.haPStar[2] = 1.25; }, {28}},
    {"methodCHelixAbove30", [](GearPair& g) { helix(31)(g), g.kvByIsoC = KvMethod::C; }, {4, 17, 29}},
    {"methodC49Teeth", [](GearPair& g) { g.kvByIsoC = KvMethod::C, g.z[1] = 49, g.n1 = 1000; }, {}},
    {"methodC50Teeth", [](GearPair& g) { g.kvByIsoC = KvMethod::C, g.z[1] = 50, g.n1 = 1000; }, {30}},
    {"KHalfaAboveEpsilonalfa", [](GearPair& g) { g.KHalfa = 1.51; }, {35}},
    {"KHalfaEntered", [](GearPair& g) { g.KHalfa = 1.51, g.directKHalfa = true; }, {}},
    {"KFalfaAboveEpsilonalfa", [](GearPair& g) { g.KFalfa = 1.51; }, {36}},
    {"spectrumHasNoPairTransverseChecks",
     [](GearPair& g) { g.loadInputMethod = LoadInput::Spectrum, g.KHalfa = 2; },
     {}},
};

// The row names become test names, in which GoogleTest allows no decimal point; hence spellings
// such as 2_5 for 2.5.
INSTANTIATE_TEST_SUITE_P(Slots, PairCheck, ::testing::ValuesIn(kPairChecks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValidityCheck, StoresThePitchLineVelocityOfThePair) {
    GearPair g = pairWithinEveryRange();
    CheckValidity(g, tipInterferences(g));
    // `CheckValidity` leaves the velocity in g.v as a side result: π · 200 · 5000 / 60000 = 52.36
    // m/s. With z1 = 20 and u = 2, vzu is 52.36 · 0.2 · 0.8944 = 9.37 m/s.
    EXPECT_NEAR(g.v, kPi * 200 * 5000 / 60000, 1e-12);
}

TEST(ValidityCheck, Iso53RackNeedsEveryCoefficientInItsRange) {
    GearPair g = pairWithinEveryRange();
    RackIsIso53(g);
    EXPECT_TRUE(g.rackIsIso53);
    // Each change pushes one coefficient just past a limit, on one gear where it is a per-gear
    // value, so a single deviation must be enough. RofPStar is tried at both ends; its upper limit
    // 0.38 is the starting pair's own value and passes.
    const std::function<void(GearPair&)> outside[] = {
        [](GearPair& g) { g.haPStar[1] = 0.99; },       [](GearPair& g) { g.caPStar[2] = 0.26; },
        [](GearPair& g) { g.RofPStar[1] = 0.381; },     [](GearPair& g) { g.RofPStar[2] = -0.01; },
        [](GearPair& g) { g.Alfan = degToRad(20.01); },
    };
    for (const auto& change : outside) {
        // A fresh pair for each change keeps an earlier deviation from deciding the result of a
        // later one.
        GearPair h = pairWithinEveryRange();
        change(h);
        RackIsIso53(h);
        EXPECT_FALSE(h.rackIsIso53);
    }
}

// A spectrum whose levels carry computed factors: the level routines own slots 20 to 30, 35, 36.
GearPair spectrumWithLevelFactors() {
    GearPair g = pairWithinEveryRange();
    g.loadInputMethod = LoadInput::Spectrum;
    // Opens the level checks: while this is true, `CheckLevelValidity` raises nothing.
    g.noLevelFactors = false;
    g.p = 2;
    g.levelSpeed[1] = g.levelSpeed[2] = 5000;
    g.FtLevel[1] = 10000;
    // 6000 / 60 = 100 N/mm is above the small-load limit, as level 1 is with 166.7, and both
    // levels run at the pair's speed. Neither raises a slot until a test changes it.
    g.FtLevel[2] = 6000;
    return g;
}

TEST(ValidityCheck, ASpectrumWithLevelFactorsKeepsTheLevelSlotsAndLowersTheOthers) {
    GearPair g = spectrumWithLevelFactors();
    // Raised by hand to probe the borders of the level-owned slots: 20, 26, 30, 35 and 36 belong
    // to the levels, while 1, 31 and 37 lie outside and must be lowered.
    for (int slot : {1, 20, 26, 30, 31, 35, 36, 37})
        raiseValiditySlot(g, slot);
    CheckValidity(g, tipInterferences(g));
    EXPECT_EQ(raisedSlots(g), (std::set<int>{20, 26, 30, 35, 36}));
    // The kept level slots enter the count, although the pair check did not raise them itself.
    EXPECT_EQ(g.validityWarnings, 5);

    // Without computed level factors no level routine owns these slots, so the five still raised
    // from the first check are now lowered.
    g.noLevelFactors = true;
    CheckValidity(g, tipInterferences(g));
    EXPECT_EQ(raisedSlots(g), std::set<int>{});
}

TEST(ValidityCheck, ALevelRaisesTheResonanceAndSmallLoadSlotsWithoutKA) {
    GearPair g = spectrumWithLevelFactors();
    g.nE1 = 10000;
    g.levelSpeed[1] = 7000;
    // Level 2 runs at N = 10000 / 10000 = 1.0 and level 1 at 0.7, so the resonance slots can come
    // from level 2 alone.
    g.levelSpeed[2] = 10000;
    // If KA entered, 49.9 · 2 = 99.8 N/mm would hide the small load of level 2.
    g.KA = 2;
    g.FtLevel[2] = 2994; // 49.9 N/mm; KA does not enter
    CheckLevelValidity(g, 1);
    EXPECT_EQ(raisedSlots(g), std::set<int>{});
    CheckLevelValidity(g, 2);
    EXPECT_EQ(raisedSlots(g), (std::set<int>{23, 24, 26}));
    // Raising only: a later level within the ranges lowers nothing.
    CheckLevelValidity(g, 1);
    EXPECT_EQ(raisedSlots(g), (std::set<int>{23, 24, 26}));
}

TEST(ValidityCheck, ALevelUnderMethodCChecksItsOwnSpeed) {
    GearPair g = spectrumWithLevelFactors();
    g.kvByIsoC = KvMethod::C;
    // Method C raises slot 27 above 10 m/s. Level 1 stays at vzu = 9.37, and 6000 1/min gives
    // 11.24. The pair's own n1 remains 5000, so the slot shows that the level's speed is read.
    g.levelSpeed[2] = 6000;
    CheckLevelValidity(g, 1);
    EXPECT_EQ(raisedSlots(g), std::set<int>{});
    CheckLevelValidity(g, 2);
    EXPECT_EQ(raisedSlots(g), std::set<int>{27});
}

TEST(ValidityCheck, LevelChecksNeedComputedLevelFactors) {
    GearPair g = spectrumWithLevelFactors();
    g.noLevelFactors = true;
    // This speed gives vzu = 0.19 m/s, far below the 3 m/s of slot 20, so an empty result shows
    // that the check was skipped.
    g.levelSpeed[1] = 100;
    CheckLevelValidity(g, 1);
    EXPECT_EQ(raisedSlots(g), std::set<int>{});
}

TEST(ValidityCheck, ALevelTransverseFactorAboveEpsilonalfaRaisesItsSlot) {
    GearPair g = spectrumWithLevelFactors();
    g.KHalfaLevel[1] = 1.4;
    // 1.6 exceeds Epsilonalfa = 1.5, and the 1.4 of level 1 does not. The factor is already in
    // place when level 1 is checked, so that call must not look at other levels.
    g.KFalfaLevel[2] = 1.6;
    CheckLevelTransverseValidity(g, 1);
    EXPECT_EQ(raisedSlots(g), std::set<int>{});
    CheckLevelTransverseValidity(g, 2);
    EXPECT_EQ(raisedSlots(g), std::set<int>{kSlotKFalfa});
}

TEST(ValidityCheck, ALevelWithoutLoadRaisesTheSmallLoadSlotInItsRoutine) {
    GearPair g = spectrumWithLevelFactors();
    testing::RecordingPort ui;
    g.FtLevel[2] = 0;
    // `Run` is qualified because the test body is a member of a class derived from
    // `::testing::Test`, whose own member function `Run` would be found first. The slot has to
    // come from the routine itself, as no level check is called here.
    testing::runStage(g, ui, [&](gearcap::Run& run) { return KvOfLevelB(run, 2); });
    EXPECT_EQ(g.KvLevel[2], 1.0);
    EXPECT_EQ(raisedSlots(g), std::set<int>{kSlotSmallLoad});
}

TEST(ValidityTexts, EveryTextEndsWithTheRuleWithinSixLines) {
    for (LoadInput method : {LoadInput::OneLevel, LoadInput::Spectrum}) {
        for (Gearing gearing : {Gearing::External, Gearing::Internal}) {
            GearPair g = pairWithinEveryRange();
            g.loadInputMethod = method;
            if (gearing == Gearing::Internal) makeInternal(g);
            for (int n = 1; n <= kValiditySlots; ++n) {
                // No check has run: a text follows from the pair's values, not from its slot being
                // raised.
                const std::string text = validityText(g, n);
                // An empty text is legitimate for unused slots and for conditions the pair does
                // not have; the assertions after the loop name such slots.
                if (text.empty()) continue;
                SCOPED_TRACE("slot " + std::to_string(n));
                EXPECT_TRUE(text.ends_with("\r" + kRule));
                EXPECT_LE(validityTextLines(text), 6);
            }
            for (int unused : {31, 32, 33, 34, 37, 50})
                EXPECT_EQ(validityText(g, unused), "");
            EXPECT_EQ(validityText(g, kSlotTipInterference), "") << "no tip interferes";
            // The annulus root has a text for internal gearing alone, so being empty must coincide
            // with external gearing.
            EXPECT_EQ(validityText(g, kSlotAnnulusRoot).empty(), gearing == Gearing::External);
        }
    }
}

TEST(ValidityTexts, InsertValuesWithThreeDecimalsAndAnglesInDegrees) {
    GearPair g = pairWithinEveryRange();
    g.Epsilonalfa = 1.23456;
    g.Epsilonalfan = 2.6;
    g.Beta = degToRad(12.5);
    g.sR[1] = 3.5;
    // A helix angle other than 0 selects the form with both contact ratios, each rounded to three
    // decimals: 1.23456 becomes 1.235. The two literals join into one line, so the run of spaces
    // between the values is part of the expected text.
    EXPECT_EQ(
        slotText(g, 1),
        "Coefficient Epsilonalfan >= 2.5 - formulae in ISO 6336 are not applicable.\rEpsilonalfa = 1.235"
        "        Epsilonalfan = 2.600\rSee  ISO 6336/1 page 1.\r" +
            kRule);
    // The angle is stored in radians and printed in degrees. 12.5° is below the limit the text
    // speaks of, which shows that composing a text does not test its condition.
    EXPECT_EQ(slotText(g, 4), "Helix angle at ref. cylinder Beta > 30° - Beta = 12.500°\r"
                              "Results will need to be confirmed by experience.\rSee  ISO 6336/1 page 1.\r" +
                                  kRule);
    EXPECT_EQ(slotText(g, 7), "Insufficient pinion rim thickness - formulae in ISO 6336 are not applicable."
                              "\rsR1 <= ht1/2 (3.500 < 4.500)\rSee  ISO 6336/3 page 1.\r" +
                                  kRule);

    // For a spur pair the same slot switches to the form that names Epsilonalfa and leaves
    // Epsilonalfan out.
    g.Beta = 0;
    EXPECT_EQ(slotText(g, 1), "Coefficient Epsilonalfa > 2.5 - formulae in ISO 6336 are not applicable."
                              "\rEpsilonalfa = 1.235\rSee  ISO 6336/1 page 1.\r" +
                                  kRule);
}

TEST(ValidityTexts, TheAnnulusRimCitesPart1Page3) {
    GearPair g = pairWithinEveryRange();
    g.gearingType = Gearing::Internal;
    // The annulus rim is compared with 1.75 mn = 1.75 · 4 = 7.000 instead of ht / 2. Changing
    // `gearingType` is enough to switch both the formula and the cited page.
    g.sR[2] = 6;
    EXPECT_EQ(slotText(g, 8), "Insufficient wheel rim thickness - formulae in ISO 6336 are not applicable."
                              "\rsR2 <= 1.75 * mn (6.000 < 7.000)\rSee  ISO 6336/1 page 3.\r" +
                                  kRule);
}

TEST(ValidityTexts, TheNotchQuotientIsLeftOutWithoutARadius) {
    GearPair g = pairWithinEveryRange();
    g.tg = {2, 1};
    // Gear 1 has no radius to divide by, so its value stays blank, which leaves two spaces after
    // the equals sign; gear 2 prints 1 / 0.5 = 2.000.
    g.Rog = {0, 0.5};
    EXPECT_TRUE(slotText(g, 13).starts_with("Quotient   tg1 / rog1   must be smaller than 4.\rtg1 / "
                                            "rog1 =  - invalid calculation of the factor YSg1.\r"));
    EXPECT_TRUE(slotText(g, 14).starts_with("Quotient   tg2 / rog2   must be smaller than 4.\rtg2 / rog2 = "
                                            "2.000 - invalid calculation of the factor YSg2.\r"));
}

struct FormText {
    const char* name;
    LoadInput loadInputMethod;
    int slot;
    const char* text; // without the closing rule
};

// Lets a failing row print its name instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const FormText& t) {
    return out << t.name;
}

class LoadFormText : public ::testing::TestWithParam<FormText> {};

// The slots whose text follows the load input method, at n1 = 1000 1/min (vzu = 1.873 m/s).
TEST_P(LoadFormText, FollowsTheLoadInputMethod) {
    GearPair g = pairWithinEveryRange();
    // A fifth of the starting speed gives vzu = 9.37 / 5 = 1.873 m/s, the number expected in the
    // one-level texts of slots 20 and 27.
    g.n1 = 1000;
    g.loadInputMethod = GetParam().loadInputMethod;
    EXPECT_EQ(slotText(g, GetParam().slot), GetParam().text + kRule);
}

// The texts are compared character for character, so spacing and punctuation count. No check runs
// first, which is why slot 27 can print 1.873 and slot 36 can print 1.200 > 1.500. For a spectrum
// slot 20 drops the velocity value and points to the spectrum inputs instead of the window.
const FormText kFormTexts[] = {
    {"smallVelocityOneLevel", LoadInput::OneLevel, 20,
     "Pitch line velocity for calculation of Kv is small - calculation of Kv by ISO-B is invalid.\r"
     "Value (v * z1)/100*sqrt(u * u/(1+u * u)) = 1.873 is smaller than 3.\r"
     "Enter factor Kv directly (window Other factors), or use method ISO-C.\rSee  ISO 6336/1 page 27.\r"},
    {"smallVelocitySpectrum", LoadInput::Spectrum, 20,
     "Pitch line velocity for calculation of Kv(i) on some levels is small - \r"
     "calculation of Kv by ISO-B is invalid.\r"
     "Enter factor Kv directly (in spectrum inputs), or use method ISO-C.\rSee  ISO 6336/1 page 27.\r"},
    {"halfResonanceOneLevel", LoadInput::OneLevel, 21,
     "Pinion speed is one half of the resonance speed -\r"
     "factor Kv can be greater than calculated one. See ISO 6336/1 page 27-38.\r"},
    {"halfResonanceSpectrum", LoadInput::Spectrum, 21,
     "Pinion speed (some one) is one half of the resonance speed -\r"
     "factor Kv(i) can be greater than calculated one. See ISO 6336/1 page 27-38.\r"},
    {"integerMultipleSpectrum", LoadInput::Spectrum, 25,
     "Pinion sped (some one) is an integer multiple of the resonance speed -\r"
     "Kv may be bigger one. See ISO 6336/1 page 27-38\r"},
    {"smallLoadOneLevel", LoadInput::OneLevel, 26,
     "Additional vibrations or eventually separation of working tooth flanks\r"
     "can occur for this small load.\rSee ISO 6336/1 page 26.\r"},
    {"smallLoadSpectrum", LoadInput::Spectrum, 26,
     "Additional vibrations or eventually separation of working tooth flanks\r"
     "can occur for this small load. It is valid fore some levels.\rSee ISO 6336/1 page 26.\r"},
    {"bigVelocityOneLevel", LoadInput::OneLevel, 27,
     "Pitch line velocity for calculation of Kv is big - calculation of Kv by ISO-C is invalid.\r"
     "Value (v * z1)/100*sqrt(u * u/(1+u * u)) = 1.873 is greater than 10.\r"
     "Enter factor Kv directly (window Other factors), or use method ISO-B.\rSee ISO 6336/1 page 38.\r"},
    {"helixMethodCSpectrum", LoadInput::Spectrum, 29,
     "Helix angle at ref. cylinder Beta > 30° - calculation of Kv by ISO-C is invalid.\r"
     "Enter factor Kv directly (in spectrum inputs), or use method ISO-B\rSee ISO 6336/1 page 38.\r"},
    {"KHalfaSpectrum", LoadInput::Spectrum, 35,
     "Factor KHalfa(i) on all levels \rshould not be greater than Epsilonalfa = 1.500\r"
     "It is good to choose more accurate gears (smaller deviations of fp),\r"
     "or enter factor KHalfa directly (in spectrum inputs).\rSee ISO 6336/1 page 65-68.\r"},
    {"KFalfaOneLevel", LoadInput::OneLevel, 36,
     "Factor KFalfa should not be greater than Epsilonalfa\rKFalfa = 1.200 > Epsilonalfa = 1.500\r"
     "It is good to choose more accurate gears (smaller deviations of fp),\r"
     "or enter factor KFalfa directly (window Other factors).\rSee ISO 6336/1 page 65-68.\r"},
};

// The prefix `Slots` may be used again because the fixture name is part of the full test name.
INSTANTIATE_TEST_SUITE_P(Slots, LoadFormText, ::testing::ValuesIn(kFormTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValidityEnumeration, NextMessageWalksTheRaisedSlotsAndStaysAtTheLast) {
    GearPair g = pairWithinEveryRange();
    g.Alfawt = degToRad(26);
    g.sR[1] = 1;
    CheckValidity(g, tipInterferences(g));
    ASSERT_EQ(raisedSlots(g), (std::set<int>{3, 7}));
    // The walk starts at this position, so it is set explicitly to begin at the first slot.
    g.validityPosition = 1;
    EXPECT_EQ(NextValidityMessage(g), slotText(g, 3));
    // The position moves to one past the slot just returned; staying on 3 would return the same
    // text again.
    EXPECT_EQ(g.validityPosition, 4);
    EXPECT_EQ(NextValidityMessage(g), slotText(g, 7));
    EXPECT_EQ(g.validityPosition, 8);
    EXPECT_EQ(NextValidityMessage(g), "");
    // With nothing left the position rests at 50, a slot without text, so further calls keep
    // returning an empty string.
    EXPECT_EQ(g.validityPosition, 50);
    EXPECT_EQ(NextValidityMessage(g), "");
    // The full list does not depend on the reading position, which is still at the end here.
    EXPECT_EQ(validityTexts(g), (std::vector<std::string>{slotText(g, 3), slotText(g, 7)}));
}

TEST(ValidityEnumeration, APositionOutsideTheSlotsStartsAtTheNearestEnd) {
    GearPair g = pairWithinEveryRange();
    raiseValiditySlot(g, 2);
    g.validityPosition = -5;
    // -5 is treated as the first slot, from where the search finds slot 2.
    EXPECT_EQ(nextValiditySlot(g), 2);
    g.validityPosition = 99;
    // 99 is treated as the last slot. The result 50 does not mean that slot 50 is raised; it is
    // also what an exhausted search returns.
    EXPECT_EQ(nextValiditySlot(g), 50);
    EXPECT_EQ(g.validityPosition, 50);
}

// Raises the slots 1..count.
GearPair withRaisedSlots(int count) {
    GearPair g = pairWithinEveryRange();
    // Raised directly, without a check, so the window tests can choose the number of reports; a
    // later `CheckValidity` would lower them again.
    for (int n = 1; n <= count; ++n)
        raiseValiditySlot(g, n);
    return g;
}

TEST(ValidityWindow, WithoutWarningsOnlyTheFirstPlaceSaysSo) {
    GearPair g = pairWithinEveryRange();
    CheckValidity(g, tipInterferences(g));
    const ValidityWindowView view = validityWindowView(g);
    EXPECT_EQ(view.title, "Restrictions and warnings");
    // The first place doubles as the "nothing to report" message, so a filled place alone does not
    // mean a warning.
    EXPECT_EQ(view.places[0].text, "Gearing inputs have no errors or warnings");
    for (int k = 1; k < kValidityPlaces; ++k)
        EXPECT_EQ(view.places[k].text, "");
}

TEST(ValidityWindow, TitleCountsReports) {
    GearPair one = withRaisedSlots(1);
    // One report takes the singular; with none the title carries no count, as the test above
    // shows.
    EXPECT_EQ(validityWindowView(one).title, "Restrictions and warnings - 1 report");
    GearPair three = withRaisedSlots(3);
    EXPECT_EQ(validityWindowView(three).title, "Restrictions and warnings - 3 reports");
}

TEST(ValidityWindow, SeventeenWarningsShowTheFirstSixteenInSlotOrder) {
    GearPair g = withRaisedSlots(17);
    const ValidityWindowView view = validityWindowView(g);
    // The title counts the seventeenth report although the sixteen places cannot show it.
    EXPECT_EQ(view.title, "Restrictions and warnings - 17 reports");
    for (int k = 0; k < kValidityPlaces; ++k) {
        SCOPED_TRACE("place " + std::to_string(k + 1));
        EXPECT_EQ(view.places[k].text, slotText(g, k + 1));
        // Places count from 0 and slots from 1, so k < 8 marks slots 1 to 8 as limits of
        // applicability; from slot 9 on they are warnings of another kind.
        EXPECT_EQ(view.places[k].limitOfApplicability, k < 8);
        // A line takes 20 pixels, and n carriage returns part n + 1 lines: a text with three of
        // them is 80 pixels high.
        EXPECT_EQ(view.places[k].height, 20 * (std::ranges::count(slotText(g, k + 1), '\r') + 1));
    }
}

TEST(ValidityWindow, PlacesStackTenPixelsApartAndThePanelEndsBelowTheLast) {
    GearPair g = pairWithinEveryRange();
    raiseValiditySlot(g, 3);  // 4 lines
    raiseValiditySlot(g, 21); // 3 lines
    const ValidityWindowView view = validityWindowView(g);
    EXPECT_EQ(view.places[0].top, 30);
    EXPECT_EQ(view.places[0].height, 80);
    EXPECT_TRUE(view.places[0].limitOfApplicability);
    // The first place ends at 30 + 80 = 110, and the gap of 10 puts the next one at 120.
    EXPECT_EQ(view.places[1].top, 120);
    EXPECT_EQ(view.places[1].height, 60);
    EXPECT_FALSE(view.places[1].limitOfApplicability);
    // A place without a report takes no height, so it does not lengthen the panel.
    EXPECT_EQ(view.places[2].height, 0);
    // The last filled place ends at 120 + 60 = 180, and the same gap of 10 closes the panel.
    EXPECT_EQ(view.panelHeight, 190);
}

} // namespace
} // namespace gearcap
