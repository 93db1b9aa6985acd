// Evaluates the candidates of a sizing one after another, each on its own copy of the base data set:
// the module, the teeth and the helix angle through their fields, then the centre distance (a fixed
// one gives the shift sum), the face width b = bd d1 rounded up to whole millimetres, the split of
// the shift sum, the bodies, and the Calculation command. Consecutive candidates of the same
// geometry share it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/gear_pair.h"
#include "run/calculation_run.h"
#include "study/capturing_port.h"
#include "study/shift_split.h"
#include "study/sizing_space.h"
#include "study/variant_row.h"

namespace gearcap {

// What a sizing keeps of a candidate beyond the study's row.
struct SizingRow {
    VariantRow row;       // the candidate's number as the variant number
    bool leftOut = false; // its shift sum lies outside the limits: no row in the table
    double b = 0;         // the face width run, mm
    double x1 = 0;
    double x2 = 0;
    double u = 0; // z2 / z1
};

// The largest relative difference of SF1 and SF2 that the bending split leaves.
constexpr double kBendingBalance = 1e-7;

class SizingEvaluator {
  public:
    // `base` and `space` must outlive the evaluator; `resume` answers the Resume/New entry question.
    SizingEvaluator(const GearPair& base, const SizingSpace& space, bool resume);
    SizingEvaluator(const GearPair&, SizingSpace&&, bool) = delete;

    SizingRow evaluate(std::uint64_t index);
    // The data set of the candidate evaluated last as it went into its run, for the case that
    // reproduces it; the base data set with the candidate's inputs while none has run.
    const GearPair& candidateInputs() const { return inputs_.g; }

  private:
    struct Stage {
        GearPair g;
        CapturingPort port;
        bool refused = false;
    };
    enum class Fate { Ready, Refused, LeftOut };

    void prepareGeometry(const SizingCandidate& c);
    void accept(Stage& stage, std::string_view symbol, std::string_view text) const;
    // The shifts x1, shift sum - x1 and the bodies on a copy of the width stage, into inputs_.
    void complete(double x1);
    // Runs inputs_ and makes the row of candidate `index`.
    SizingRow run(std::uint64_t index);
    SizingRow stopped(std::uint64_t index, std::string message) const;
    SizingRow balancedBending(std::uint64_t index);

    const GearPair& base_;
    const SizingSpace& space_;
    const bool resume_;
    std::optional<std::array<std::size_t, 3>> geometryKey_; // module, teeth, helix of geometry_
    Stage geometry_;
    Fate fate_ = Fate::Ready;
    double shiftSum_ = 0;
    ShiftWindow window_;
    std::optional<double> slidingShift_; // of geometry_, computed when asked for
    bool slidingKnown_ = false;
    Stage width_;  // geometry_ with the face width
    Stage inputs_; // the candidate before its run
    Stage run_;
    CapturingPort scratchPort_;
};

} // namespace gearcap
