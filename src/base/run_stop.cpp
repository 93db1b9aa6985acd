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

namespace {

bool cannotBeCalculated(GearPair& g, UserPort& ui, std::string_view symbol) {
    stopRun(g, ui,
            "Calculation is invalid - " + std::string(symbol) +
                " cannot be calculated from the present data.",
            Caption::Error);
    return false;
}

} // namespace

bool finiteOrStop(GearPair& g, UserPort& ui, double value, std::string_view symbol) {
    return std::isfinite(value) || cannotBeCalculated(g, ui, symbol);
}

bool positiveResultOrStop(GearPair& g, UserPort& ui, double value, std::string_view symbol) {
    return value > 0 || cannotBeCalculated(g, ui, symbol);
}

bool finiteOrStop(GearPair& g, UserPort& ui, double value, std::string_view pattern, int gear) {
    return std::isfinite(value) || finiteOrStop(g, ui, value, gearSymbol(pattern, gear));
}

bool positiveResultOrStop(GearPair& g, UserPort& ui, double value, std::string_view pattern, int gear) {
    return value > 0 || positiveResultOrStop(g, ui, value, gearSymbol(pattern, gear));
}

} // namespace gearcap
