// Work hardening factor ZW2 of a soft wheel run against a harder pinion (ISO 6336-2, clause 13).
#pragma once

#include "base/gear_pair.h"

namespace gearcap {

// ZW2ref and ZW2stat, each unless entered directly; 1 for wheels that do not work-harden and when
// the pinion is not the harder gear. May recompute and store the viscosity at 40 °C.
void workHardeningFactors(GearPair& g);

} // namespace gearcap
