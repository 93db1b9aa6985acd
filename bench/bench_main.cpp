// The benchmarks' main: Google Benchmark's console output, then for every benchmark "NAME/Scan/ARG"
// that has a "NAME/Fast/ARG" the ratio of their times.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [name, scanTime] : times_) {
            const auto at = name.find("/Scan");
            if (at == std::string::npos) continue;
            std::string fastName = name;
            fastName.replace(at, 5, "/Fast");
            const auto fast = times_.find(fastName);
            if (fast == times_.end() || fast->second <= 0) continue;
            std::printf("%-40s scan/fast = %.0f\n", name.c_str(), scanTime / fast->second);
        }
    }

  private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
