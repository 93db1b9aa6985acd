// Permissible stresses: until computed here, the run keeps the values the data set holds.
#include "strength/permissible_stresses.h"

namespace gearcap {

void permissibleBendingStresses(GearPair&, UserPort&) {}
void permissibleContactStresses(GearPair&, UserPort&) {}

} // namespace gearcap
