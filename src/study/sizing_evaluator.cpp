// Evaluation of the candidates of a sizing.
#include "study/sizing_evaluator.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "dialog_rules/field_registry.h"
#include "study/root_search.h"
#include "study/run_row.h"

namespace gearcap {

namespace {

// The pinion shift steps by which the bending split looks for SF1 - SF2 to change its sign.
constexpr double kBendingStep = 0.1;

// b = bd d1 rounded up to whole millimetres; a product that lands a rounding above a whole number
// (0.7 * 60 = 42.000000000000007) stays on it.
double faceWidthOf(double bd, double d1) {
    return std::ceil(bd * d1 * (1 - 1e-12));
}

std::string windowText(ShiftWindow window) {
    return "x1 = " + fixed(window.low, 1, 4) + " to " + fixed(window.high, 1, 4);
}

} // namespace

SizingEvaluator::SizingEvaluator(const GearPair& base, const SizingSpace& space, bool resume)
    : base_(base), space_(space), resume_(resume), geometry_{base, CapturingPort(resume), false, {}},
      width_(geometry_), inputs_(geometry_), run_(geometry_) {}

void SizingEvaluator::accept(Stage& stage, std::string_view symbol, const std::string& text) {
    if (stage.refused) return;
    stage.refused = !findFieldRule(symbol)->accept(stage.g, stage.port, text).accepted;
    if (!stage.inputs.empty()) stage.inputs += ' ';
    stage.inputs.append(symbol).append("=").append(text);
}

void SizingEvaluator::prepareGeometry(const SizingCandidate& c) {
    const std::array<std::size_t, 3> key{c.module, c.teeth, c.helix};
    if (geometryKey_ == key) return;
    geometryKey_ = key;
    slidingKnown_ = false;
    geometry_ = {base_, CapturingPort(resume_), false, {}};
    const TeethPair& teeth = space_.teethOf(c);
    accept(geometry_, "z1", std::to_string(teeth.z1));
    accept(geometry_, "z2", std::to_string(teeth.z2));
    accept(geometry_, "mn", space_.moduleText(c));
    accept(geometry_, "Beta", space_.helixText(c));
    fate_ = geometry_.refused ? Fate::Refused : Fate::Ready;
    if (fate_ != Fate::Ready) return;
    shiftSum_ = space_.plan().shiftSum;
    if (const std::optional<double>& aw = space_.plan().centreDistance) {
        // A centre distance the pair cannot reach is no candidate, as is a shift sum beyond its limits.
        accept(geometry_, "aw", shortestReal(*aw));
        shiftSum_ = geometry_.g.xs;
        if (geometry_.refused || shiftSum_ < kSmallestShiftSum || shiftSum_ > kLargestShiftSum) {
            fate_ = Fate::LeftOut;
            return;
        }
    }
    const std::optional<ShiftWindow> window = shiftWindow(geometry_.g, shiftSum_);
    if (!window) {
        fate_ = Fate::LeftOut;
        return;
    }
    window_ = *window;
}

const std::optional<double>& SizingEvaluator::slidingShift() {
    if (slidingKnown_) return slidingShift_;
    slidingKnown_ = true;
    // All on the pinion for a start: the working pressure angle and centre distance of the sum.
    Stage scratch = geometry_;
    accept(scratch, "x1", shortestReal(shiftSum_));
    if (!scratch.g.awGiven) accept(scratch, "x2", "0");
    slidingShift_ = scratch.refused ? std::nullopt : equalSlidingShift(scratch.g, scratch.port, window_);
    return slidingShift_;
}

void SizingEvaluator::complete(double x1) {
    inputs_ = width_;
    accept(inputs_, "x1", shortestReal(x1));
    // With a given centre distance the wheel takes up the rest of the shift sum itself.
    if (!inputs_.g.awGiven) accept(inputs_, "x2", shortestReal(shiftSum_ - x1));
    // Solid blanks for the new diameters: the base's bodies fit its own size only, and the masses
    // of blanks compare proposals alike.
    accept(inputs_, "fullPinion", "1");
    accept(inputs_, "fullWheel", "1");
}

VariantRow SizingEvaluator::run(std::uint64_t index) {
    run_ = inputs_;
    const RunOutcome outcome = run_.refused ? RunOutcome::Incomplete : runCalculation(run_.g, run_.port);
    const GearPair& g = run_.g;
    VariantRow row = runRow(index, g, run_.port, run_.refused, outcome);
    row.sized = {false, g.b, g.x[1], g.x[2], g.z[2] / g.z[1], inputs_.inputs};
    return row;
}

VariantRow SizingEvaluator::stopped(std::uint64_t index, std::string message) const {
    VariantRow row;
    row.index = index;
    row.state = VariantState::Stopped;
    row.message = std::move(message);
    const GearPair& g = width_.g;
    row.sized = {false, g.b, 0, 0, g.z[2] / g.z[1], width_.inputs};
    return row;
}

VariantRow SizingEvaluator::evaluate(std::uint64_t index) {
    const SizingCandidate c = space_.at(index);
    prepareGeometry(c);
    if (fate_ == Fate::LeftOut) {
        VariantRow row;
        row.index = index;
        row.sized.leftOut = true;
        return row;
    }
    width_ = geometry_;
    accept(width_, "b", shortestReal(faceWidthOf(space_.widthRatio(c), width_.g.d[1])));
    if (width_.refused) {
        inputs_ = width_;
        return run(index);
    }
    switch (space_.plan().split) {
    case ShiftSplit::PinionOnly:
        complete(shiftSum_);
        return run(index);
    case ShiftSplit::Sliding:
        if (!slidingShift())
            return stopped(index, "no split of the shift sum from " + windowText(window_) +
                                      " gives equal specific sliding at the tips");
        complete(*slidingShift());
        return run(index);
    case ShiftSplit::Bending:
        return balancedBending(index);
    }
    return run(index);
}

// SF1 = SF2 by a search over the pinion shift: outward from the equal split in steps until the
// difference changes its sign, then regula falsi inside that bracket.
VariantRow SizingEvaluator::balancedBending(std::uint64_t index) {
    bool failed = false;
    // (SF1 - SF2) / (SF1 + SF2) of the candidate at x1; a run that stops ends the search there.
    const auto balance = [&](double x1) {
        if (failed) return 0.0;
        complete(x1);
        run_ = inputs_;
        const RunOutcome outcome = run_.refused ? RunOutcome::Incomplete : runCalculation(run_.g, run_.port);
        const double SF1 = run_.g.SF[1];
        const double SF2 = run_.g.SF[2];
        if (outcome != RunOutcome::Results || !run_.g.calculationValid || !(SF1 > 0 && SF2 > 0)) {
            failed = true;
            return 0.0;
        }
        return (SF1 - SF2) / (SF1 + SF2);
    };
    const auto finish = [&](double x1) {
        complete(x1);
        return run(index);
    };
    double x = std::clamp(shiftSum_ / 2, window_.low, window_.high);
    double fx = balance(x);
    if (failed) return finish(x);
    // SF1 grows with the pinion's shift.
    const double step = fx < 0 ? kBendingStep : -kBendingStep;
    Bracket bracket;
    while (true) {
        const double end = step > 0 ? window_.high : window_.low;
        if (x == end)
            return stopped(index,
                           "no split of the shift sum from " + windowText(window_) + " gives SF1 = SF2");
        const double next = step > 0 ? std::min(x + step, end) : std::max(x + step, end);
        const double fNext = balance(next);
        if (failed) return finish(next);
        if (fNext == 0 || (fNext < 0) != (fx < 0)) {
            bracket = step > 0 ? Bracket{x, fx, next, fNext} : Bracket{next, fNext, x, fx};
            break;
        }
        x = next;
        fx = fNext;
    }
    const double root = bracketedRoot(balance, bracket, 1e-14, kBendingBalance / 4);
    VariantRow row = finish(root);
    if (failed || row.state != VariantState::Valid) return row;
    const double SF1 = run_.g.SF[1];
    const double SF2 = run_.g.SF[2];
    if (std::abs(SF1 - SF2) > kBendingBalance * std::max(SF1, SF2))
        return stopped(index, "SF1 and SF2 jump past each other at x1 = " + fixed(root, 1, 6) +
                                  ": no split of the shift sum makes them equal");
    return row;
}

} // namespace gearcap
