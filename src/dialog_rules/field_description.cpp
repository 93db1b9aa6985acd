// Descriptions of the fields from their tables.
#include "dialog_rules/field_description.h"

#include "dialog_rules/field_registry.h"

namespace gearcap {

// The choices come first and the range text follows after "; ", so a rule that has both lists
// both. The wording by kind is only a fallback for a rule whose description holds neither choices
// nor a range.
std::string acceptedValues(const FieldRule& rule) {
    std::string text;
    for (const ChoiceItem& item : rule.about.choices) {
        if (!text.empty()) text += ", ";
        text += std::to_string(item.number) + " " + std::string(item.caption);
    }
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

namespace {

// The value as its field shows it to a person (the digits of its format, no representation noise);
// choices, check boxes and texts as --set takes them.
std::string shownValue(const FieldRule& rule, const GearPair& g) {
    // Only an edit field with a value getter goes through its number format; everything else keeps
    // the text of currentValue.
    if (rule.kind != FieldKind::Edit || !rule.value) return currentValue(rule, g);
    std::string text = fieldText(rule, g);
    // Drops the blanks in front. A text of blanks only gives npos here and is erased whole.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

} // namespace

std::vector<InputDescription> describeInputs(const GearPair& g) {
    std::vector<InputDescription> inputs;
    for (const DialogFields& dialog : allFieldTables())
        for (const FieldRule& rule : dialog.fields) {
            std::string symbol(rule.symbol);
            // Rules are compared by address. When the bare symbol finds the rule of an earlier
            // table, this one gets its dialog's key in front, as in "serviceLife.R2", so that the
            // two can be told apart.
            if (findFieldRule(symbol) != &rule) symbol = std::string(dialog.key) + "." + symbol;
            inputs.push_back({symbol, rule.about.unit, acceptedValues(rule), currentValue(rule, g),
                              shownValue(rule, g), dialog.caption});
        }
    return inputs;
}

std::string inputDescriptions(const GearPair& g) {
    std::string text = "# symbol\tunit\taccepts\tvalue\tdialog\n";
    for (const InputDescription& input : describeInputs(g))
        text += input.symbol + "\t" + std::string(input.unit) + "\t" + input.accepts + "\t" + input.shown +
                "\t" + std::string(input.dialog) + "\n";
    return text;
}

} // namespace gearcap
