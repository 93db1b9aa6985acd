// Evaluation of the variants of a study.
#include "study/variant_evaluator.h"

#include <algorithm>

#include "run/calculation_run.h"
#include "study/run_row.h"

namespace gearcap {

// Evaluates variants by applying their values in turn to copies of the base data set and running
// the calculation on the result. Stages hold the data set after each of the outer variations, so a
// variant that shares its outer values with the one before starts from the last stage they have in
// common.
std::string_view stateText(VariantState state) {
    switch (state) {
    case VariantState::Valid:
        return "valid";
    case VariantState::Stopped:
        return "stopped";
    case VariantState::Refused:
        return "refused";
    }
    return "?";
}

bool applyVariant(GearPair& g, UserPort& ui, const StudyPlan& plan, std::uint64_t index) {
    const std::vector<std::size_t> positions = valuePositions(plan, index);
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const Variation& variation = plan.variations[k];
        if (!acceptFieldText(*variation.rule, g, ui, variation.values[positions[k]]).accepted) return false;
    }
    return true;
}

VariantEvaluator::VariantEvaluator(const GearPair& base, const StudyPlan& plan, bool resume)
    : plan_(plan), run_{base, CapturingPort(resume)} {
    const std::size_t n = plan.variations.size();
    // Stage 0 is the untouched base and is there even without variations.
    stages_.assign(std::max<std::size_t>(n, 1), Stage{base, CapturingPort(resume)});
    stagePositions_.assign(n, 0);
    positions_.assign(n, 0);
}

void VariantEvaluator::applyValue(Stage& stage, std::size_t variation, std::size_t position) const {
    // Copies of a refused stage stay refused, so no later value is applied after the first
    // refusal.
    if (stage.refused) return;
    const Variation& v = plan_.variations[variation];
    stage.refused = !acceptFieldText(*v.rule, stage.g, stage.port, v.values[position]).accepted;
}

void VariantEvaluator::prepareStages(const std::vector<std::size_t>& positions) {
    const std::size_t n = positions.size();
    std::size_t same = 1;
    // Stage k depends on the first k values. Going from positions 0,0,1 to 0,1,0 keeps stages 0
    // and 1 and rebuilds only stage 2.
    while (same < validStages_ && same < n && stagePositions_[same - 1] == positions[same - 1])
        ++same;
    for (std::size_t k = same; k < n; ++k) {
        stages_[k] = stages_[k - 1];
        applyValue(stages_[k], k - 1, positions[k - 1]);
        stagePositions_[k - 1] = positions[k - 1];
    }
    validStages_ = std::max<std::size_t>(n, 1);
}

VariantRow VariantEvaluator::evaluate(std::uint64_t index) {
    fillValuePositions(plan_, index, positions_);
    prepareStages(positions_);
    const std::size_t n = positions_.size();
    run_ = stages_[n == 0 ? 0 : n - 1];
    // The last variation changes fastest, so its value goes onto the run's own copy and the stage
    // stays usable for the next variant.
    if (n > 0) applyValue(run_, n - 1, positions_[n - 1]);
    if (run_.refused) return runRow(index, run_.g, run_.port, true, RunOutcome::Incomplete);
    const RunOutcome outcome = runCalculation(run_.g, run_.port);
    return runRow(index, run_.g, run_.port, false, outcome);
}

} // namespace gearcap
