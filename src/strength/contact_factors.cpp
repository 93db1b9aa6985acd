// Contact factors: until computed here, the run keeps the values the data set holds.
#include "strength/contact_factors.h"

namespace gearcap {

void contactFactors(GearPair&, UserPort&) {}

} // namespace gearcap
