// Stopping the calculation run from a factor that can not be formed.
#include "strength/calculation_stop.h"

namespace gearcap {

void stopCalculation(GearPair& g, UserPort& ui, std::string_view text, DialogId dialog,
                     std::string_view focusField) {
    ui.message(text, Caption::Error);
    g.calculationValid = false;
    ui.openDialog(dialog, focusField);
}

} // namespace gearcap
