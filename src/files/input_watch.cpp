// Change of input measured on the data file.
#include "files/input_watch.h"

#include <string>

#include "base/message_log.h"
#include "dialog_rules/case_form.h"
#include "dialog_rules/field_registry.h"
#include "files/data_file.h"
#include "presentation/main_window_logic.h"
#include "run/defaults.h"

namespace gearcap {

// Inputs already marked changed stay so: nothing to note then.
InputWatch::InputWatch(const GearPair& g) : watching_(!g.inputChanged) {
    if (watching_) before_ = dataFileBytes(g);
}

void InputWatch::markChanges(GearPair& g) const {
    if (watching_ && dataFileBytes(g) != before_) g.inputChanged = true;
}

namespace {

// The data set as the program starts with `gearing`: the start, and the change of gearing after it.
GearPair startWith(Gearing gearing) {
    MessageLog quiet;
    GearPair start;
    programStart(start, quiet);
    ResultsView view;
    if (start.gearingType != gearing) chooseGearing(start, quiet, view, gearing);
    return start;
}

// Whether the inputs of `a` and `b` are the same as their dialogs show them: the fields of both as
// cases, each compared in its field's text, so that a value a calculation derives again in its last
// digits (the Haibach exponents of the material) is no input typed.
bool sameInputs(const GearPair& a, const GearPair& b) {
    std::vector<CaseLine> lines = caseLines(a);
    const std::vector<CaseLine> others = caseLines(b);
    lines.insert(lines.end(), others.begin(), others.end());
    for (const CaseLine& line : lines) {
        const FieldRule* rule = findFieldRule(line.symbol);
        if (!rule || rule->kind == FieldKind::Command) continue;
        if (fieldText(*rule, a) != fieldText(*rule, b)) return false;
    }
    return true;
}

} // namespace

bool mayChangeGearing(const GearPair& g, UserPort& ui, Gearing gearing) {
    if (gearing == g.gearingType) return true;
    if (sameInputs(g, startWith(g.gearingType))) return true;
    return ui.askToContinue(std::string(gearing == Gearing::Internal ? "Internal" : "External") +
                            " gearing starts from its own defaults; your inputs are replaced.");
}

Accept acceptInput(const FieldRule& rule, GearPair& g, UserPort& ui, std::string_view text) {
    const InputWatch watch(g);
    const Accept result = acceptFieldText(rule, g, ui, text);
    if (result.accepted) watch.markChanges(g);
    return result;
}

} // namespace gearcap
