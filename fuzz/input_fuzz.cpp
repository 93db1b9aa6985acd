// libFuzzer target of the inputs of gearcap-cli: any bytes read as a spectrum table (when they are
// one) or as a case, entered into a started program through the dialogs' rules as --spectrum and
// --case enter them, then calculated. Its run must be sound (sound_run.h), and the case printed of a
// data set must read back through the rules without a refused line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dialog_rules/case_form.h"
#include "dialog_rules/field_registry.h"
#include "dialog_rules/spectrum_table.h"
#include "run/calculation_run.h"
#include "run/defaults.h"
#include "sound_run.h"
#include "support/recording_port.h"

namespace {

using fuzzing::expect;
using gearcap::CaseLine;
using gearcap::GearPair;

// The lines entered as gearcap-cli enters them, up to the first one refused.
void enter(GearPair& g, gearcap::UserPort& ui, const std::vector<CaseLine>& lines) {
    for (const CaseLine& line : lines) {
        const gearcap::FieldRule* rule = gearcap::findFieldRule(line.symbol);
        if (!rule || !gearcap::enterField(*rule, g, ui, line.value).accepted) return;
    }
}

std::vector<CaseLine> inputLines(std::string_view text, const GearPair& g) {
    std::string reason;
    if (const auto table = gearcap::readSpectrumTable(text, reason))
        return gearcap::spectrumTableLines(*table, g, reason).value_or(std::vector<CaseLine>{});
    return gearcap::parseCase(text, reason).value_or(std::vector<CaseLine>{});
}

// The case of the data set reads back through the rules, line by line.
void expectCaseReadsBack(const GearPair& g) {
    gearcap::testing::RecordingPort ui;
    GearPair replay;
    gearcap::programStart(replay, ui);
    std::string reason;
    const auto lines = gearcap::parseCase(gearcap::caseText(g), reason);
    expect(lines.has_value());
    for (const CaseLine& line : *lines) {
        const gearcap::FieldRule* rule = gearcap::findFieldRule(line.symbol);
        expect(rule && gearcap::enterField(*rule, replay, ui, line.value).accepted);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gearcap::testing::RecordingPort ui;
    ui.answers = {true, true, true, true}; // "Resume" at the rim checks, to go on into the run
    GearPair g;
    gearcap::programStart(g, ui);
    enter(g, ui, inputLines(std::string_view(reinterpret_cast<const char*>(data), size), g));
    expectCaseReadsBack(g);
    const gearcap::RunOutcome outcome = gearcap::runCalculation(g, ui);
    fuzzing::expectNumbersShown(ui);
    if (outcome == gearcap::RunOutcome::Results && g.calculationValid) fuzzing::expectSoundResults(g);
    return 0;
}
