// Level load factors: until computed here, the levels keep the values the data set holds.
#include "factors/level_factors.h"

namespace gearcap {

void KvOfLevelB(GearPair&, UserPort&, int) {}
void KvOfLevelC(GearPair&, UserPort&, int) {}
void KHbetaOfLevel(GearPair&, UserPort&, int) {}
void TransverseFactorsOfLevel(GearPair&, UserPort&, int) {}

} // namespace gearcap
