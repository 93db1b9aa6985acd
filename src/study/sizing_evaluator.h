// Evaluates the candidates of a sizing one after another, each on its own copy of the base data set
// through the field rules: the teeth, the module and the helix angle, a fixed centre distance (which
// gives the shift sum), the face width b = bd d1 rounded up to whole millimetres, the shifts of the
// split and both gears as solid blanks; then the Calculation command.
// Consecutive candidates of the same geometry share it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/gear_pair.h"
#include "run/calculation_run.h"
#include "study/capturing_port.h"
#include "study/shift_split.h"
#include "study/sizing_space.h"
#include "study/variant_row.h"
#include "study/variant_source.h"

namespace gearcap {

// Applies the `case` inputs of a sized candidate's row ("SYMBOL=VALUE" items between blanks) to `g`
// through their field rules, in order; false at the first refused (its message went to `ui`).
bool applyCandidateInputs(GearPair& g, UserPort& ui, std::string_view inputs);

// The largest relative difference of SF1 and SF2 that the bending split leaves.
constexpr double kBendingBalance = 1e-7;

class SizingEvaluator : public RowEvaluator {
  public:
    // `base` and `space` must outlive the evaluator; `resume` answers the Resume/New entry question.
    SizingEvaluator(const GearPair& base, const SizingSpace& space, bool resume);
    SizingEvaluator(const GearPair&, SizingSpace&&, bool) = delete;

    VariantRow evaluate(std::uint64_t index) override;

  private:
    struct Stage {
        GearPair g;
        CapturingPort port;
        bool refused = false;
        std::string inputs; // the inputs accepted since the base
    };
    enum class Fate { Ready, Refused, LeftOut };

    static void accept(Stage& stage, std::string_view symbol, const std::string& text);
    static void acceptShifts(Stage& stage, double x1, double shiftSum);
    void prepareGeometry(const SizingCandidate& c);
    // The geometry with the shifts of the sliding or pinion-only split, once for each geometry;
    // what stops it otherwise.
    const std::optional<std::string>& prepareShifted();
    // The face width and the bodies on work_, then its run: the row of candidate `index`.
    VariantRow finish(std::uint64_t index, const std::string& b);
    VariantRow stopped(std::uint64_t index, std::string message) const;
    VariantRow balancedBending(std::uint64_t index, const std::string& b);

    const GearPair& base_;
    const SizingSpace& space_;
    const bool resume_;
    std::optional<std::array<std::size_t, 3>> geometryKey_; // module, teeth, helix of geometry_
    Stage geometry_;
    Fate fate_ = Fate::Ready;
    double shiftSum_ = 0;
    ShiftWindow window_;
    Stage shifted_;
    bool shiftedKnown_ = false;
    std::optional<std::string> shiftedStop_;
    Stage work_; // the candidate being completed and run
};

// The candidates of a sizing on a base data set.
class SizingVariants : public VariantSource {
  public:
    SizingVariants(const GearPair& base, SizingSpace space) : base_(base), space_(std::move(space)) {}
    const SizingSpace& space() const { return space_; }
    std::unique_ptr<RowEvaluator> evaluator(bool resume) const override {
        return std::make_unique<SizingEvaluator>(base_, space_, resume);
    }

  private:
    const GearPair base_;
    const SizingSpace space_;
};

} // namespace gearcap
