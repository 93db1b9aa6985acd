// The plan of a sizing and its defaults.
#include "study/sizing_plan.h"

#include <cmath>

#include "base/number_text.h"

namespace gearcap {

namespace {

// Handles the inputs of a sizing: the split names to and from ShiftSplit, the default ranges, the
// replacement of one range and the check of a whole plan. Range values stay texts, which
// setSizingRange stores unchecked, so sizingPlanError has to pass before a SizingSpace parses
// them. The names stand in the order of the enumerators, whose numbers are the indices.
constexpr std::string_view kSplitNames[] = {"sliding", "bending", "none"};

std::vector<std::string> wholeNumbers(int from, int to) {
    std::vector<std::string> values;
    for (int n = from; n <= to; ++n)
        values.push_back(std::to_string(n));
    return values;
}

// The first value of `values` that is no number or fails `valid`, or nothing.
template <class Valid>
std::optional<std::string> badValue(const std::vector<std::string>& values, Valid valid) {
    for (const std::string& value : values) {
        const std::optional<double> number = parseReal(value);
        // The order of the tests matters: an empty optional must not be dereferenced, and `valid`
        // then sees finite numbers only.
        if (!number || !std::isfinite(*number) || !valid(*number)) return value;
    }
    return std::nullopt;
}

} // namespace

std::string_view shiftSplitName(ShiftSplit split) {
    return kSplitNames[static_cast<int>(split)];
}

std::optional<ShiftSplit> parseShiftSplit(std::string_view name) {
    for (int k = 0; k < 3; ++k)
        if (name == kSplitNames[k]) return static_cast<ShiftSplit>(k);
    return std::nullopt;
}

// 17 .. 40 are 24 tooth numbers, so the defaults span 15 * 24 * 1 * 8 = 2880 combinations before
// the choice of wheel teeth.
SizingRanges defaultSizingRanges() {
    // ISO 54, series I (first choice).
    return {{"1", "1.25", "1.5", "2", "2.5", "3", "4", "5", "6", "8", "10", "12", "16", "20", "25"},
            wholeNumbers(17, 40),
            {"0"},
            {"0.5", "0.6", "0.7", "0.8", "0.9", "1", "1.1", "1.2"}};
}

bool setSizingRange(SizingRanges& ranges, std::string_view symbol, std::vector<std::string> values) {
    std::vector<std::string>* range = symbol == "mn"     ? &ranges.mn
                                      : symbol == "z1"   ? &ranges.z1
                                      : symbol == "Beta" ? &ranges.Beta
                                      : symbol == "bd"   ? &ranges.bd
                                                         : nullptr;
    // An unknown symbol leaves the ranges as they were.
    if (!range) return false;
    *range = std::move(values);
    return true;
}

std::optional<std::string> sizingPlanError(const SizingPlan& plan) {
    // The comparison is negated so that NaN, which fails it, counts as an error too; the limits
    // below are tested the same way.
    if (!(plan.ratio > 0) || !std::isfinite(plan.ratio)) return "the ratio u must be a number above 0";
    if (!(plan.tolerance >= 0 && plan.tolerance < 1)) return "the tolerance must be from 0 to below 1";
    if (!(plan.shiftSum >= kSmallestShiftSum && plan.shiftSum <= kLargestShiftSum))
        return "the shift sum must be from " + shortestReal(kSmallestShiftSum) + " to " +
               shortestReal(kLargestShiftSum);
    if (plan.centreDistance && !(*plan.centreDistance > 0 && std::isfinite(*plan.centreDistance)))
        return std::string("the centre distance aw must be above 0");
    const SizingRanges& r = plan.ranges;
    // SizingSpace::at divides by the sizes of ranges, so an empty one must not reach it.
    if (r.mn.empty() || r.z1.empty() || r.Beta.empty() || r.bd.empty())
        return std::string("every range (mn, z1, Beta, bd) needs a value");
    if (auto bad = badValue(r.mn, [](double v) { return v > 0; })) return "mn=" + *bad + " is not above 0";
    // 20.5 is refused because its floor is 20; the bound of 1e6 keeps the cast to int in
    // teethPairs within range.
    if (auto bad = badValue(r.z1, [](double v) { return v >= 4 && v == std::floor(v) && v <= 1e6; }))
        return "z1=" + *bad + " is not a whole number from 4 on";
    if (auto bad = badValue(r.Beta, [](double v) { return v >= 0 && v < 90; }))
        return "Beta=" + *bad + " is not from 0 to below 90 degrees";
    if (auto bad = badValue(r.bd, [](double v) { return v > 0; })) return "bd=" + *bad + " is not above 0";
    return std::nullopt;
}

} // namespace gearcap
