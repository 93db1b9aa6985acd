// libFuzzer target of the data file reader: any bytes read into a started program. A file that reads
// is written again stably, then loaded and calculated as Load data and the Calculation command do.
// A valid run must give positive, finite stresses and positive safety factors, and no message,
// validity text or report of the run may show "inf" or "nan".
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "dialog_rules/spectrum_dialog_rules.h"
#include "files/data_file.h"
#include "files/input_report.h"
#include "files/results_report.h"
#include "files/save_load.h"
#include "presentation/field_listing.h"
#include "presentation/validity_texts.h"
#include "run/calculation_run.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace {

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

void expect(bool holds) {
    if (!holds) __builtin_trap();
}

// A file that reads is written again; that file reads back into a started program and is written
// again with the same bytes.
void expectStableRewrite(const GearPair& g) {
    const std::string first = gearcap::dataFileBytes(g);
    GearPair again = startedProgram();
    expect(gearcap::readDataFileBytes(first, again) && gearcap::dataFileBytes(again) == first);
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "inf", "nan" (any case) as a word of their own, as printf and std::to_chars write them.
bool showsNoNumber(std::string_view text) {
    for (std::size_t at = 0; at + 3 <= text.size(); ++at) {
        if (at > 0 && isLetter(text[at - 1])) continue;
        if (at + 3 < text.size() && isLetter(text[at + 3])) continue;
        std::string word(text.substr(at, 3));
        for (char& c : word)
            c = static_cast<char>(c | 0x20);
        if (word == "inf" || word == "nan") return true;
    }
    return false;
}

void expectNumbersShown(const gearcap::testing::RecordingPort& ui) {
    for (const std::string& text : ui.messageTexts())
        expect(!showsNoNumber(text));
    for (const std::string& text : ui.questions)
        expect(!showsNoNumber(text));
}

// The results of a valid run: stresses finite and above 0, safety factors above 0 (an infinite one
// is no failure), every value of the result columns finite, texts and reports without inf or nan.
void expectSoundResults(GearPair& g) {
    for (int gear : {1, 2}) {
        for (double stress : {g.SigmaH0[gear], g.SigmaH[gear], g.SigmaHP[gear], g.SigmaF0[gear],
                              g.SigmaF[gear], g.SigmaFP[gear]})
            expect(std::isfinite(stress) && stress > 0);
        expect(g.SH[gear] > 0 && g.SF[gear] > 0);
    }
    std::ostringstream columns;
    expect(gearcap::listResultColumns(g, columns).empty());
    for (const std::string& text : gearcap::validityTexts(g))
        expect(!showsNoNumber(text));
    const gearcap::ReportStamp stamp{"00:00:00", "01.01.2000"};
    expect(!showsNoNumber(gearcap::inputReportBytes(g, "fuzz", stamp)));
    expect(!showsNoNumber(gearcap::resultsReportBytes(g, "fuzz", stamp)));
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
    expectNumbersShown(ui);
    if (outcome == gearcap::RunOutcome::Results && g.calculationValid) expectSoundResults(g);
    return 0;
}
