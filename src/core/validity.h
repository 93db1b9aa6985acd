// Validity restrictions: warnings on the validity of the method, collected at the end of every run.
#pragma once

#include <string>
#include <vector>

#include "core/gear_pair.h"

namespace gearcap {

// Raises the validity slots and sets validityWarnings.
void checkValidity(GearPair& g);

// The texts of the raised slots in slot order; "\r" breaks their lines, the last line is the
// closing rule of underscores.
std::vector<std::string> validityTexts(const GearPair& g);

} // namespace gearcap
