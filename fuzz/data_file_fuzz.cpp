// libFuzzer target of the data file reader: any bytes read into a started program, and a file that
// reads is refreshed and written again with both reports, as Load data and Save data would.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/defaults.h"
#include "files/data_file.h"
#include "files/input_report.h"
#include "files/results_report.h"
#include "files/save_load.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gearcap::GearPair g = startedProgram();
    if (!gearcap::readDataFileBytes(std::string_view(reinterpret_cast<const char*>(data), size), g)) return 0;
    gearcap::testing::RecordingPort ui;
    gearcap::refreshAfterLoad(g, ui);
    const gearcap::ReportStamp stamp{"00:00:00", "01.01.2000"};
    gearcap::dataFileBytes(g);
    gearcap::inputReportBytes(g, "fuzz", stamp);
    gearcap::resultsReportBytes(g, "fuzz", stamp);
    return 0;
}
