// Rim thickness factor YB of ISO 6336-3.
#pragma once

#include "base/gear_pair.h"

namespace gearcap {

// ht1, ht2 (external wheel) from the effective tip diameters, then YB1, YB2; 1 outside the ranges
// of thin rims.
void rimThicknessFactors(GearPair& g);

} // namespace gearcap
