// Bending factors: until computed here, the run keeps the values the data set holds.
#include "strength/bending_factors.h"

namespace gearcap {

void bendingFactors(GearPair&, UserPort&) {}

} // namespace gearcap
