// What a command does with the result of its stages.
#include "base/run.h"

namespace gearcap {

namespace {

// Says the stop, asks it or opens its dialog; true when the run goes on. The dialog the user is sent
// to finds the calculation of the stopped run invalid.
bool actOn(Run& run, UserPort& ui, const Stop& stop) {
    if (stop.asks) {
        if (run.log.ask(ui, stop.text)) return true;
        run.g.calculationValid = false;
        if (stop.dialog) run.log.openDialog(*stop.dialog, stop.focusField);
        run.log.playTo(ui);
        return false;
    }
    run.g.calculationValid = false;
    if (!stop.text.empty()) run.log.message(stop.text, stop.caption);
    if (stop.dialog) run.log.openDialog(*stop.dialog, stop.focusField);
    run.log.playTo(ui);
    return stop.enteredSwitch && (run.g.*stop.enteredSwitch)[stop.gear];
}

} // namespace

bool finishRun(Run& run, UserPort& ui, StageResult result) {
    run.log.playTo(ui);
    while (result) {
        const Stop stop = std::move(*result);
        if (!actOn(run, ui, stop)) return false;
        result = stop.then ? stop.then(run) : kGoOn;
        run.log.playTo(ui);
    }
    return true;
}

} // namespace gearcap
