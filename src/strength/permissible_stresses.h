// Permissible bending (ISO 6336-3) and contact (ISO 6336-2) stresses with their S-N courses.
#pragma once

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

// SigmaFP1, SigmaFP2 with their reference and static values; may clear calculationValid.
void permissibleBendingStresses(GearPair& g, UserPort& ui);
// SigmaHP1, SigmaHP2 with their reference and static values and the ZL, ZV, ZR, ZW factors;
// may clear calculationValid.
void permissibleContactStresses(GearPair& g, UserPort& ui);

} // namespace gearcap
