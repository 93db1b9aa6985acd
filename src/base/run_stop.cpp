// Stopping the calculation run.
#include "base/run_stop.h"

#include <cmath>
#include <string>

#include "base/gear_symbol.h"

namespace gearcap {

void stopRun(GearPair& g, UserPort& ui, std::string_view text, Caption caption) {
    ui.message(text, caption);
    g.calculationValid = false;
}

bool finiteOrStop(GearPair& g, UserPort& ui, double value, std::string_view symbol) {
    if (std::isfinite(value)) return true;
    stopRun(g, ui,
            "Calculation is invalid - " + std::string(symbol) +
                " cannot be calculated from the present data.",
            Caption::Error);
    return false;
}

bool finiteOrStop(GearPair& g, UserPort& ui, double value, std::string_view pattern, int gear) {
    return std::isfinite(value) || finiteOrStop(g, ui, value, gearSymbol(pattern, gear));
}

} // namespace gearcap
