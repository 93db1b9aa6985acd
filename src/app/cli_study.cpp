// gearcap-cli's variant studies: the options, the progress bar on a terminal and the CSV output,
// written as the rows come into a temporary file that takes the place of the earlier file when
// complete; SIGINT and SIGTERM stop the study with the rows done.
#include "app/cli_study.h"

#include <signal.h>

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "base/replacing_file.h"
#include "study/progress_text.h"
#include "study/sizing_filter.h"
#include "study/study_csv.h"
#include "study/study_execution.h"
#include "study/variant_evaluator.h"

namespace gearcap {

namespace {

constexpr int kWritten = 0;
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr int kMaxJobs = 1024;
// How often the rows are handed over between looks at the signals and the progress line.
constexpr auto kLook = std::chrono::milliseconds(200);

// Returns false so that a record function can report and fail in one return statement.
bool refuse(std::string_view option, std::string_view error) {
    std::cerr << "gearcap-cli: " << option << ' ' << error << '\n';
    return false;
}

// The signal that asked the study to stop, 0 before any: a signal handler can only set a flag.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void rememberStop(int signal) {
    if (stopSignal == 0) stopSignal = signal;
}

// SIGINT and SIGTERM set stopSignal while the study runs; the earlier handlers return afterwards.
class StopSignals {
  public:
    StopSignals() {
        stopSignal = 0;
        struct sigaction action {};
        action.sa_handler = rememberStop;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGINT, &action, &earlierInt_);
        sigaction(SIGTERM, &action, &earlierTerm_);
    }
    ~StopSignals() {
        sigaction(SIGINT, &earlierInt_, nullptr);
        sigaction(SIGTERM, &earlierTerm_, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    static int received() { return stopSignal; }
    // The shell's status of a program a signal ended: 130 for SIGINT, 143 for SIGTERM.
    static int status() { return 128 + stopSignal; }

  private:
    struct sigaction earlierInt_ {};
    struct sigaction earlierTerm_ {};
};

bool writeToStdout(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The CSV's destination: stdout, or a file replaced only once complete.
class CsvDestination {
  public:
    explicit CsvDestination(const std::string& path) : path_(path) {
        if (path != "-") file_.emplace(path);
    }
    bool toStdout() const { return !file_; }
    bool ok() const { return !file_ || file_->good(); }
    bool write(std::string_view bytes) { return file_ ? file_->write(bytes) : writeToStdout(bytes); }
    bool commit() { return !file_ || file_->commit(); }
    void discard() {
        if (file_) file_->discard();
    }
    // Where a sort of more rows than memory holds puts its temporary files: beside the CSV file,
    // which needs that room in the end anyway.
    std::filesystem::path sortFolder() const {
        if (!file_) return std::filesystem::temp_directory_path();
        const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
        return folder.empty() ? "." : folder;
    }
    void reportFailure(const std::string& reason) const {
        if (file_)
            std::cerr << "gearcap-cli: cannot write the CSV file \"" << path_ << "\": " << reason << '\n';
        else
            std::cerr << "gearcap-cli: cannot write the CSV table to stdout: " << reason << '\n';
    }
    std::string reason() const {
        if (!file_) return std::strerror(errno);
        return file_->failure() ? file_->failure()->reason : std::string("unknown");
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::optional<ReplacingFile> file_;
};

void showProgress(const StudyExecution& execution, double seconds) {
    std::cerr << '\r' << progressLine(execution.finished(), execution.total(), seconds, 30) << "\033[K"
              << std::flush;
}

void printSummary(const StudySummary& summary, bool required) {
    std::cerr << "[study: " << summary.variants() << " variants, " << summary.byState[0] << " valid, "
              << summary.byState[1] << " stopped, " << summary.byState[2] << " refused";
    if (required) std::cerr << ", " << summary.passing << " meet the requirements";
    std::cerr << "]\n";
}

void printSizingSummary(const SizingFilter& filter, bool pareto) {
    const StudySummary& summary = filter.summary();
    std::cerr << "[sizing: " << summary.variants() + filter.leftOut() << " candidates, " << filter.leftOut()
              << " left out by their shift sum, " << summary.byState[0] << " valid, " << summary.byState[1]
              << " stopped, " << summary.byState[2] << " refused, " << summary.passing
              << " meet the requirements";
    if (pareto) std::cerr << ", " << filter.frontSize() << " on the Pareto front";
    std::cerr << "]\n";
}

// Hands the rows over until the study ends or a signal stops it.
void runToTheEnd(StudyExecution& execution) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const bool progress = isatty(STDERR_FILENO);
    while (!execution.deliverFor(kLook)) {
        if (StopSignals::received() && !execution.cancelled()) execution.cancel();
        if (progress) showProgress(execution, std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (progress) {
        showProgress(execution, std::chrono::duration<double>(Clock::now() - start).count());
        std::cerr << '\n';
    }
}

// The end of a study that a signal stopped: the rows done in place with --keep-partial (or on
// stdout), else the earlier file as it was. `finish` writes what the sink still holds.
template <class Finish>
int endStopped(const StudyExecution& execution, CsvDestination& destination, bool keepPartial,
               Finish finish) {
    std::cerr << "gearcap-cli: stopped by " << (StopSignals::received() == SIGINT ? "SIGINT" : "SIGTERM")
              << " after " << execution.delivered() << " of " << execution.total() << " variants";
    const bool kept = (keepPartial || destination.toStdout()) && finish() && destination.commit();
    if (destination.toStdout())
        std::cerr << '\n';
    else if (kept)
        std::cerr << "; their rows are in \"" << destination.path() << "\"\n";
    else
        std::cerr << "; \"" << destination.path() << "\" is left as it was\n";
    if (!kept) destination.discard();
    return StopSignals::status();
}

} // namespace

// Each accepted --vary is added behind the earlier ones, so the plan keeps the order of the
// command line. A refused one leaves the plan unchanged.
bool recordVary(StudyRequest& study, std::string_view argument) {
    auto parsed = parseVariation(argument);
    if (auto* error = std::get_if<std::string>(&parsed)) return refuse("--vary", *error);
    study.plan.variations.push_back(std::move(std::get<Variation>(parsed)));
    return true;
}

bool recordCsv(StudyRequest& study, std::string_view argument) {
    if (argument.empty()) return refuse("--csv", "needs a file name, or - for stdout");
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
    // The assignment yields true, which is also the answer that the option was accepted.
    return study.onlyPassing = true;
}

bool recordSort(StudyRequest& study, std::string_view argument) {
    // A leading minus asks for descending order and is not part of the name: "-X" sorts by X
    // descending. A lone "-" leaves an empty name and is refused. Whether the column exists is
    // checked in runStudyCli.
    study.sortDescending = argument.starts_with('-');
    study.sortColumn = argument.substr(study.sortDescending ? 1 : 0);
    if (study.sortColumn.empty()) return refuse("--sort", "needs a column name");
    return true;
}

bool recordTop(StudyRequest& study, std::string_view argument) {
    std::uint64_t top = 0;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), top);
    if (error != std::errc() || end != argument.data() + argument.size() || top < 1)
        return refuse("--top", "takes a whole number from 1 on");
    study.top = top;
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
    // from_chars stops at the first character that does not fit, so the end is compared too: "8x"
    // is refused although 8 was read. "0" and "1025" fail the range, and an empty argument or an
    // overflowing number sets the error.
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), jobs);
    if (error != std::errc() || end != argument.data() + argument.size() || jobs < 1 || jobs > kMaxJobs)
        return refuse("--jobs", "takes a whole number from 1 to " + std::to_string(kMaxJobs));
    study.jobs = jobs;
    return true;
}

