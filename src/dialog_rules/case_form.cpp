// Writing and reading cases.
#include "dialog_rules/case_form.h"

#include "base/field_rule.h"
#include "dialog_rules/field_registry.h"

namespace gearcap {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A field that two dialogs show is the first one's: the case gives it once. A command is pressed
// wherever its dialog needs it.
bool givesLine(const FieldRule& rule) {
    return rule.kind == FieldKind::Command || findFieldRule(rule.symbol) == &rule;
}

template <class Each> void forEachLine(const GearPair& g, Each&& each) {
    for (const DialogFields& dialog : allFieldTables())
        for (const FieldRule& rule : dialog.fields) {
            if (!givesLine(rule)) continue;
            if (auto value = caseValue(rule, g)) each(dialog, CaseLine{0, std::string(rule.symbol), *value});
        }
}

} // namespace

std::vector<CaseLine> caseLines(const GearPair& g) {
    std::vector<CaseLine> lines;
    forEachLine(g, [&](const DialogFields&, CaseLine line) { lines.push_back(std::move(line)); });
    return lines;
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
    while (!text.empty()) {
        ++number;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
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
