// The working centre distance field: reset by 0, the smallest possible centre distance, and the
// shift sum that a given centre distance sets.
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#include "dialog_rules/centre_distance_field.h"
#include "dialog_rules/field_registry.h"
#include "dialog_rules/geometry_fields.h"
#include "geometry/involute_geometry.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

class CentreDistanceField : public ::testing::Test {
  protected:
    void start(Gearing gearingType) {
        g.gearingType = gearingType;
        resetToDefaults(g, ui);
    }
    Accept enter(std::string_view text) { return acceptCentreDistance(g, ui, text); }
    // The awmin of a refusal message "Impossibly small the working centre distance aw (awmin= ...)".
    double awminOfMessage() const {
        const std::string prefix = "Impossibly small the working centre distance aw (awmin= ";
        const std::string& text = ui.messages.at(0).text;
        EXPECT_EQ(text.substr(0, prefix.size()), prefix);
        EXPECT_EQ(text.back(), ')');
        return std::strtod(text.c_str() + prefix.size(), nullptr);
    }

    testing::RecordingPort ui;
    GearPair g;
};

// aw = 113 on the default pair: Alfawt = arccos(120 cos 20 deg / 113) = 0.0647621 rad,
// xs = (inv Alfawt - inv 20 deg) / (2 tan 20 deg / 60) = -1.2210085, split equally.
TEST_F(CentreDistanceField, GivenCentreDistanceSplitsTheShiftSumEqually) {
    start(Gearing::External);
    g.daGiven[1] = true;
    const Accept result = enter("113");
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.focus, "");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(g.aw, 113);
    EXPECT_TRUE(g.awGiven);
    EXPECT_FALSE(g.daGiven[1]);
    EXPECT_NEAR(g.Alfawt, 0.06476209930308678, 1e-12);
    EXPECT_NEAR(g.xs, -1.2210084871445388, 1e-9);
    EXPECT_EQ(g.x[1], g.x[2]);
    EXPECT_NEAR(g.x[1], -0.6105042435722694, 1e-9);
    // The working angle of that shift sum gives the centre distance back. The inverse involute stops
    // at 1e-11 on inv, which at 3.7 deg is 2.4e-9 rad of angle and 2e-8 mm of centre distance.
    GearPair check = g;
    workingAngle(check, ui);
    EXPECT_NEAR(check.aw, 113, 5e-8);
    // da1 = 2 (aw - mn / 4) - df2 with df2 = 160 - 2 mn (1.25 - x2).
    EXPECT_NEAR(g.da[1], 2 * (113 - 1) - (160 - 8 * (1.25 - g.x[2])), 1e-9);
}

// awmin = a cos Alfat = 120 cos 20 deg = 112.763114 (Alfawt = 0 at the critical shift sum).
TEST_F(CentreDistanceField, JustAboveTheSmallestCentreDistanceIsAccepted) {
    start(Gearing::External);
    ASSERT_TRUE(enter("112.7632").accepted);
    EXPECT_NEAR(g.x[1], g.x[2], 1e-15);
    EXPECT_LT(g.xs, -1.2284837437917193 + 0.01);
    EXPECT_GT(g.xs, -1.2284837437917193);
}

TEST_F(CentreDistanceField, BelowTheSmallestCentreDistanceIsRefusedAndChangesNothing) {
    start(Gearing::External);
    const GearPair before = g;
    const Accept result = enter("112.76");
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.focus, "");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NEAR(awminOfMessage(), 112.76311449430901, 1.5e-5);
    EXPECT_EQ(g.aw, before.aw);
    EXPECT_EQ(g.Alfawt, before.Alfawt);
    EXPECT_EQ(g.xs, before.xs);
    EXPECT_EQ(g.xlim, before.xlim);
    EXPECT_EQ(g.x[1], 0);
    EXPECT_FALSE(g.awGiven);
}

// A centre distance given a second time is checked against the same awmin, not against a.
TEST_F(CentreDistanceField, SecondGivenCentreDistanceMayLieBelowTheReference) {
    start(Gearing::External);
    ASSERT_TRUE(enter("125").accepted);
    ASSERT_TRUE(enter("115").accepted);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(g.aw, 115);
    EXPECT_LT(g.xs, 0);
}

