// Bending factors of ISO 6336-3: YF (method B), YS, YSg, YB, Ybeta, YDT.
#pragma once

#include "core/gear_pair.h"
#include "core/user_port.h"

namespace gearcap {

// YF1, YF2, then YS1, YS2, YSg1, YSg2, YB1, YB2, Ybeta and YDT; returns early when a step
// clears calculationValid.
void bendingFactors(GearPair& g, UserPort& ui);

} // namespace gearcap
