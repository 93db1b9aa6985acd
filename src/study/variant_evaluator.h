// Evaluates the variants of a study one after another, each on its own copy of the base data set
// with its own user port. Consecutive variants share their outer values: the data set after those
// is kept and only the values that changed are applied again, which gives the same data set as
// applying every value to a fresh copy.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/gear_pair.h"
#include "presentation/result_columns.h"
#include "run/calculation_run.h"
#include "study/capturing_port.h"
#include "study/study_plan.h"
#include "study/variant_row.h"
#include "study/variant_source.h"

namespace gearcap {

// Applies the values of variant `index` to `g` through the field rules, in the order of the
// variations; false at the first value refused (its message went to `ui`).
bool applyVariant(GearPair& g, UserPort& ui, const StudyPlan& plan, std::uint64_t index);

class VariantEvaluator : public RowEvaluator {
  public:
    // `base` and `plan` must outlive the evaluator; `resume` answers the Resume/New entry question.
    VariantEvaluator(const GearPair& base, const StudyPlan& plan, bool resume);
    VariantEvaluator(const GearPair& base, StudyPlan&& plan, bool resume) = delete;

    VariantRow evaluate(std::uint64_t index) override;

  private:
    // The data set and what was said after the first k variations: stages_[k].
    struct Stage {
        GearPair g;
        CapturingPort port;
        bool refused = false;
    };

    // Brings stages_ 1 .. n-1 in line with `positions`, rebuilding from the first that differs.
    void prepareStages(const std::vector<std::size_t>& positions);
    void applyValue(Stage& stage, std::size_t variation, std::size_t position) const;

    const StudyPlan& plan_;
    std::vector<std::size_t> positions_; // of the variant being evaluated
    std::vector<Stage> stages_;
    std::vector<std::size_t> stagePositions_; // the values stages_ were built for
    std::size_t validStages_ = 1;             // stages_[0 .. validStages_ - 1] hold
    Stage run_;
};

// The variants of a study on a base data set.
class StudyVariants : public VariantSource {
  public:
    StudyVariants(const GearPair& base, StudyPlan plan) : base_(base), plan_(std::move(plan)) {}
    std::unique_ptr<RowEvaluator> evaluator(bool resume) const override {
        return std::make_unique<VariantEvaluator>(base_, plan_, resume);
    }

  private:
    const GearPair base_;
    const StudyPlan plan_;
};

} // namespace gearcap
