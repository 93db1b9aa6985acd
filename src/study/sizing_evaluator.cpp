// Evaluation of the candidates of a sizing.
#include "study/sizing_evaluator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/number_text.h"
#include "dialog_rules/field_registry.h"
#include "study/root_search.h"
#include "study/run_row.h"

namespace gearcap {

namespace {

// The pinion shift steps by which the bending split looks for SF1 - SF2 to change its sign.
constexpr double kBendingStep = 0.1;

// b = bd d1 rounded up to whole millimetres; a product that lands a rounding above a whole number
// (1.1 * 50 = 55.000000000000007) stays on it.
double faceWidthOf(double bd, double d1) {
    return std::ceil(bd * d1 * (1 - 1e-12));
}

// The rule of a field a candidate goes through, looked up once among every table's.
const FieldRule& candidateRule(std::string_view symbol) {
    static const std::vector<std::pair<std::string_view, const FieldRule*>> rules = [] {
        std::vector<std::pair<std::string_view, const FieldRule*>> found;
        for (std::string_view each :
             {"z1", "z2", "mn", "Beta", "aw", "x1", "x2", "b", "fullPinion", "fullWheel"})
            found.emplace_back(each, findFieldRule(each));
        return found;
    }();
    for (const auto& [each, rule] : rules)
        if (each == symbol) return *rule;
    return *findFieldRule(symbol);
}

std::string windowText(ShiftWindow window) {
    return "x1 = " + fixed(window.low, 1, 4) + " to " + fixed(window.high, 1, 4);
}

} // namespace

bool applyCandidateInputs(GearPair& g, UserPort& ui, std::string_view inputs) {
    while (!inputs.empty()) {
        const std::size_t blank = inputs.find(' ');
        const std::string_view item = inputs.substr(0, blank);
        inputs = blank == std::string_view::npos ? std::string_view() : inputs.substr(blank + 1);
        const std::size_t equals = item.find('=');
        const FieldRule* rule = findFieldRule(item.substr(0, equals));
        if (!rule || equals == std::string_view::npos ||
            !rule->accept(g, ui, item.substr(equals + 1)).accepted)
            return false;
    }
    return true;
}

SizingEvaluator::SizingEvaluator(const GearPair& base, const SizingSpace& space, bool resume)
    : base_(base), space_(space), resume_(resume), geometry_{base, CapturingPort(resume), false, {}},
      shifted_(geometry_), work_(geometry_) {}

void SizingEvaluator::accept(Stage& stage, std::string_view symbol, const std::string& text) {
    if (stage.refused) return;
    stage.refused = !candidateRule(symbol).accept(stage.g, stage.port, text).accepted;
    if (!stage.inputs.empty()) stage.inputs += ' ';
    stage.inputs.append(symbol).append("=").append(text);
}

void SizingEvaluator::acceptShifts(Stage& stage, double x1, double shiftSum) {
    accept(stage, "x1", shortestReal(x1));
    // With a given centre distance the wheel takes up the rest of the shift sum itself.
    if (!stage.g.awGiven) accept(stage, "x2", shortestReal(shiftSum - x1));
}

void SizingEvaluator::prepareGeometry(const SizingCandidate& c) {
    const std::array<std::size_t, 3> key{c.module, c.teeth, c.helix};
    if (geometryKey_ == key) return;
    geometryKey_ = key;
    shiftedKnown_ = false;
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

const std::optional<std::string>& SizingEvaluator::prepareShifted() {
    if (shiftedKnown_) return shiftedStop_;
    shiftedKnown_ = true;
    shiftedStop_.reset();
    shifted_ = geometry_;
    double x1 = shiftSum_;
    if (space_.plan().split == ShiftSplit::Sliding) {
        // All on the pinion for a start: the working pressure angle and centre distance of the sum.
        Stage scratch = geometry_;
        acceptShifts(scratch, shiftSum_, shiftSum_);
        const std::optional<double> equal =
            scratch.refused ? std::nullopt : equalSlidingShift(scratch.g, scratch.port, window_);
        if (!equal)
            return shiftedStop_ = "no split of the shift sum from " + windowText(window_) +
                                  " gives equal specific sliding at the tips";
        x1 = *equal;
    }
    acceptShifts(shifted_, x1, shiftSum_);
    return shiftedStop_;
}

VariantRow SizingEvaluator::finish(std::uint64_t index, const std::string& b) {
    accept(work_, "b", b);
    // Solid blanks for the new diameters: the base's bodies fit its own size only, and the masses
    // of blanks compare proposals alike.
    accept(work_, "fullPinion", "1");
    accept(work_, "fullWheel", "1");
    const RunOutcome outcome = work_.refused ? RunOutcome::Incomplete : runCalculation(work_.g, work_.port);
    const GearPair& g = work_.g;
    VariantRow row = runRow(index, g, work_.port, work_.refused, outcome);
    row.sized = {false, g.b, g.x[1], g.x[2], g.z[2] / g.z[1], std::move(work_.inputs)};
    return row;
}

VariantRow SizingEvaluator::stopped(std::uint64_t index, std::string message) const {
    VariantRow row;
    row.index = index;
    row.state = VariantState::Stopped;
    row.message = std::move(message);
    const GearPair& g = geometry_.g;
    row.sized = {false, 0, 0, 0, g.z[2] / g.z[1], geometry_.inputs};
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
    const std::string b = shortestReal(faceWidthOf(space_.widthRatio(c), geometry_.g.d[1]));
    if (fate_ == Fate::Refused) {
        work_ = geometry_;
        return finish(index, b);
    }
    if (space_.plan().split == ShiftSplit::Bending) return balancedBending(index, b);
    if (const std::optional<std::string>& stop = prepareShifted()) return stopped(index, *stop);
    work_ = shifted_;
    return finish(index, b);
}

// SF1 = SF2 by a search over the pinion shift: outward from the equal split in steps until the
// difference changes its sign, then regula falsi inside that bracket. The row is that of the
// candidate nearest to balance.
VariantRow SizingEvaluator::balancedBending(std::uint64_t index, const std::string& b) {
    VariantRow best;
    double fBest = std::numeric_limits<double>::infinity();
    bool failed = false;
    // (SF1 - SF2) / (SF1 + SF2) of the candidate at x1; a run that stops ends the search with its row.
    const auto balance = [&](double x1) {
        if (failed) return 0.0;
        work_ = geometry_;
        acceptShifts(work_, x1, shiftSum_);
        VariantRow row = finish(index, b);
        const double SF1 = work_.g.SF[1];
        const double SF2 = work_.g.SF[2];
        if (row.state != VariantState::Valid || !(SF1 > 0 && SF2 > 0)) {
            failed = true;
            best = std::move(row);
            return 0.0;
        }
        const double f = (SF1 - SF2) / (SF1 + SF2);
        if (std::abs(f) < fBest) {
            fBest = std::abs(f);
            best = std::move(row);
        }
        return f;
    };
    double x = std::clamp(shiftSum_ / 2, window_.low, window_.high);
    double fx = balance(x);
    // SF1 grows with the pinion's shift.
    const double step = fx < 0 ? kBendingStep : -kBendingStep;
    Bracket bracket;
    while (!failed) {
        const double end = step > 0 ? window_.high : window_.low;
        if (x == end)
            return stopped(index,
                           "no split of the shift sum from " + windowText(window_) + " gives SF1 = SF2");
        const double next = step > 0 ? std::min(x + step, end) : std::max(x + step, end);
        const double fNext = balance(next);
        if (fNext == 0 || (fNext < 0) != (fx < 0)) {
            bracket = step > 0 ? Bracket{x, fx, next, fNext} : Bracket{next, fNext, x, fx};
            break;
        }
        x = next;
        fx = fNext;
    }
    if (!failed) bracketedRoot(balance, bracket, 1e-14, kBendingBalance / 4);
    if (failed) return best;
    // Half the relative difference is (SF1 - SF2) / (SF1 + SF2): a jump leaves it large.
    if (fBest > kBendingBalance / 2)
        return stopped(index, "SF1 and SF2 jump past each other at x1 = " + fixed(best.sized.x1, 1, 6) +
                                  ": no split of the shift sum makes them equal");
    return best;
}

} // namespace gearcap
