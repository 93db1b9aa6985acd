// Contact factors of ISO 6336-2: ZB, ZD, Zbeta, ZE, ZH, Zepsilon.
#pragma once

#include "core/gear_pair.h"
#include "core/user_port.h"

namespace gearcap {

// The single pair factors ZB, ZD, the helix factor Zbeta, then ZE, ZH and Zepsilon.
void contactFactors(GearPair& g, UserPort& ui);

} // namespace gearcap
