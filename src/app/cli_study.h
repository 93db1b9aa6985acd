// gearcap-cli's variant studies: the options --vary, --csv, --require, --only-passing, --sort,
// --top, --slice, --jobs and --keep-partial, and the study they ask for, run on the base case the
// other options built.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/gear_pair.h"
#include "study/requirement.h"
#include "study/study_layout.h"
#include "study/study_plan.h"
#include "study/variant_slice.h"
#include "study/variant_source.h"

namespace gearcap {

struct StudyRequest {
    StudyPlan plan;
    bool csvGiven = false;
    std::string csvPath = "-"; // "-" for stdout
    Requirement requirement;
    bool onlyPassing = false;
    std::string sortColumn; // empty: variant order
    bool sortDescending = false;
    std::optional<std::uint64_t> top; // with --sort: only the first so many rows
    bool sliced = false;
    Slice slice;
    int jobs = 0;             // 0: every thread of the machine
    bool keepPartial = false; // an interrupted study leaves the rows done in the CSV file

    // A study was asked for (--vary or --csv).
    bool active() const { return !plan.variations.empty() || csvGiven; }
};

// Each records its option; false for an argument it cannot take (the message is on stderr).
bool recordVary(StudyRequest& study, std::string_view argument);
bool recordCsv(StudyRequest& study, std::string_view argument);
bool recordRequire(StudyRequest& study, std::string_view argument);
bool recordOnlyPassing(StudyRequest& study, std::string_view argument);
bool recordSort(StudyRequest& study, std::string_view argument);
bool recordSlice(StudyRequest& study, std::string_view argument);
bool recordJobs(StudyRequest& study, std::string_view argument);
bool recordTop(StudyRequest& study, std::string_view argument);
bool recordKeepPartial(StudyRequest& study, std::string_view argument);

// Runs the study on copies of `base` and writes its CSV as the rows come; the exit status (0
// written, 1 a failed write, 2 bad usage, 130 and 143 stopped by SIGINT and SIGTERM). `resume`
// answers the Resume/New entry question of every variant.
int runStudyCli(const GearPair& base, const StudyRequest& study, bool resume);

// Writes the rows `source` evaluates over `range` as the table of `layout` into the CSV of `study`
// (--csv, --only-passing, --sort, --top, --jobs, --keep-partial); a sizing's rows sorted by mass
// unless --sort says otherwise, through its filter (the front alone with `pareto`). The exit status.
int writeStudyTable(const StudyLayout& layout, const VariantSource& source, VariantRange range,
                    const StudyRequest& study, bool pareto, bool resume);

} // namespace gearcap
