// The run's tangent of the working pressure angle: kept for its angle, taken anew for another, and
// the refusal of exactly pi/2 said at every call.
#include <cmath>
#include <gtest/gtest.h>

#include "base/angles.h"
#include "base/gear_pair.h"
#include "base/run.h"
#include "geometry/working_angle.h"

namespace gearcap {
namespace {

TEST(WorkingAngleTangent, KeptForItsAngleAndTakenAnewForAnother) {
    GearPair g;
    g.Alfawt = 0.4;
    gearcap::Run run(g);
    EXPECT_EQ(workingAngleTangent(run), std::tan(0.4));
    // A tangent kept for another angle must not be given: a dialog in the run may change Alfawt.
    g.Alfawt = 0.5;
    EXPECT_EQ(workingAngleTangent(run), std::tan(0.5));
    EXPECT_EQ(guardedWorkingAngleTangent(run), std::tan(0.5));
    EXPECT_EQ(run.log.said(), 0);
}

TEST(WorkingAngleTangent, GuardedRefusesARightAngleEveryTime) {
    GearPair g;
    g.Alfawt = kPi / 2;
    gearcap::Run run(g);
    EXPECT_EQ(guardedWorkingAngleTangent(run), 0.0);
    EXPECT_EQ(guardedWorkingAngleTangent(run), 0.0);
    EXPECT_EQ(run.log.said(), 2);
    // The plain tangent is that of the angle as it is.
    EXPECT_EQ(workingAngleTangent(run), std::tan(kPi / 2));
}

} // namespace
} // namespace gearcap
