// Stopping the calculation run: a message, then calculationValid cleared.
#pragma once

#include <string_view>

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

// Shows `text` and clears calculationValid.
void stopRun(GearPair& g, UserPort& ui, std::string_view text, Caption caption = Caption::None);

// True when `value` is a finite number. Otherwise the run stops with a message naming `symbol`, so
// that no NaN or infinity reaches a shown result.
bool finiteOrStop(GearPair& g, UserPort& ui, double value, std::string_view symbol);
// The same naming the symbol of `gear` from a pattern such as "SigmaHP#" (base/gear_symbol.h),
// spelled out only when the run stops.
bool finiteOrStop(GearPair& g, UserPort& ui, double value, std::string_view pattern, int gear);

} // namespace gearcap
