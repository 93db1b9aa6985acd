// The generating tools on shapes whose answer is known by hand: a tool so large that the gear is a
// rack, the radius of curvature at the bottom of the space, the involute flank, and the tools that
// can not be formed.
#include <gtest/gtest.h>

#include <cmath>

#include "base/angles.h"
#include "geometry/generating_tool.h"
#include "geometry/involute.h"

namespace gearcap {
namespace {

const double kAlpha = degToRad(20);
constexpr double kM = 4;

GeneratingTool rack(double z, double rho, double x = 0) {
    const ToolOrFault r = basicRack(z, kM, kAlpha, 1.25, rho * kM, x);
    EXPECT_EQ(r.fault, ToolFault::None);
    return r.tool;
}

GeneratingTool cutter(double z, double z0, double rho, double x0 = 0, double x = 0) {
    const ToolOrFault c = pinionTypeCutter(z, z0, kM, kAlpha, x0, 1.25, rho * kM, x);
    EXPECT_EQ(c.fault, ToolFault::None);
    return c.tool;
}

// With 200000 teeth the tooth space is the tool's tooth: the tooth is s = m (pi/2 + 2.5 tan alpha)
// wide at the root, a rounding rho touches the tangent at tau inside each side by
// rho (1/cos alpha - tan alpha - cos tau), and the fillet's radius is the rounding's.
TEST(GeneratingTool, SectionOfARackTooth) {
    const double s = kM * (kPi / 2 + 2.5 * std::tan(kAlpha));
    for (double rho : {0.0, 0.1, 0.38}) {
        for (bool internal : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "rho " << rho << (internal ? " cutter" : " rack"));
            const GeneratingTool tool = internal ? cutter(200000, 100000, rho) : rack(200000, rho);
            const double tau = internal ? kPi / 3 : kPi / 6;
            const auto phi = criticalRotation(tool, tau);
            ASSERT_TRUE(phi);
            const double r = rho * kM;
            EXPECT_NEAR(2 * std::fabs(filletPoint(tool, *phi).point.x),
                        s + 2 * r * (1 / std::cos(kAlpha) - std::tan(kAlpha) - std::cos(tau)), 5e-4);
            EXPECT_NEAR(filletCurvatureRadius(tool, *phi), r, 5e-4);
        }
    }
}

// At the middle of the space the rounding's centre, h from the pitch point, moves on a path of the
// radius h²/(r + h) when a rack rolls on the pitch circle r, and (R - r)(r - d)²/(r² + d (R - r))
// when the cutter's pitch circle r rolls inside the annulus's R (d: the centre's distance from the
// cutter's axis); the fillet adds the rounding's radius.
TEST(GeneratingTool, RadiusOfCurvatureAtTheBottomOfTheSpace) {
    for (double rho : {0.0, 0.25}) {
        SCOPED_TRACE(rho);
        const GeneratingTool r = rack(20, rho);
        const double h = r.rw - r.centre.y;
        EXPECT_NEAR(filletCurvatureRadius(r, filletRotations(r).tip), h * h / (r.rw + h) + rho * kM, 1e-9);
        const GeneratingTool c = cutter(40, 25, rho);
        const double R = c.rw, rw0 = c.rw0, d = std::hypot(c.centre.x, c.centre.y);
        EXPECT_NEAR(filletCurvatureRadius(c, filletRotations(c).tip),
                    (R - rw0) * std::pow(rw0 - d, 2) / (rw0 * rw0 + d * (R - rw0)) + rho * kM, 1e-9);
    }
}

// The flank cut by the tool is the involute of the thickness of ISO 21771: half the tooth angle at
// the radius R is (pi/2 + 2 x tan alpha)/z + inv alpha - inv alpha_R, for an annulus
// (pi/2 + 2 x tan alpha)/|z| - inv alpha + inv alpha_R; its normal touches the base circle.
TEST(GeneratingTool, FlankIsTheInvoluteOfTheToothThickness) {
    struct Case {
        const char* name;
        GeneratingTool tool;
        double x;
        double shares[3]; // of the flank's parameters, between the fillet and the tip
    };
    const Case cases[] = {{"rack", rack(23, 0.2, 0.4), 0.4, {0.05, 0.15, 0.25}},
                          {"cutter", cutter(60, 25, 0.1, 0.3, 0.25), 0.25, {0.3, 0.5, 0.7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double rb = kM * c.tool.z / 2 * std::cos(kAlpha);
        const double thickness = (kPi / 2 + 2 * c.x * std::tan(kAlpha)) / c.tool.z;
        const FlankParameters range = flankParameters(c.tool);
        for (double share : c.shares) {
            const FormPoint p = flankPoint(c.tool, range.rounding + share * (range.far - range.rounding));
            const double R = std::hypot(p.point.x, p.point.y);
            const double inv = involute(kAlpha) - involute(std::acos(rb / R));
            EXPECT_NEAR(std::fabs(std::atan2(p.point.x, p.point.y)), thickness + (c.tool.cutter ? -inv : inv),
                        1e-9);
            EXPECT_NEAR(std::fabs(p.point.x * p.normal.y - p.point.y * p.normal.x), rb, 1e-7);
        }
    }
}

struct FaultCase {
    const char* name;
    double z, z0, x0, rho;
    ToolFault fault;
};

// A cutter of 15 teeth shifted by 0.5 is pointed (tip thickness < 0 at da0 = 74 mm); 0.38 mn does
// not fit the 25-tooth cutter's tip (0.44 mn wide); x0 + x2 = 0.5 is beyond the critical sum 0.41 of
// 40 and 60 teeth.
const FaultCase kFaults[] = {
    {"PointedCutter", 60, 15, 0.5, 0, ToolFault::PointedCutter},
    {"RoundingWiderThanTheTip", 40, 25, 0, 0.38, ToolFault::RoundingTooWide},
    {"BeyondTheCriticalShiftSum", 60, 40, 0.5, 0, ToolFault::CriticalShiftSum},
    {"TheDefaultCutter", 40, 25, 0, 0, ToolFault::None},
};

class CutterFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CutterFault, IsNamed) {
    const FaultCase& c = GetParam();
    EXPECT_EQ(pinionTypeCutter(c.z, c.z0, kM, kAlpha, c.x0, 1.25, c.rho * kM, 0).fault, c.fault);
}

INSTANTIATE_TEST_SUITE_P(GeneratingTool, CutterFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GeneratingTool, RackRoundingsThatOverlap) {
    EXPECT_EQ(basicRack(20, kM, kAlpha, 1.25, 0.5 * kM, 0).fault, ToolFault::RoundingTooWide);
}

} // namespace
} // namespace gearcap
