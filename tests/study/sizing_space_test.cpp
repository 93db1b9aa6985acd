// The candidates of a sizing: wheel teeth within the tolerance of the ratio, hunting pairs, the
// numbering of the candidates and the plan's limits.
#include <gtest/gtest.h>

#include <numeric>

#include "study/sizing_space.h"

namespace gearcap {
namespace {

// Leaves the mn, Beta and bd ranges as a new SizingPlan has them, so the tooth tests vary only the
// ratio, the tolerance, the pinion teeth and the hunting switch. Pinion teeth go in as text, since
// ranges hold strings.
SizingPlan planWith(double u, double tolerance, std::vector<std::string> z1, bool hunting = false) {
    SizingPlan plan;
    plan.ratio = u;
    plan.tolerance = tolerance;
    plan.hunting = hunting;
    plan.ranges.z1 = std::move(z1);
    return plan;
}

// Drops z1, so the result is only clear for a plan with one pinion size. The order of teethPairs
// is kept, which lets the cases below check the order as well as the values.
std::vector<int> wheelTeeth(const SizingPlan& plan) {
    std::vector<int> z2;
    for (const TeethPair& pair : teethPairs(plan))
        z2.push_back(pair.z2);
    return z2;
}

// One pinion per case: z1 becomes a range of a single text. The name is used as the suffix of the
// test's name, so it must be unique in the suite and hold only letters, digits and underscores.
struct TeethCase {
    const char* name;
    double u;
    double tolerance;
    const char* z1;
    bool hunting;
    std::vector<int> z2; // worked by hand: u z1 (1 -+ tolerance)
};

class WheelTeeth : public ::testing::TestWithParam<TeethCase> {};

TEST_P(WheelTeeth, AreTheWholeNumbersWithinTheTolerance) {
    const TeethCase& c = GetParam();
    // Comparing whole vectors also fails on a repeated wheel or on one out of rising order.
    EXPECT_EQ(wheelTeeth(planWith(c.u, c.tolerance, {c.z1}, c.hunting)), c.z2);
}

INSTANTIATE_TEST_SUITE_P(Sizing, WheelTeeth,
                         ::testing::Values(
                             // 3.5 * 20 = 70, +-1.4: 68.6 .. 71.4.
                             TeethCase{"TwoPercent", 3.5, 0.02, "20", false, {69, 70, 71}},
                             // 3 * 20 = 60, +-3: both edges are whole and stay in.
                             TeethCase{
                                 "EdgesWholeStayIn", 3, 0.05, "20", false, {57, 58, 59, 60, 61, 62, 63}},
                             // 3.14 * 17 = 53.38 +- 0: no whole z2 hits the ratio exactly.
                             TeethCase{"NoToleranceNoneWhole", 3.14, 0, "17", false, {}},
                             TeethCase{"NoToleranceExact", 3, 0, "17", false, {51}},
                             // 69 and 71 share no factor with 20; 70 does (2, 5, 10).
                             TeethCase{"Hunting", 3.5, 0.02, "20", true, {69, 71}},
                             // A speed-increasing pair: 0.5 * 30 = 15 +- 0.3.
                             TeethCase{"RatioBelowOne", 0.5, 0.02, "30", false, {15}},
                             // 0.1 * 17 = 1.7: a wheel needs 4 teeth at least.
                             TeethCase{"TooFewWheelTeeth", 0.1, 0.5, "17", false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SizingSpace, EveryWheelRatioLiesWithinTheToleranceOverTheDefaultPinions) {
    for (double u : {1.0, 2.37, 3.5, 7.1}) {
        const SizingPlan plan = planWith(u, 0.02, defaultSizingRanges().z1);
        const std::vector<TeethPair> pairs = teethPairs(plan);
        // Without this the loop over the pairs would pass on an empty list.
        ASSERT_FALSE(pairs.empty());
        for (const TeethPair& p : pairs)
            EXPECT_LE(std::abs(static_cast<double>(p.z2) / p.z1 - u), 0.02 * u) << p.z1 << "/" << p.z2;
        // And no whole number within it is missing: count them independently.
        std::size_t expected = 0;
        // The bounds enclose each possible wheel: 4 is the fewest teeth allowed, and the largest
        // case, 7.1 * 40 * 1.02 = 289.68, stays well below 400. The pinions 17 to 40 repeat the
        // default z1 range by hand, so both must change together.
        for (int z1 = 17; z1 <= 40; ++z1)
            for (int z2 = 4; z2 <= 400; ++z2)
                expected += std::abs(static_cast<double>(z2) / z1 - u) <= 0.02 * u;
        EXPECT_EQ(pairs.size(), expected) << u;
    }
}

// A whole ratio is the telling case: the exact wheel 4 z1 always shares the factor z1 with its
// pinion. For z1 = 17 the tolerance gives 64.6 .. 71.4, and of 65 to 71 only 68 = 4 * 17 has to
// go.
TEST(SizingSpace, HuntingPairsShareNoFactor) {
    const SizingPlan plan = planWith(4, 0.05, defaultSizingRanges().z1, true);
    const std::vector<TeethPair> pairs = teethPairs(plan);
    ASSERT_FALSE(pairs.empty());
    for (const TeethPair& p : pairs)
        EXPECT_EQ(std::gcd(p.z1, p.z2), 1) << p.z1 << "/" << p.z2;
}

TEST(SizingSpace, NumbersTheFaceWidthRatioFastestAndTheModuleSlowest) {
    SizingPlan plan = planWith(2, 0.02, {"20", "30"});
    plan.ranges.mn = {"2", "3", "4"};
    plan.ranges.Beta = {"0", "10"};
    plan.ranges.bd = {"0.5", "0.8", "1"};
    const SizingSpace space(plan);
    // z2 = 40 for z1 = 20 (39.2 .. 40.8), 59, 60, 61 for z1 = 30 (58.8 .. 61.2).
    ASSERT_EQ(space.teeth().size(), 4u);
    // 3 modules, 4 tooth pairs, 2 helix angles and 3 width ratios give 72 candidates.
    EXPECT_EQ(space.size(), 3u * 4 * 2 * 3);
    std::uint64_t index = 0;
    // The loops nest from slowest to fastest, so index = ((m * 4 + t) * 2 + h) * 3 + w, and at()
    // must split it back into the same four positions. Tooth pairs count as one dimension because
    // the number of wheels differs from pinion to pinion.
    for (std::size_t m = 0; m < 3; ++m)
        for (std::size_t t = 0; t < 4; ++t)
            for (std::size_t h = 0; h < 2; ++h)
                for (std::size_t w = 0; w < 3; ++w, ++index) {
                    const SizingCandidate c = space.at(index);
                    EXPECT_EQ(c.module, m);
                    EXPECT_EQ(c.teeth, t);
                    EXPECT_EQ(c.helix, h);
                    EXPECT_EQ(c.widthRatio, w);
                }
    // 23 = ((0 * 4 + 3) * 2 + 1) * 3 + 2 is the last candidate of the first module, with the last
    // pair 30/61; 24 starts the second module at the first pair, 20/40 again.
    EXPECT_EQ(space.teethOf(space.at(23)).z2, 61);
    EXPECT_EQ(space.teethOf(space.at(24)).z2, 40);
    EXPECT_EQ(space.teethOf(space.at(space.size() - 1)).z2, 61);
    // Index 1 moves only the width ratio, to the second text of bd, read as a number.
    EXPECT_EQ(space.widthRatio(space.at(1)), 0.8);
}

TEST(SizingPlan, DefaultsAreTheFirstChoiceModulesAndTheUsualRanges) {
    const SizingRanges r = defaultSizingRanges();
    // Compared as text, so even a change of spelling such as "1.0" for "1" fails here.
    const std::vector<std::string> iso54 = {"1", "1.25", "1.5", "2",  "2.5", "3",  "4", "5",
                                            "6", "8",    "10",  "12", "16",  "20", "25"};
    EXPECT_EQ(r.mn, iso54);
    // Stops the test before front() and back(), which are undefined on an empty vector; 17 to 40
    // inclusive makes 24 values.
    ASSERT_EQ(r.z1.size(), 24u);
    EXPECT_EQ(r.z1.front(), "17");
    EXPECT_EQ(r.z1.back(), "40");
    EXPECT_EQ(r.Beta, std::vector<std::string>{"0"});
    EXPECT_EQ(r.bd, (std::vector<std::string>{"0.5", "0.6", "0.7", "0.8", "0.9", "1", "1.1", "1.2"}));
}

TEST(SizingPlan, RefusesWhatNoCandidateCouldTake) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*change)(SizingPlan&);
        const char* error;
    };
    // Each change spoils one thing in a plan that is otherwise accepted, so the message can come
    // from that rule alone.
    const Case cases[] = {
        {"no ratio", [](SizingPlan& p) { p.ratio = 0; }, "the ratio u must be a number above 0"},
        {"tolerance 1", [](SizingPlan& p) { p.tolerance = 1; }, "the tolerance must be from 0 to below 1"},
        {"negative tolerance", [](SizingPlan& p) { p.tolerance = -0.01; },
         "the tolerance must be from 0 to below 1"},
        {"shift sum high", [](SizingPlan& p) { p.shiftSum = 2.01; }, "the shift sum must be from -0.5 to 2"},
        {"shift sum low", [](SizingPlan& p) { p.shiftSum = -0.6; }, "the shift sum must be from -0.5 to 2"},
        {"centre distance", [](SizingPlan& p) { p.centreDistance = -100; },
         "the centre distance aw must be above 0"},
        {"half a tooth",
         [](SizingPlan& p) {
             // The first value is good, so the check has to go past it, and the message must quote
             // the value that failed.
             p.ranges.z1 = {"17", "17.5"};
         },
         "z1=17.5 is not a whole number from 4 on"},
        {"three teeth", [](SizingPlan& p) { p.ranges.z1 = {"3"}; }, "z1=3 is not a whole number from 4 on"},
        {"module text",
         [](SizingPlan& p) {
             p.ranges.mn = {"2", "abc"};
         },
         "mn=abc is not above 0"},
        {"helix 90", [](SizingPlan& p) { p.ranges.Beta = {"90"}; },
         "Beta=90 is not from 0 to below 90 degrees"},
        {"face width 0", [](SizingPlan& p) { p.ranges.bd = {"0"}; }, "bd=0 is not above 0"},
        {"empty range", [](SizingPlan& p) { p.ranges.bd.clear(); },
         "every range (mn, z1, Beta, bd) needs a value"},
    };
    for (const Case& c : cases) {
        SizingPlan plan;
        plan.ratio = 3;
        c.change(plan);
        // A plan that passes by mistake yields "accepted", which matches no message and shows up
        // plainly in the failure.
        EXPECT_EQ(sizingPlanError(plan).value_or("accepted"), c.error) << c.name;
    }
    // The counterpart to the refusals: a shift sum of exactly 2 is still in range, where 2.01 is
    // not, and it may be given together with a centre distance.
    SizingPlan good;
    good.ratio = 3;
    good.shiftSum = 2;
    good.centreDistance = 180;
    EXPECT_FALSE(sizingPlanError(good));
}

TEST(ShiftSplit, NamesReadBack) {
    for (ShiftSplit split : {ShiftSplit::Sliding, ShiftSplit::Bending, ShiftSplit::PinionOnly})
        EXPECT_EQ(parseShiftSplit(shiftSplitName(split)), split);
    // The text for PinionOnly differs from its enumerator, so the round trip above would not
    // notice if it were renamed.
    EXPECT_EQ(shiftSplitName(ShiftSplit::PinionOnly), "none");
    // Reading is case-sensitive, and unknown text gives an empty result instead of a default
    // split.
    EXPECT_FALSE(parseShiftSplit("Sliding"));
}

} // namespace
} // namespace gearcap