TEST_F(CentreDistanceField, ZeroReturnsToTheReferenceCentreDistanceWithNoShifts) {
    start(Gearing::External);
    const GearPair started = g;
    ASSERT_TRUE(enter("125").accepted);
    const Accept result = enter("0");
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.focus, "x1");
    EXPECT_NEAR(g.aw, 120, 1e-9);
    // The same bits as the pair that was never given one, so that a case needs no line for it.
    EXPECT_EQ(g.aw, started.aw);
    EXPECT_EQ(g.x[1], 0);
    EXPECT_EQ(g.x[2], 0);
    EXPECT_FALSE(g.awGiven);
    // The rest of the pair follows: the default diameters again.
    EXPECT_NEAR(g.Alfawt, g.Alfat, 1e-9);
    EXPECT_NEAR(g.da[1], 88, 1e-9);
    EXPECT_EQ(g.da[1], started.da[1]);
    EXPECT_EQ(g.df[2], started.df[2]);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CentreDistanceField, NearlyTheSameCentreDistanceChangesNothing) {
    start(Gearing::External);
    const GearPair before = g;
    EXPECT_TRUE(enter("120.0008").accepted);
    EXPECT_EQ(g.aw, before.aw);
    EXPECT_FALSE(g.awGiven);
    EXPECT_TRUE(ui.messages.empty());
}

struct RefusedCase {
    const char* name;
    Gearing gearingType;
    const char* text;
};

class RefusedCentreDistance : public CentreDistanceField,
                              public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCentreDistance, ShowsTheInvalidInputMessage) {
    start(GetParam().gearingType);
    const double aw = g.aw;
    EXPECT_FALSE(enter(GetParam().text).accepted);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Invalid input of the working centre distance aw");
    EXPECT_EQ(g.aw, aw);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedCentreDistance,
                         ::testing::Values(RefusedCase{"NotANumber", Gearing::External, "12o"},
                                           RefusedCase{"Empty", Gearing::External, ""},
                                           RefusedCase{"NegativeExternal", Gearing::External, "-125"},
                                           RefusedCase{"PositiveInternal", Gearing::Internal, "45"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Internal: a = -40, awmin = -40 cos 20 deg = -37.587705; the annulus centre distances are negative.
TEST_F(CentreDistanceField, InternalCentreDistanceIsNegativeAndBoundedByAwmin) {
    start(Gearing::Internal);
    EXPECT_FALSE(enter("-37.58").accepted);
    EXPECT_NEAR(awminOfMessage(), -37.58770483143634, 1.5e-5);
    ui.clear();
    ASSERT_TRUE(enter("-39").accepted);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(g.aw, -39);
    EXPECT_EQ(g.x[1], g.x[2]);
    // A smaller |aw| than |a| takes a shift sum above 0 (towards xlim = 0.40949) for the annulus.
    EXPECT_GT(g.xs, 0);
    EXPECT_LT(g.xs, 0.4094945812639064);
    GearPair check = g;
    workingAngle(check, ui);
    EXPECT_NEAR(check.aw, -39, 1e-8);
}

// With a given aw a shift moves the mate by the opposite amount and the centre distance stays.
TEST_F(CentreDistanceField, ShiftWithAGivenCentreDistanceKeepsTheShiftSum) {
    start(Gearing::External);
    ASSERT_TRUE(enter("113").accepted);
    const double xs = g.xs;
    const FieldRule& x1 = *findFieldRule("x1");
    ASSERT_TRUE(x1.accept(g, ui, "-0.5").accepted);
    EXPECT_EQ(g.x[1], -0.5);
    EXPECT_NEAR(g.x[2], xs + 0.5, 1e-15);
    EXPECT_EQ(g.aw, 113);
    EXPECT_TRUE(g.awGiven);
    EXPECT_NEAR(g.df[1], 80 - 8 * (1.25 + 0.5), 1e-12);
}

} // namespace
} // namespace gearcap
