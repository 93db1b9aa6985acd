// The window of kinematic arrangements (ČSN 01 4686 part 4, fig. 1): its picture regions and the
// pick of an arrangement, without any drawing.
#pragma once

#include <span>
#include <string_view>

#include "base/gear_pair.h"
#include "base/shown_texts.h"

namespace gearcap {

inline const std::string_view kKinematicSchemeCaption = shownText(ShownText::KinematicSchemeCaption);
constexpr int kKinematicSchemeWidth = 370;
constexpr int kKinematicSchemeHeight = 362;

// A rectangle of the picture (pixels, bounds inclusive) and the arrangement drawn in it.
struct SchemeRegion {
    int left, top, right, bottom;
    int arrangement;
};

// The nine regions, in the order in which they are tested.
std::span<const SchemeRegion> schemeRegions();
// The first region containing the point, or null outside all of them.
const SchemeRegion* schemeRegionAt(int x, int y);

// Opening the window: no arrangement picked yet, KHbeta counts as given.
void openKinematicScheme(GearPair& g);
// Releasing the mouse in a region: the arrangement and KHbeta by it.
void pickKinematicArrangement(GearPair& g, int arrangement);

} // namespace gearcap
