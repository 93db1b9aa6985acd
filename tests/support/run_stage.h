// A stage of the run as a command runs it (base/run.h): what it says reaches the port, its stop is
// acted on, and calculationValid tells whether it went through, as a test reads the outcome.
#pragma once

#include <type_traits>

#include "base/run.h"

namespace gearcap::testing {

template <class Stage> bool runStage(GearPair& g, UserPort& ui, Stage&& stage) {
    g.calculationValid = runStages(g, ui, stage);
    return g.calculationValid;
}

// An operation of the run's parts in a run of its own; what it says reaches the port.
template <class Operation> auto inRun(GearPair& g, UserPort& ui, Operation&& operation) {
    Run run(g);
    if constexpr (std::is_void_v<decltype(operation(run))>) {
        operation(run);
        run.log.playTo(ui);
    } else {
        auto result = operation(run);
        run.log.playTo(ui);
        return result;
    }
}

} // namespace gearcap::testing
