// The outline of one generated tooth as its tool cuts it, for drawing: root circle, fillet, involute
// flank and tip circle, with the undercut and a pointed tip found on the way.
#pragma once

#include <optional>
#include <vector>

#include "geometry/generating_tool.h"

namespace gearcap {

// In the tooth frame of the tool (centre line along +y, the gear's axis at the origin), mm.
struct ToothOutline {
    // From the middle of the space left of the tooth over the fillet and the flank to the tip on the
    // centre line; the right side is its mirror image.
    std::vector<PlaneVector> leftSide;
    std::optional<PlaneVector> undercut; // where the fillet cuts the involute away
    bool pointed = false;                // the flanks meet before the tip circle
};

// The tooth the tool cuts, up to the tip circle of `tipRadius` (the annulus's is its inner circle).
ToothOutline generatedToothOutline(const GeneratingTool& tool, double tipRadius);

} // namespace gearcap
