// libFuzzer target of the data file reader: any bytes read into a started program. A file that reads
// is written again stably, then loaded and calculated as Load data and the Calculation command do.
// Its run must be sound (sound_run.h).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "dialog_rules/spectrum_dialog_rules.h"
#include "files/data_file.h"
#include "files/save_load.h"
#include "run/calculation_run.h"
#include "run/defaults.h"
#include "sound_run.h"
#include "support/recording_port.h"

namespace {

using fuzzing::expect;
using gearcap::GearPair;

const GearPair& startedProgram() {
    static const GearPair started = [] {
        gearcap::testing::RecordingPort ui;
        GearPair g;
        gearcap::programStart(g, ui);
        return g;
    }();
    return started;
}

// A file that reads is written again; that file reads back into a started program and is written
// again with the same bytes.
void expectStableRewrite(const GearPair& g) {
    const std::string first = gearcap::dataFileBytes(g);
    GearPair again = startedProgram();
    expect(gearcap::readDataFileBytes(first, again) && gearcap::dataFileBytes(again) == first);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GearPair g = startedProgram();
    if (!gearcap::readDataFileBytes(std::string_view(reinterpret_cast<const char*>(data), size), g)) return 0;
    expectStableRewrite(g);
    gearcap::testing::RecordingPort ui;
    ui.answers = {true, true, true, true}; // "Resume" at the rim checks, to go on into the run
    gearcap::settleLoadedData(g, ui);
    // Load data opens the spectrum dialog of a spectrum, as gearcap-cli --load does.
    if (!gearcap::loadedSpectrumCaption(g).empty()) gearcap::activateSpectrumDialog(g, ui);
    const gearcap::RunOutcome outcome = gearcap::runCalculation(g, ui);
    fuzzing::expectNumbersShown(ui);
    if (outcome == gearcap::RunOutcome::Results && g.calculationValid) fuzzing::expectSoundResults(g);
    return 0;
}
