// Stopping the calculation run at the dialog of the cause.
#include "strength/calculation_stop.h"

#include "base/run_stop.h"

namespace gearcap {

void stopCalculation(GearPair& g, UserPort& ui, std::string_view text, DialogId dialog,
                     std::string_view focusField) {
    stopRun(g, ui, text, Caption::Error);
    ui.openDialog(dialog, focusField);
}

} // namespace gearcap
