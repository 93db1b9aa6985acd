// Load factors on the levels of a load spectrum, level i in spectrum order.
#pragma once

#include "base/gear_pair.h"
#include "base/user_port.h"
#include "factors/face_load_factor.h"

namespace gearcap {

void KvOfLevelB(GearPair& g, UserPort& ui, int level);
void KvOfLevelC(GearPair& g, UserPort& ui, int level);
void KHbetaOfLevel(GearPair& g, UserPort& ui, int level);
void TransverseFactorsOfLevel(GearPair& g, UserPort& ui, int level);

// KH(i) = Kv(i)·KHbeta(i)·KHalfa(i) and KF(i) = Kv(i)·KFbeta(i)·KFalfa(i) of every level from the
// factors of the levels (ISO 6336-6, the load factors of each level).
void levelLoadFactorProducts(GearPair& g);

} // namespace gearcap
