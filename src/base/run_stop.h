// Stopping the calculation run: a message, then calculationValid cleared.
#pragma once

#include <cmath>
#include <string_view>

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

// Shows `text` and clears calculationValid.
void stopRun(GearPair& g, UserPort& ui, std::string_view text, Caption caption = Caption::None);

// Stops the run with a message that `symbol` cannot be calculated from the present data; false.
bool cannotBeCalculated(GearPair& g, UserPort& ui, std::string_view symbol);
// The same naming the symbol of `gear` from a pattern such as "SigmaHP#" (base/gear_symbol.h).
bool cannotBeCalculated(GearPair& g, UserPort& ui, std::string_view pattern, int gear);

// True when `value` is a finite number. Otherwise the run stops with a message naming `symbol`, so
// that no NaN or infinity reaches a shown result. Inline, as the run checks every value it stores.
inline bool finiteOrStop(GearPair& g, UserPort& ui, double value, std::string_view symbol) {
    return std::isfinite(value) || cannotBeCalculated(g, ui, symbol);
}
// The same naming the symbol of `gear` from a pattern, spelled out only when the run stops.
inline bool finiteOrStop(GearPair& g, UserPort& ui, double value, std::string_view pattern, int gear) {
    return std::isfinite(value) || cannotBeCalculated(g, ui, pattern, gear);
}

// True when `value` is above 0; otherwise (0, negative or NaN) the run stops with the message of
// finiteOrStop: a stress, permissible stress or safety factor of a valid run is never 0 or below.
inline bool positiveResultOrStop(GearPair& g, UserPort& ui, double value, std::string_view symbol) {
    return value > 0 || cannotBeCalculated(g, ui, symbol);
}
inline bool positiveResultOrStop(GearPair& g, UserPort& ui, double value, std::string_view pattern,
                                 int gear) {
    return value > 0 || cannotBeCalculated(g, ui, pattern, gear);
}

} // namespace gearcap
