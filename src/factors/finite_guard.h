// Load factors that cannot be computed from the inputs stop the run instead of showing NaN.
#pragma once

#include <string_view>

#include "core/gear_pair.h"
#include "core/user_port.h"

namespace gearcap {

// True when `value` is a finite number; otherwise tells the user which quantity failed and
// clears calculationValid.
bool finiteOrStop(GearPair& g, UserPort& ui, double value, std::string_view symbol);

} // namespace gearcap
