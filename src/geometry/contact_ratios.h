// Contact ratios of the pair with the undercut check (ISO 6336-1, 6336-2).
#pragma once

#include "core/gear_pair.h"
#include "core/user_port.h"

namespace gearcap {

// Epsilonalfa, Epsilonbeta, Epsilongama, Epsilonalfan and the effective tip diameters.
void contactRatios(GearPair& g, UserPort& ui);

} // namespace gearcap
