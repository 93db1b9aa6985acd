// gearcap_count CASE RUNS: runs the Calculation command RUNS times on copies of a benchmark case
// ("defaults" or "haibach20"), for tools/count-instructions to count under callgrind. Prints the
// outcome of the last run; exit status 1 when a run gives no results.
#include <cstdlib>
#include <iostream>

#include "calculation_cases.h"
#include "run/calculation_run.h"
#include "silent_port.h"

int main(int argc, char** argv) {
    gearcap::bench::SilentPort ui;
    gearcap::GearPair start;
    const int runs = argc == 3 ? std::atoi(argv[2]) : 0;
    if (runs < 1 || !gearcap::bench::calculationCase(argv[1], ui, start)) {
        std::cerr << "usage: gearcap_count defaults|haibach20 RUNS\n";
        return 2;
    }
    bool valid = true;
    for (int run = 0; run < runs; ++run) {
        gearcap::GearPair g = start;
        const bool results = gearcap::runCalculation(g, ui) == gearcap::RunOutcome::Results;
        valid = valid && results && g.calculationValid;
    }
    std::cout << (valid ? "results\n" : "no results\n");
    return valid ? 0 : 1;
}
