// Load factors on the levels of a load spectrum, level i in spectrum order.
#pragma once

#include "core/gear_pair.h"
#include "core/user_port.h"

namespace gearcap {

void KvOfLevelB(GearPair& g, UserPort& ui, int level);
void KvOfLevelC(GearPair& g, UserPort& ui, int level);
void KHbetaOfLevel(GearPair& g, UserPort& ui, int level);
void TransverseFactorsOfLevel(GearPair& g, UserPort& ui, int level);
// KFbeta(i) of every level from KHbeta(i).
void KFbetaOfLevels(GearPair& g);

} // namespace gearcap
