// The benchmarks' main: Google Benchmark's output in the format --benchmark_format chooses, with
// the ratio of every benchmark "NAME/Scan/ARG" to its "NAME/Fast/ARG" as the counter "scan/fast" of
// the fast form's runs. A scan runs right before its fast form, and repetition i of the one is paired
// with repetition i of the other, so that the ratio of each pair sees the same state of the machine;
// the median of the pairs' ratios is the ratio reported, on the median row and in a closing table.
// Without --benchmark_repetitions each benchmark runs five times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kRatio = "scan/fast";

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Forwards every report to the display reporter of the command line's format, with the ratio of
// each fast form's repetitions to the scan's repetitions of the same index.
class RatioReporter : public benchmark::BenchmarkReporter {
  public:
    // CSV wants the same counters in every row: its rows go without the ratio.
    explicit RatioReporter(benchmark::BenchmarkReporter* display)
        : display_(display), console_(dynamic_cast<benchmark::ConsoleReporter*>(display) != nullptr),
          counters_(console_ || dynamic_cast<benchmark::JSONReporter*>(display) != nullptr) {}

    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }

    // The repetitions of a benchmark and its aggregates come in separate reports.
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> reported = runs;
        for (Run& run : reported) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && ratios_.count(name))
                addRatio(run, median(ratios_[name]));
            if (run.run_type != Run::RT_Iteration || run.iterations <= 0) continue;
            const double time = run.GetAdjustedRealTime();
            times_[name].push_back(time);
            if (scanName(name) == name) continue;
            const auto scan = times_.find(scanName(name));
            const auto index = static_cast<std::size_t>(std::max<std::int64_t>(run.repetition_index, 0));
            if (scan == times_.end() || index >= scan->second.size() || time <= 0) continue;
            ratios_[name].push_back(scan->second[index] / time);
            addRatio(run, ratios_[name].back());
        }
        display_->ReportRuns(reported);
    }

    // The closing table goes to the console's stdout; with another format to stderr, so that stdout
    // stays JSON or CSV.
    void Finalize() override {
        display_->Finalize();
        std::FILE* out = console_ ? stdout : stderr;
        for (const auto& [name, ratios] : ratios_)
            std::fprintf(out, "%-28s scan/fast = %.0f (median of %zu pairs)\n", scanName(name).c_str(),
                         median(ratios), ratios.size());
    }

  private:
    // "NAME/Scan/ARG" of "NAME/Fast/ARG"; the name itself otherwise.
    static std::string scanName(std::string name) {
        const auto at = name.find("/Fast");
        if (at != std::string::npos) name.replace(at, 5, "/Scan");
        return name;
    }

    void addRatio(Run& run, double ratio) const {
        if (counters_) run.counters[kRatio] = ratio;
    }

    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    bool console_;
    bool counters_;
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, std::vector<double>> ratios_; // of the fast forms' names
};

// The arguments with --benchmark_repetitions=5 added when none is given.
std::vector<char*> withRepetitions(int argc, char** argv) {
    static char fiveRepetitions[] = "--benchmark_repetitions=5";
    std::vector<char*> arguments(argv, argv + argc);
    const bool given = std::any_of(arguments.begin(), arguments.end(), [](const char* argument) {
        return std::string_view(argument).starts_with("--benchmark_repetitions");
    });
    if (!given) arguments.push_back(fiveRepetitions);
    arguments.push_back(nullptr);
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments = withRepetitions(argc, argv);
    int count = static_cast<int>(arguments.size()) - 1;
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    RatioReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
