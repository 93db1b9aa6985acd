// The critical root section on the generated fillet.
#include "strength/generated_root_section.h"

#include <cmath>

#include "base/angles.h"
#include "geometry/gear_tools.h"

namespace gearcap {

std::optional<GeneratedSection> generatedSection(const GeneratingTool& tool) {
    const auto phi = criticalRotation(tool, tool.cutter ? kPi / 3 : kPi / 6);
    if (!phi) return std::nullopt;
    const PlaneVector point = filletPoint(tool, *phi).point;
    // The tooth is symmetric about the y axis, so the chord is twice the point's distance from it,
    // whichever flank the point lies on.
    return GeneratedSection{2 * std::fabs(point.x), filletCurvatureRadius(tool, *phi), point.y};
}

// Needs den[2] from the form factor. Cutter faults come first, because the later checks use the
// tool itself.
AnnulusRootDeparture annulusRootDeparture(const GearPair& g) {
    const ToolOrFault cutter = cutterOfAnnulus(g);
    switch (cutter.fault) {
    case ToolFault::CriticalShiftSum:
        return AnnulusRootDeparture::CriticalShiftSum;
    case ToolFault::PointedCutter:
        return AnnulusRootDeparture::PointedCutter;
    case ToolFault::RoundingTooWide:
        return AnnulusRootDeparture::RoundingTooWide;
    case ToolFault::None:
        break;
    }
    if (!generatedSection(cutter.tool)) return AnnulusRootDeparture::NoCriticalPoint;
    const InvoluteDiameters involute = annulusInvoluteDiameters(g);
    // Diameters are negative here, so the greater value is the smaller circle: with tipSide -200,
    // a den of -195 lies beyond the tip end.
    if (g.den[2] > involute.tipSide || g.den[2] < involute.rootSide)
        return AnnulusRootDeparture::LoadOffInvolute;
    return AnnulusRootDeparture::None;
}

// Bisects on a copy, leaving g untouched. low has always passed fits, so the result forms a
// cutter; 0 also comes back when even a sharp one fails.
double widestCutterRounding(const GearPair& g) {
    GearPair trial = g;
    const auto fits = [&trial](double RofP2) {
        trial.RofPStar[2] = RofP2;
        return cutterOfAnnulus(trial).fault == ToolFault::None;
    };
    double low = 0, high = g.x0 + g.haPStar[1] + g.caPStar[1] + g.z0 / 2;
    if (!fits(low)) return 0;
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

// Takes the tool without looking at its fault, so the caller must first have found it to be None,
// as annulusRootDeparture does.
InvoluteDiameters annulusInvoluteDiameters(const GearPair& g) {
    const GeneratingTool tool = cutterOfAnnulus(g).tool;
    const FlankParameters ends = flankParameters(tool);
    const auto diameter = [&tool](double t) {
        const PlaneVector p = flankPoint(tool, t).point;
        // The minus sign follows the annulus convention, making the result comparable with den[2].
        return -2 * std::hypot(p.x, p.y);
    };
    return {diameter(ends.far), diameter(ends.rounding)};
}

} // namespace gearcap
