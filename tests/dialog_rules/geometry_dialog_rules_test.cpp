// The geometry dialog's OK and paint effects: generating shifts from span measurements, tooth
// heights and minimum rims.
#include <gtest/gtest.h>

#include "dialog_rules/geometry_dialog_rules.h"
#include "geometry/generating_shift.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

class GeometryDialog : public ::testing::Test {
  protected:
    void start(Gearing gearingType) {
        g.gearingType = gearingType;
        resetToDefaults(g, ui);
    }
    testing::RecordingPort ui;
    GearPair g;
};

// Wk = mn cos 20 deg ((k - 0.5) pi + z inv 20 deg) + 2 x mn sin 20 deg, by hand for z = 20, k = 3,
// x = 0.3; the annulus z = -40 over k = 5 spaces with x = 0.2:
// Wk = mn cos 20 deg ((k + 0.5) pi + |z| inv 20 deg) - 2 x mn sin 20 deg.
struct SpanCase {
    const char* name;
    Gearing gearingType;
    int gear;
    double Wk;
    int zW;
    double xE;
};

class SpanMeasurement : public GeometryDialog, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(SpanMeasurement, GivesTheGeneratingShift) {
    const SpanCase& c = GetParam();
    start(c.gearingType);
    g.x[c.gear] = -0.111;
    g.Wk[c.gear] = c.Wk;
    g.zW[c.gear] = c.zW;
    EXPECT_NEAR(generatingShiftCoefficient(g, c.gear), c.xE, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpanMeasurement,
    ::testing::Values(SpanCase{"Pinion", Gearing::External, 1, 31.462605847916826, 3, 0.3},
                      SpanCase{"ExternalWheel", Gearing::External, 2,
                               31.462605847916826 + 20 * 4 * 0.9396926207859084 * 0.014904383867336446, 3,
                               0.3},
                      SpanCase{"Annulus", Gearing::Internal, 2, 66.64054564673646, 5, 0.2},
                      SpanCase{"SpanOfPointOneIsNotGiven", Gearing::External, 1, 0.1, 3, -0.111},
                      SpanCase{"OneMeasuredToothIsNotUsed", Gearing::External, 2, 31.46, 1, -0.111},
                      SpanCase{"NoSpan", Gearing::Internal, 2, 0, 0, -0.111}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeometryDialog, OkSetsGeneratingShiftsToothHeightsAndMinimumRims) {
    start(Gearing::External);
    g.Wk[1] = 31.462605847916826;
    g.zW[1] = 3;
    geometryDialogOk(g, ui);
    EXPECT_NEAR(g.xE[1], 0.3, 1e-12);
    EXPECT_EQ(g.xE[2], 0);
    // (88 - 70) / 2 and (168 - 150) / 2.
    EXPECT_NEAR(g.ht[1], 9, 1e-8);
    EXPECT_NEAR(g.ht[2], 9, 1e-8);
    EXPECT_NEAR(g.sRmin[1], 4.5, 1e-8);
    EXPECT_NEAR(g.sRmin[2], 4.5, 1e-8);
    EXPECT_TRUE(ui.messages.empty());
}

// The annulus: ht2 = (-152 - (-170)) / 2 = 9; its rim must be 1.75 mn = 7.
TEST_F(GeometryDialog, OkGivesTheAnnulusItsOwnMinimumRim) {
    start(Gearing::Internal);
    geometryDialogOk(g, ui);
    EXPECT_NEAR(g.ht[2], 9, 1e-8);
    EXPECT_NEAR(g.sRmin[1], 4.5, 1e-8);
    EXPECT_EQ(g.sRmin[2], 7);
}

TEST_F(GeometryDialog, ShowingItSwitchesTheServiceLifeOff) {
    start(Gearing::External);
    g.serviceLifeOn = true;
    geometryDialogShown(g);
    EXPECT_FALSE(g.serviceLifeOn);
}

} // namespace
} // namespace gearcap
