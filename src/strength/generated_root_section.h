// The critical root section on the fillet a gear's tool generates: where the fillet's tangent makes
// 30° with the centre line of an external tooth, 60° of an annulus tooth (ISO 6336-3).
#pragma once

#include <optional>

#include "geometry/generating_tool.h"

namespace gearcap {

// mm, in the virtual spur gear.
struct GeneratedSection {
    double sFn;         // the chord between the two critical points
    double roF;         // the fillet's radius of curvature there
    double chordRadius; // the chord's distance from the gear's axis
};

// None when no point of the generated fillet has the critical tangent.
std::optional<GeneratedSection> generatedSection(const GeneratingTool& tool);

} // namespace gearcap
