// gearcap-cli's sizing: the options --size, --size-tolerance, --hunting, --shift-sum, --shift-split
// and --pareto, the ranges --vary gives it, and the sizing they ask for, run on the base case the
// other options built (its duty, materials and factors).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/cli_study.h"
#include "base/gear_pair.h"
#include "study/sizing_plan.h"

namespace gearcap {

struct SizingRequest {
    bool active = false; // --size was given
    SizingPlan plan;
    bool pareto = false;
    bool centreDistanceGiven = false; // --set aw=... (or a case line) fixes the centre distance
    std::string centreDistanceText;
    std::string onlyForSizing; // the first option given that only a sizing takes
};

// Each records its option; false for an argument it cannot take (the message is on stderr).
bool recordSize(SizingRequest& sizing, std::string_view argument);
bool recordSizeTolerance(SizingRequest& sizing, std::string_view argument);
bool recordHunting(SizingRequest& sizing, std::string_view argument);
bool recordShiftSum(SizingRequest& sizing, std::string_view argument);
bool recordShiftSplit(SizingRequest& sizing, std::string_view argument);
bool recordPareto(SizingRequest& sizing, std::string_view argument);
// A --vary of mn, z1, Beta or bd: a range of the sizing too (a study takes the first three).
bool isSizingRange(std::string_view argument);
bool recordSizingRange(SizingRequest& sizing, std::string_view argument);

// Runs the sizing on copies of `base` and writes its CSV, the rows sorted by mass (or by --sort);
// the exit status (0 written, 1 a failed write, 2 bad usage). `study` gives --csv, --require,
// --only-passing, --sort and --jobs; its variations must all be ranges of the sizing.
int runSizingCli(const GearPair& base, const SizingRequest& sizing, const StudyRequest& study, bool resume);

} // namespace gearcap
