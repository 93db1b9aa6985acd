// The gear bodies of a sized pair, laid out anew for its diameters and face width: a solid gear of
// the base pair stays solid (its rim reaching the axis), a hollow one keeps its proportions.
#pragma once

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

// Lays out the bodies of `g`, whose geometry and face widths are set, as those of `base`: solid
// gears through their check boxes; for a hollow gear bore, hub wall and rim in proportion to the
// root diameter and the web in proportion to the face width. False when a check box was refused.
bool layOutBodies(GearPair& g, UserPort& ui, const GearPair& base);

} // namespace gearcap
