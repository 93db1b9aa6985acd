// Contact ratios: until computed here, the run keeps the values the data set holds.
#include "geometry/contact_ratios.h"

namespace gearcap {

void contactRatios(GearPair&, UserPort&) {}

} // namespace gearcap
