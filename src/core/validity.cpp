// Validity restrictions: until checked here, no warning is collected.
#include "core/validity.h"

namespace gearcap {

void checkValidity(GearPair& g) { g.validityWarnings = 0; }

} // namespace gearcap
