// The validity restrictions checked at the end of every run.
#pragma once

#include "base/gear_pair.h"

namespace gearcap {

// Lowers the slots of this run (a spectrum with computed level factors keeps the level slots 20 to
// 30, 35, 36), raises the violated restrictions and counts validityWarnings. Stores the pitch line
// velocity v (m/s) when it checks the dynamic factor of the pair. `tipInterferes` tells of each
// gear whether its tip interferes (geometry/tip_interference.h).
void CheckValidity(GearPair& g, const PerGear<bool>& tipInterferes);

} // namespace gearcap
