// Validity restrictions: until checked here, no warning is collected.
#include "core/validity.h"

namespace gearcap {

void checkValidity(GearPair& g) { g.validityWarnings = 0; }

std::vector<std::string> validityTexts(const GearPair&) { return {}; }

} // namespace gearcap
