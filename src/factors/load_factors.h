// Load factors of the pair (ISO 6336-1): Kv by method B or C, KHbeta by method C, KFbeta from
// KHbeta, KHalfa and KFalfa.
#pragma once

#include "core/gear_pair.h"
#include "core/user_port.h"

namespace gearcap {

// Kv by method B; may clear calculationValid.
void KvMethodB(GearPair& g, UserPort& ui);
// Kv by method C; may clear calculationValid.
void KvMethodC(GearPair& g, UserPort& ui);
// KHbeta by method C.
void KHbetaMethodC(GearPair& g, UserPort& ui);
// KFbeta from KHbeta.
void KFbetaFromKHbeta(GearPair& g);
// KHalfa and KFalfa.
void transverseFactors(GearPair& g, UserPort& ui);

} // namespace gearcap
