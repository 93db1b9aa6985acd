// Working deviations: until computed here, the data set keeps the values it holds.
#include "factors/accuracy.h"

namespace gearcap {

void updateDeviations(GearPair&) {}

} // namespace gearcap
