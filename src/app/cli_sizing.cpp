// gearcap-cli's sizing: the options and the CSV table of the candidates.
#include "app/cli_sizing.h"

#include <iostream>

#include "base/number_text.h"
#include "study/sizing_evaluator.h"
#include "study/sizing_objectives.h"
#include "study/study_plan.h"
#include "study/variation.h"

namespace gearcap {

namespace {

constexpr int kBadUsage = 2;

// The result is false in every case, so a recorder can return the call directly. The error
// continues the sentence that the option begins, as in "--size takes u=RATIO".
bool refuse(std::string_view option, std::string_view error) {
    std::cerr << "gearcap-cli: " << option << ' ' << error << '\n';
    return false;
}

// A number of the command line, or nothing with the refusal on stderr.
std::optional<double> numberOf(std::string_view option, std::string_view text) {
    const std::optional<double> value = parseReal(text);
    if (!value) refuse(option, "takes a number, not \"" + std::string(text) + "\"");
    return value;
}

// Options other than --size itself that only a sizing takes.
void remember(SizingRequest& sizing, std::string_view option) {
    // The first option stays: --hunting followed by --pareto leaves "--hunting". The recorders
    // call this before they read their argument, so an option with a bad argument is noted too.
    if (sizing.onlyForSizing.empty()) sizing.onlyForSizing = option;
}

} // namespace

bool recordSize(SizingRequest& sizing, std::string_view argument) {
    if (!argument.starts_with("u="))
        return refuse("--size", "takes u=RATIO, the gear ratio z2 / z1 to size for");
    // The two characters of "u=" are cut off, so "u=3.5" is read as 3.5. The sizing becomes active
    // only once the number is read; only its form is checked here, and the plan as a whole goes
    // through sizingPlanError in runSizingCli.
    const std::optional<double> ratio = numberOf("--size", argument.substr(2));
    if (!ratio) return false;
    sizing.active = true;
    sizing.plan.ratio = *ratio;
    return true;
}

bool recordSizeTolerance(SizingRequest& sizing, std::string_view argument) {
    remember(sizing, "--size-tolerance");
    const std::optional<double> tolerance = numberOf("--size-tolerance", argument);
    if (!tolerance) return false;
    sizing.plan.tolerance = *tolerance;
    return true;
}

bool recordHunting(SizingRequest& sizing, std::string_view) {
    remember(sizing, "--hunting");
    // The assignment is also the result, so this sets the flag and returns true.
    return sizing.plan.hunting = true;
}

bool recordShiftSum(SizingRequest& sizing, std::string_view argument) {
    remember(sizing, "--shift-sum");
    const std::optional<double> sum = numberOf("--shift-sum", argument);
    if (!sum) return false;
    sizing.plan.shiftSum = *sum;
    return true;
}

bool recordShiftSplit(SizingRequest& sizing, std::string_view argument) {
    remember(sizing, "--shift-split");
    const std::optional<ShiftSplit> split = parseShiftSplit(argument);
    if (!split)
        return refuse("--shift-split",
                      "takes sliding, bending or none, not \"" + std::string(argument) + "\"");
    sizing.plan.split = *split;
    return true;
}

bool recordPareto(SizingRequest& sizing, std::string_view) {
    remember(sizing, "--pareto");
    return sizing.pareto = true;
}

bool isSizingRange(std::string_view argument) {
    // Without a "=" the whole argument is the symbol, so both "mn=2,3" from the command line and
    // the bare "mn" of a recorded variation match. Case counts.
    const std::string_view symbol = argument.substr(0, argument.find('='));
    return symbol == "mn" || symbol == "z1" || symbol == "Beta" || symbol == "bd";
}

bool recordSizingRange(SizingRequest& sizing, std::string_view argument) {
    auto parsed = parseValueList(argument);
    if (auto* error = std::get_if<std::string>(&parsed)) return refuse("--vary", *error);
    ValueList& list = std::get<ValueList>(parsed);
    // Only bd marks the command line as meant for a sizing, since a study can vary the other three
    // symbols as well.
    if (list.symbol == "bd") remember(sizing, "--vary bd=...");
    return setSizingRange(sizing.plan.ranges, list.symbol, std::move(list.values));
}

// All checks come before writeStudyTable, so a refused sizing leaves the CSV destination
// untouched. The status is that of writeStudyTable, which also returns 130 or 143 when a signal
// stops the run.
int runSizingCli(const GearPair& base, const SizingRequest& sizing, const StudyRequest& study, bool resume) {
    if (internalGearing(base)) {
        refuse("--size", "sizes external gearing only");
        return kBadUsage;
    }
    // A candidate on the front of one part may be beaten by one in another part, so joined parts
    // would not give the front of the whole.
    if (study.sliced) {
        refuse("--slice",
               "splits studies, not sizings: the front and the order of parts are not those of the whole");
        return kBadUsage;
    }
    // Only the symbols of these variations are looked at; the values the sizing uses are in
    // sizing.plan.ranges.
    for (const Variation& variation : study.plan.variations)
        if (!isSizingRange(variation.symbol)) {
            refuse("--vary", "of a sizing takes mn, z1, Beta and bd, not " + variation.symbol);
            return kBadUsage;
        }
    SizingPlan plan = sizing.plan;
    // An aw from the options takes precedence over the one in the base case. With aw=0 the second
    // branch is not reached either, so base.aw is not used even when awGiven is set.
    if (sizing.centreDistanceGiven) {
        const std::optional<double> aw = parseReal(sizing.centreDistanceText);
        if (!aw) {
            refuse("--set aw=" + sizing.centreDistanceText, "is no centre distance");
            return kBadUsage;
        }
        // aw=0 returns to the reference centre distance, as in the geometry dialog.
        if (*aw != 0) plan.centreDistance = *aw;
    } else if (base.awGiven) {
        plan.centreDistance = base.aw;
    }
    // Checked once the centre distance is in the plan and before the plan is moved into the space;
    // after that move it must not be read.
    if (const std::optional<std::string> error = sizingPlanError(plan)) {
        refuse("--size", *error);
        return kBadUsage;
    }
    const SizingSpace space(std::move(plan));
    // Has to come before space.size() is used as the end of the range.
    if (!space.countable()) {
        refuse("--size", "gives more than " + std::to_string(kMaxVariants) + " candidates");
        return kBadUsage;
    }
    const StudyLayout layout(space, sizingRequirement(study.requirement, base));
    const SizingVariants candidates(base, space);
    // The range is the whole space, as slices were refused above; for the same reason the table
    // gets its header.
    return writeStudyTable(layout, candidates, {0, space.size()}, study, sizing.pareto, resume);
}

} // namespace gearcap
