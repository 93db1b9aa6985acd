// The stops of values that a formula can not give.
#include "base/run_stop.h"

#include "base/gear_symbol.h"

namespace gearcap {

Stop cannotBeCalculated(std::string_view symbol) {
    return stopWith("Calculation is invalid - " + std::string(symbol) +
                        " cannot be calculated from the present data.",
                    Caption::Error);
}

Stop cannotBeCalculated(std::string_view pattern, int gear) {
    return cannotBeCalculated(gearSymbol(pattern, gear));
}

} // namespace gearcap
