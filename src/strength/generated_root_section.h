// The critical root section on the fillet a gear's tool generates: where the fillet's tangent makes
// 30° with the centre line of an external tooth, 60° of an annulus tooth (ISO 6336-3).
#pragma once

#include <optional>

#include "base/gear_pair.h"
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

// Why the annulus's form factor does not rest on the fillet its cutter generates (method B's rack
// equivalent to the cutter stands in), or why it is doubtful though it does.
enum class AnnulusRootDeparture {
    None,
    CriticalShiftSum, // no working pressure angle of the cutter and the annulus
    PointedCutter,
    RoundingTooWide,
    NoCriticalPoint, // no point of the fillet has the 60° tangent
    LoadOffInvolute, // the load point of method B lies off the involute the cutter cuts
};

// The annulus of an internal pair after its form factor: what departs from method B's assumptions.
AnnulusRootDeparture annulusRootDeparture(const GearPair& g);

// The largest RofP2* whose rounding fits the tip of the annulus's cutter.
double widestCutterRounding(const GearPair& g);

// The virtual diameters between which the cutter cuts the annulus's flank as an involute, mm
// (negative): from where the cutter's base circle touches to where its tip rounding begins.
struct InvoluteDiameters {
    double tipSide;
    double rootSide;
};
InvoluteDiameters annulusInvoluteDiameters(const GearPair& g);

} // namespace gearcap
