// Writing and reading cases.
#include "dialog_rules/case_form.h"

#include "base/field_rule.h"
#include "base/text_lines.h"
#include "dialog_rules/field_registry.h"
#include "run/defaults.h"

namespace gearcap {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A field that two dialogs show is named with its dialog where it is not the first one's.
std::string lineSymbol(const DialogFields& dialog, const FieldRule& rule) {
    if (findFieldRule(rule.symbol) == &rule) return std::string(rule.symbol);
    return std::string(dialog.key) + "." + std::string(rule.symbol);
}

// The replay of a case while it is written: its messages and dialogs go nowhere.
class SilentPort : public UserPort {
  public:
    void message(std::string_view, Caption) override {}
    bool confirm(std::string_view) override { return false; }
    SaveChangesAnswer askSaveChanges(std::string_view) override { return SaveChangesAnswer::Discard; }
    void openDialog(DialogId, std::string_view) override {}
    void focusMainCommand(MainCommand) override {}
};

// The lines are replayed from the program start as they are written: a field that already holds its
// value there needs no line (and gets none, as giving it again may have effects of its own, such as
// a typical material or a face load factor copied to the levels).
template <class Each> void forEachLine(const GearPair& g, Each&& each) {
    SilentPort port;
    GearPair replay;
    programStart(replay, port);
    for (const DialogFields& dialog : allFieldTables())
        for (const FieldRule& rule : dialog.fields) {
            const std::optional<std::string> value = caseValue(rule, g);
            if (!value) continue;
            if (rule.kind != FieldKind::Command && currentValue(rule, replay) == *value) continue;
            rule.accept(replay, port, *value);
            each(dialog, CaseLine{0, lineSymbol(dialog, rule), *value});
        }
}

} // namespace

std::vector<CaseLine> caseLines(const GearPair& g) {
    std::vector<CaseLine> lines;
    forEachLine(g, [&](const DialogFields&, CaseLine line) { lines.push_back(std::move(line)); });
    return lines;
}

std::vector<CaseEntry> caseEntries(const GearPair& g) {
    std::vector<CaseEntry> entries;
    forEachLine(g, [&](const DialogFields& dialog, CaseLine line) {
        entries.push_back({dialog.caption, std::move(line)});
    });
    return entries;
}

std::string caseText(const GearPair& g) {
    std::string text;
    const DialogFields* current = nullptr;
    forEachLine(g, [&](const DialogFields& dialog, const CaseLine& line) {
        if (&dialog != current) text += "# " + std::string(dialog.caption) + "\n";
        current = &dialog;
        text += line.symbol + "=" + line.value + "\n";
    });
    return text;
}

std::optional<std::vector<CaseLine>> parseCase(std::string_view text, std::string& error) {
    std::vector<CaseLine> lines;
    int number = 0;
    for (std::string_view line : textLines(text)) {
        ++number;
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const auto equals = line.find('=');
        const std::string_view symbol =
            equals == std::string_view::npos ? line : trimmed(line.substr(0, equals));
        if (equals == std::string_view::npos || symbol.empty()) {
            error = "line " + std::to_string(number) + ": \"" + std::string(line) + "\" is not SYMBOL=VALUE";
            return std::nullopt;
        }
        lines.push_back({number, std::string(symbol), std::string(trimmed(line.substr(equals + 1)))});
    }
    return lines;
}

} // namespace gearcap
