// Validity restrictions: warnings on the validity of the method, collected at the end of every run.
#pragma once

#include "core/gear_pair.h"

namespace gearcap {

// Raises the validity slots and sets validityWarnings.
void checkValidity(GearPair& g);

} // namespace gearcap
