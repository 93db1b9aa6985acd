// Stopping the calculation run.
#include "base/run_stop.h"

#include <string>

#include "base/gear_symbol.h"

namespace gearcap {

// Ends a run by message and flag alone: nothing is thrown, so the caller itself must return, and
// both cannotBeCalculated forms come through here.
void stopRun(GearPair& g, UserPort& ui, std::string_view text, Caption caption) {
    ui.message(text, caption);
    g.calculationValid = false;
}

bool cannotBeCalculated(GearPair& g, UserPort& ui, std::string_view symbol) {
    stopRun(g, ui,
            "Calculation is invalid - " + std::string(symbol) +
                " cannot be calculated from the present data.",
            Caption::Error);
    // The constant false lets a check read `condition || cannotBeCalculated(...)`.
    return false;
}

bool cannotBeCalculated(GearPair& g, UserPort& ui, std::string_view pattern, int gear) {
    return cannotBeCalculated(g, ui, gearSymbol(pattern, gear));
}

} // namespace gearcap
