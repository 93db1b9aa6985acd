// The critical root section on the generated fillet.
#include "strength/generated_root_section.h"

#include <cmath>

#include "base/angles.h"

namespace gearcap {

std::optional<GeneratedSection> generatedSection(const GeneratingTool& tool) {
    const auto phi = criticalRotation(tool, tool.cutter ? kPi / 3 : kPi / 6);
    if (!phi) return std::nullopt;
    const PlaneVector point = filletPoint(tool, *phi).point;
    return GeneratedSection{2 * std::fabs(point.x), filletCurvatureRadius(tool, *phi), point.y};
}

} // namespace gearcap
