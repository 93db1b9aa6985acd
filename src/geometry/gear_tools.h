// The generating tools of the pair's gears, each in its gear's virtual spur gear (normal module and
// pressure angle, zn teeth): the basic rack of an external gear, the pinion-type cutter of the annulus.
#pragma once

#include "base/gear_pair.h"
#include "geometry/generating_tool.h"

namespace gearcap {

// The rack of the pinion or of an external wheel: the mate's addendum plus clearance as its
// addendum, the gear's own root radius, the generating shift xE.
ToolOrFault rackOfGear(const GearPair& g, int gear);
// The cutter of the annulus: z0 and x0 taken to the virtual gear (zn0 = z0 zn2 / z2), addendum
// haP1* + caP1*, tip radius RofP2* mn, the annulus's generating shift xE2.
ToolOrFault cutterOfAnnulus(const GearPair& g);
// The one that cuts `gear`.
ToolOrFault toolOfGear(const GearPair& g, int gear);

} // namespace gearcap
