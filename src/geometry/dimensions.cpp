// Face widths and mesh stiffness: until computed here, the run keeps the values the data set holds.
#include "geometry/dimensions.h"

namespace gearcap {

void faceWidths(GearPair&) {}
void meshStiffness(GearPair&, UserPort&) {}

} // namespace gearcap
