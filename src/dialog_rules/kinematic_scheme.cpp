// Regions of the kinematic arrangement picture and the pick of an arrangement.
#include "dialog_rules/kinematic_scheme.h"

#include "factors/face_load_factor.h"

namespace gearcap {

namespace {

// Order decides where rectangles overlap: the point (200, 90) lies in the fourth entry and in the
// last, and the earlier one wins, giving arrangement 3 instead of 7.
constexpr SchemeRegion kRegions[] = {
    {10, 200, 83, 270, 1},   {10, 280, 83, 354, 2},   {62, 75, 130, 146, 3},
    {175, 75, 260, 146, 3},  {294, 220, 370, 318, 4}, {8, 18, 63, 114, 5},
    {228, 238, 292, 328, 5}, {290, 40, 368, 163, 6},  {190, 10, 268, 110, 7},
};

} // namespace

std::span<const SchemeRegion> schemeRegions() {
    return kRegions;
}

const SchemeRegion* schemeRegionAt(int x, int y) {
    for (const SchemeRegion& region : kRegions)
        if (x >= region.left && x <= region.right && y >= region.top && y <= region.bottom) return &region;
    return nullptr;
}

// The 0 set here is what useArrangement reads afterwards as no pick, and it then restores the
// previous KHbeta.
void openKinematicScheme(GearPair& g) {
    g.kinematicArrangement = 0;
    g.KHbetaGiven = true;
}

void pickKinematicArrangement(GearPair& g, int arrangement) {
    g.kinematicArrangement = arrangement;
    KHbetaFromArrangement(g);
}

} // namespace gearcap
