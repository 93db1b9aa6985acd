// Face widths, moments of inertia and mesh stiffness of the pair (ISO 6336-1).
#pragma once

#include "core/gear_pair.h"
#include "core/user_port.h"

namespace gearcap {

// b, bwF1, bwF2 from the face widths, the wheel offset and the helix share.
void faceWidths(GearPair& g);
// c', cgamaalfa, cgamabeta.
void meshStiffness(GearPair& g, UserPort& ui);

} // namespace gearcap
