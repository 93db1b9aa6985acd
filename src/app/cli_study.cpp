// gearcap-cli's variant studies: the options, the progress bar on a terminal and the CSV output.
#include "app/cli_study.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

#include "study/progress_text.h"
#include "study/study_csv.h"
#include "study/study_execution.h"

namespace gearcap {

namespace {

constexpr int kWritten = 0;
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr int kMaxJobs = 1024;

bool refuse(std::string_view option, std::string_view error) {
    std::cerr << "gearcap-cli: " << option << ' ' << error << '\n';
    return false;
}

// The progress line redrawn in place on stderr until the execution ends.
void showProgress(const StudyExecution& execution) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    while (true) {
        const std::uint64_t done = execution.finished();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::cerr << '\r' << progressLine(done, execution.total(), seconds, 30) << "\033[K" << std::flush;
        if (done >= execution.total()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::cerr << '\n';
}

void printSummary(const StudyTable& table, std::size_t evaluated) {
    std::size_t counts[3] = {};
    std::size_t passing = 0;
    for (std::size_t k = 0; k < table.rowCount(); ++k) {
        ++counts[static_cast<int>(table.row(k).state)];
        passing += table.passes(k);
    }
    std::cerr << "[study: " << evaluated << " variants, " << counts[0] << " valid, " << counts[1]
              << " stopped, " << counts[2] << " refused";
    if (table.requirement().given) std::cerr << ", " << passing << " meet the requirements";
    std::cerr << "]\n";
}

bool writeTable(const StudyTable& table, const StudyRequest& study) {
    // Only the first part has the header, so that the parts concatenate into the whole.
    const bool header = !study.sliced || study.slice.part == 1;
    if (study.csvPath == "-") {
        writeCsv(table, std::cout, header);
        return static_cast<bool>(std::cout.flush());
    }
    std::ofstream out(study.csvPath, std::ios::binary);
    if (out) writeCsv(table, out, header);
    if (out.flush()) return true;
    std::cerr << "gearcap-cli: cannot write the CSV file \"" << study.csvPath << "\"\n";
    return false;
}

} // namespace

bool recordVary(StudyRequest& study, std::string_view argument) {
    auto parsed = parseVariation(argument);
    if (auto* error = std::get_if<std::string>(&parsed)) return refuse("--vary", *error);
    study.plan.variations.push_back(std::move(std::get<Variation>(parsed)));
    return true;
}

bool recordCsv(StudyRequest& study, std::string_view argument) {
    study.csvGiven = true;
    study.csvPath = argument;
    return true;
}

bool recordRequire(StudyRequest& study, std::string_view argument) {
    auto parsed = parseRequirement(argument);
    if (auto* error = std::get_if<std::string>(&parsed)) return refuse("--require", *error);
    study.requirement = std::get<Requirement>(parsed);
    return true;
}

bool recordOnlyPassing(StudyRequest& study, std::string_view) {
    return study.onlyPassing = true;
}

bool recordSort(StudyRequest& study, std::string_view argument) {
    study.sortDescending = argument.starts_with('-');
    study.sortColumn = argument.substr(study.sortDescending ? 1 : 0);
    if (study.sortColumn.empty()) return refuse("--sort", "needs a column name");
    return true;
}

bool recordSlice(StudyRequest& study, std::string_view argument) {
    auto parsed = parseSlice(argument);
    if (auto* error = std::get_if<std::string>(&parsed)) return refuse("--slice", *error);
    study.sliced = true;
    study.slice = std::get<Slice>(parsed);
    return true;
}

bool recordJobs(StudyRequest& study, std::string_view argument) {
    int jobs = 0;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), jobs);
    if (error != std::errc() || end != argument.data() + argument.size() || jobs < 1 || jobs > kMaxJobs)
        return refuse("--jobs", "takes a whole number from 1 to " + std::to_string(kMaxJobs));
    study.jobs = jobs;
    return true;
}

int runStudyCli(const GearPair& base, const StudyRequest& study, bool resume) {
    if (study.onlyPassing && !study.requirement.given) {
        refuse("--only-passing", "needs --require");
        return kBadUsage;
    }
    const auto total = variantCount(study.plan);
    if (!total) {
        refuse("--vary", "gives more than " + std::to_string(kMaxVariants) + " variants");
        return kBadUsage;
    }
    const VariantRange range = sliceRange(*total, study.sliced ? study.slice : Slice{});
    if (range.size() > kMaxRowsOfExecution) {
        std::cerr << "gearcap-cli: " << range.size()
                  << " variants in one part; --slice K/N splits the study into parts "
                  << "of at most " << kMaxRowsOfExecution << '\n';
        return kBadUsage;
    }
    // What --require leaves unnamed is required as the design file requires it.
    const Requirement requirement =
        study.requirement.given ? withDesignMinimums(study.requirement, base) : study.requirement;
    std::optional<std::size_t> sortColumn;
    if (!study.sortColumn.empty()) {
        sortColumn = StudyTable(study.plan, requirement, {}).columnIndex(study.sortColumn);
        if (!sortColumn) {
            refuse("--sort", "names no column: \"" + study.sortColumn + "\"");
            return kBadUsage;
        }
    }

    StudyThreads threads(study.jobs > 0 ? study.jobs : machineThreads());
    StudyExecution execution(base, study.plan, range, resume, threads);
    if (isatty(STDERR_FILENO)) showProgress(execution);
    StudyTable table(study.plan, requirement, execution.rows());
    printSummary(table, table.rowCount());
    if (sortColumn) table.sortBy(*sortColumn, study.sortDescending);
    if (study.onlyPassing) table.keepPassing();
    return writeTable(table, study) ? kWritten : kFailed;
}

} // namespace gearcap