bool recordKeepPartial(StudyRequest& study, std::string_view) {
    return study.keepPartial = true;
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
    // What --require leaves unnamed is required as the design file requires it.
    const Requirement requirement =
        study.requirement.given ? withDesignMinimums(study.requirement, base) : study.requirement;
    const StudyLayout layout(study.plan, requirement);
    const StudyVariants variants(base, study.plan);
    return writeStudyTable(layout, variants, sliceRange(*total, study.sliced ? study.slice : Slice{}), study,
                           false, resume);
}

int writeStudyTable(const StudyLayout& layout, const VariantSource& source, VariantRange range,
                    const StudyRequest& study, bool pareto, bool resume) {
    if (study.top && study.sortColumn.empty() && !layout.sizing()) {
        refuse("--top", "needs --sort: the first rows in which order?");
        return kBadUsage;
    }
    CsvOptions options;
    // Only the first part has the header, so that the parts concatenate into the whole.
    options.header = !study.sliced || study.slice.part == 1;
    options.onlyPassing = study.onlyPassing;
    options.top = study.top;
    // A sizing's lightest candidates come first unless --sort says otherwise.
    const std::string sortColumn = study.sortColumn.empty() && layout.sizing() ? "mass" : study.sortColumn;
    if (!sortColumn.empty()) {
        const std::optional<std::size_t> column = layout.columnIndex(sortColumn);
        if (!column) {
            refuse("--sort", "names no column: \"" + sortColumn + "\"");
            return kBadUsage;
        }
        options.sortBy.emplace(*column, study.sortDescending);
    }

    // Installed before the CSV's temporary file appears: a signal from then on stops the study.
    const StopSignals signals;
    CsvDestination destination(study.csvPath);
    if (!destination.ok()) {
        destination.reportFailure(destination.reason());
        return kFailed;
    }
    options.sortFolder = destination.sortFolder();
    if (layout.sizing()) options.sortRunBytes = kSizingSortBytes;
    CsvStudySink csv(layout, options, [&](std::string_view bytes) { return destination.write(bytes); });
    std::optional<SizingFilter> filter;
    if (layout.sizing()) filter.emplace(layout, pareto, csv);
    RowSink& sink = filter ? static_cast<RowSink&>(*filter) : csv;
    const auto finish = [&](const std::function<bool()>& stop) {
        return (!filter || filter->finish()) && csv.finish(stop);
    };
    StudyThreads threads(study.jobs > 0 ? study.jobs : machineThreads());
    StudyExecution execution(source, range, resume, threads, sink);
    runToTheEnd(execution);
    if (!execution.refused() && StopSignals::received()) {
        // A further signal cuts a long sort short; the rows written are then the first of the table.
        const int first = StopSignals::received();
        return endStopped(execution, destination, study.keepPartial,
                          [&] { return finish([first] { return StopSignals::received() != first; }); });
    }
    const bool finished = !execution.refused() && finish([] { return StopSignals::received() != 0; });
    if (StopSignals::received())
        return endStopped(execution, destination, study.keepPartial, [finished] { return finished; });
    if (!finished || !destination.commit()) {
        const std::string sortError = csv.sortError();
        destination.reportFailure(sortError.empty() ? destination.reason() : sortError);
        destination.discard();
        return kFailed;
    }
    if (filter)
        printSizingSummary(*filter, pareto);
    else
        printSummary(csv.summary(), study.requirement.given);
    return kWritten;
}

} // namespace gearcap
