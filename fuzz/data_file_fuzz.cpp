// libFuzzer target of the data file reader: any bytes read into a started program; a file that reads
// is written again stably, then refreshed and written with both reports, as Load data and Save data
// would.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/data_file.h"
#include "files/input_report.h"
#include "files/results_report.h"
#include "files/save_load.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace {

const gearcap::GearPair& startedProgram() {
    static const gearcap::GearPair started = [] {
        gearcap::testing::RecordingPort ui;
        gearcap::GearPair g;
        gearcap::programStart(g, ui);
        return g;
    }();
    return started;
}

// A file that reads is written again; that file reads back into a started program and is written
// again with the same bytes.
void expectStableRewrite(const gearcap::GearPair& g) {
    const std::string first = gearcap::dataFileBytes(g);
    gearcap::GearPair again = startedProgram();
    if (!gearcap::readDataFileBytes(first, again) || gearcap::dataFileBytes(again) != first) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gearcap::GearPair g = startedProgram();
    if (!gearcap::readDataFileBytes(std::string_view(reinterpret_cast<const char*>(data), size), g)) return 0;
    expectStableRewrite(g);
    gearcap::testing::RecordingPort ui;
    gearcap::refreshAfterLoad(g, ui);
    const gearcap::ReportStamp stamp{"00:00:00", "01.01.2000"};
    gearcap::dataFileBytes(g);
    gearcap::inputReportBytes(g, "fuzz", stamp);
    gearcap::resultsReportBytes(g, "fuzz", stamp);
    return 0;
}
