// The stop of a load factor that is not a finite number.
#include "factors/finite_guard.h"

#include <cmath>
#include <string>

namespace gearcap {

bool finiteOrStop(GearPair& g, UserPort& ui, double value, std::string_view symbol) {
    if (std::isfinite(value)) return true;
    ui.message(std::string(symbol) + " cannot be calculated from the entered data.",
               Caption::Error);
    g.calculationValid = false;
    return false;
}

} // namespace gearcap
