// One run of the calculation: the data set, what the run says (base/run_log.h) and the parts of the
// pair its stages share (base/pair_parts.h). Stages take the run and return their stop as a value;
// the command runs them with runStages and acts on the stop.
#pragma once

#include <utility>

#include "base/gear_pair.h"
#include "base/pair_parts.h"
#include "base/run_log.h"
#include "base/run_stop.h"
#include "base/user_port.h"

namespace gearcap {

class Run {
  public:
    explicit Run(GearPair& pair) : g(pair), parts(log) {}
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    GearPair& g;
    RunLog log; // the port of the stages
    PairParts parts;
};

// The result of a step, followed by `next`: `next` runs when the step went through, and a stop after
// which the run may go on takes `next` after its own way on.
template <class Next> StageResult andThen(Run& run, StageResult result, Next next) {
    if (!result) return next(run);
    if (result->mayGoOn()) {
        result->then = [first = std::move(result->then), next](Run& r) -> StageResult {
            return andThen(r, first ? first(r) : kGoOn, next);
        };
    }
    return result;
}

// Runs `steps` (each StageResult(Run&), capturing nothing by reference) in order while they go on.
inline StageResult inOrder(Run&) {
    return kGoOn;
}
template <class First, class... Rest> StageResult inOrder(Run& run, First first, Rest... rest) {
    return andThen(run, first(run), [rest...](Run& r) { return inOrder(r, rest...); });
}

// What a command does once its stages have returned `result`: shows what they said to `ui` in order,
// then acts on the stop: clears calculationValid, says the stop, asks its question or sends the user
// to its dialog, and goes on where the answer or the factor entered there lets it. False when the
// run stopped; the command that ran it sets calculationValid again when it went through.
bool finishRun(Run& run, UserPort& ui, StageResult result);

// Runs `stages` on `g` for a command, as finishRun acts on their result. False when they stopped:
// a dialog that computes a part of the run for what it shows leaves the calculation invalid then.
template <class Stages> bool runStages(GearPair& g, UserPort& ui, Stages&& stages) {
    Run run(g);
    return finishRun(run, ui, stages(run));
}

} // namespace gearcap
