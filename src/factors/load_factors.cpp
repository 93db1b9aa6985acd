// Load factors: until computed here, the run keeps the values the data set holds.
#include "factors/load_factors.h"

namespace gearcap {

void KvMethodB(GearPair&, UserPort&) {}
void KvMethodC(GearPair&, UserPort&) {}
void KHbetaMethodC(GearPair&, UserPort&) {}
void KFbetaFromKHbeta(GearPair&) {}
void transverseFactors(GearPair&, UserPort&) {}

} // namespace gearcap
