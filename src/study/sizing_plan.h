// A sizing: from the duty of a base case to the pairs of a gear ratio that carry it. The ranges of
// the module, the pinion teeth, the helix angle and the face width ratio, how the wheel teeth follow
// the ratio, the centre distance and how the shift sum is split between the gears.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gearcap {

// How the shift sum x1 + x2 is split between pinion and wheel.
enum class ShiftSplit {
    Sliding,    // equal specific sliding at the two tips
    Bending,    // equal tooth root safety SF1 = SF2
    PinionOnly, // x1 = x1 + x2, x2 = 0
};

// "sliding", "bending", "none": the words of the command line and of the tables.
std::string_view shiftSplitName(ShiftSplit split);
std::optional<ShiftSplit> parseShiftSplit(std::string_view name);

// The limits of the shift sum of a sized pair.
constexpr double kSmallestShiftSum = -0.5;
constexpr double kLargestShiftSum = 2.0;

// The inputs a sizing varies, as texts the fields take (Beta in degrees); bd = b / d1.
struct SizingRanges {
    std::vector<std::string> mn;
    std::vector<std::string> z1;
    std::vector<std::string> Beta;
    std::vector<std::string> bd;
};

// The first choice modules of ISO 54 from 1 to 25 mm, z1 17 .. 40, Beta 0 and bd 0.5 .. 1.2 by 0.1.
SizingRanges defaultSizingRanges();

// Whether a sizing range is named by `symbol` (mn, z1, Beta, bd); its values are then `values`.
bool setSizingRange(SizingRanges& ranges, std::string_view symbol, std::vector<std::string> values);

struct SizingPlan {
    double ratio = 0;        // the gear ratio u = z2 / z1 asked for
    double tolerance = 0.02; // the largest relative deviation of z2 / z1 from `ratio`
    bool hunting = false;    // only z2 without a common factor with z1
    double shiftSum = 0;     // x1 + x2 when the centre distance is free
    // The working centre distance in mm when the housing fixes it; the shift sum follows.
    std::optional<double> centreDistance;
    ShiftSplit split = ShiftSplit::Sliding;
    SizingRanges ranges = defaultSizingRanges();
};

// What is wrong with the plan, or nothing: a ratio above 0, a tolerance from 0 below 1, a shift sum
// within its limits, a centre distance above 0, whole pinion teeth from 4 on and every range
// holding numbers (a face width ratio above 0).
std::optional<std::string> sizingPlanError(const SizingPlan& plan);

} // namespace gearcap
