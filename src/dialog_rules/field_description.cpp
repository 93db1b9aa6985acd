// Descriptions of the fields from their tables.
#include "dialog_rules/field_description.h"

#include "dialog_rules/field_registry.h"

namespace gearcap {

// Choices and the description's own text come first; the kind of field decides only when both are
// empty, so a check box with its own text does not show "0 or 1".
std::string acceptedValues(const FieldRule& rule) {
    std::string text;
    for (const ChoiceItem& item : rule.about.choices) {
        if (!text.empty()) text += ", ";
        text += std::to_string(item.number) + " " + std::string(item.caption);
    }
    // The "; " stands only after a list of choices: two choices and the text ">= 0" give "1
    // External, 2 Internal; >= 0", the text alone gives ">= 0".
    if (!rule.about.accepts.empty()) text += (text.empty() ? "" : "; ") + std::string(rule.about.accepts);
    if (!text.empty()) return text;
    switch (rule.kind) {
    case FieldKind::Check:
        return "0 or 1";
    case FieldKind::Command:
        return "1 presses it";
    case FieldKind::Edit:
    case FieldKind::Choice:
        break;
    }
    return "a number";
}

std::string inputDescriptions(const GearPair& g) {
    std::string text = "# symbol\tunit\taccepts\tvalue\tdialog\n";
    for (const DialogFields& dialog : allFieldTables())
        for (const FieldRule& rule : dialog.fields) {
            // A field that two dialogs show is named with its dialog where it is not the first.
            std::string symbol(rule.symbol);
            // Rules are compared by address, so a later field of the same symbol gets its dialog's
            // key, and the listed name can be looked up again.
            if (findFieldRule(symbol) != &rule) symbol = std::string(dialog.key) + "." + symbol;
            text += symbol + "\t" + std::string(rule.about.unit) + "\t" + acceptedValues(rule) + "\t" +
                    currentValue(rule, g) + "\t" + std::string(dialog.caption) + "\n";
        }
    return text;
}

} // namespace gearcap
