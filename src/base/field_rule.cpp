// Field texts from their formats, and the values of a case.
#include "base/field_rule.h"

#include <utility>
#include <vector>

#include "base/angles.h"
#include "base/number_text.h"

namespace gearcap {

namespace {

// An empty text counts as blank too, since the search then finds nothing.
bool blank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Holds back the messages of a rule that saw a text which is not a number; everything else goes
// through at once.
class HeldMessages : public UserPort {
  public:
    explicit HeldMessages(UserPort& ui) : ui_(ui) {}
    void message(std::string_view text, Caption caption) override {
        // The text is copied because the view may point to a string that is gone by the time of
        // release().
        held_.push_back({std::string(text), caption});
    }
    bool confirm(std::string_view text) override { return ui_.confirm(text); }
    SaveChangesAnswer askSaveChanges(std::string_view text) override { return ui_.askSaveChanges(text); }
    void openDialog(DialogId dialog, std::string_view focusField) override {
        ui_.openDialog(dialog, focusField);
    }
    void focusMainCommand(MainCommand command) override { ui_.focusMainCommand(command); }

    // Passes the messages on in the order they came; the list is not emptied, so a second call
    // would show them again.
    void release() {
        for (const auto& [text, caption] : held_)
            ui_.message(text, caption);
    }

  private:
    UserPort& ui_;
    std::vector<std::pair<std::string, Caption>> held_;
};

} // namespace

std::string notANumberMessage(std::string_view text) {
    std::string message = "Invalid input: \"" + std::string(text) + "\" is not a number";
    if (text.find(',') != std::string_view::npos) message += " (the decimal separator is a point)";
    return message;
}

// A word the rule takes (the module's "lll") keeps its own messages; a refused one is told as no number.
Accept acceptFieldText(const FieldRule& rule, GearPair& g, UserPort& ui, std::string_view text) {
    const bool ofNumbers = rule.kind == FieldKind::Edit && rule.value;
    // parseReal also gives nothing for "inf", "nan" and "1e999", so these take the held path like
    // "abc"; "0" parses and goes straight to the rule.
    if (!ofNumbers || blank(text) || parseReal(text)) return rule.accept(g, ui, text);
    HeldMessages held(ui);
    const Accept result = rule.accept(g, held, text);
    // On refusal the rule's own messages are dropped with `held`, so the user sees one message,
    // while the focus and disabled reason in `result` still reach the caller.
    if (result.accepted)
        held.release();
    else
        ui.message(notANumberMessage(text));
    return result;
}

std::string fieldText(const FieldRule& rule, const GearPair& g) {
    // The text function wins over the value here; currentValue prefers the value, so that its
    // result can be typed back in.
    if (rule.text) return rule.text(g);
    if (!rule.value) return {};
    double shown = rule.value(g);
    if (rule.format.degrees) shown = radToDeg(shown);
    return fixed(shown, rule.format.width, rule.format.decimals);
}

std::string currentValue(const FieldRule& rule, const GearPair& g) {
    if (rule.kind == FieldKind::Command) return {};
    if (!rule.value) return rule.text ? rule.text(g) : std::string();
    const double value = rule.value(g);
    // Check boxes and choices go by whole number: 1.0 gives "1", not a formatted real.
    if (rule.kind != FieldKind::Edit) return std::to_string(static_cast<int>(value));
    return rule.format.degrees ? degreesText(value) : shortestReal(value);
}

std::optional<std::string> caseValue(const FieldRule& rule, const GearPair& g) {
    if (rule.kind == FieldKind::Command) {
        if (rule.inCase && rule.inCase(g)) return "1";
        return std::nullopt;
    }
    // Nothing rather than an empty string, because an empty text is itself a value that a line
    // could set.
    if (!rule.value && !rule.text) return std::nullopt;
    if (rule.inCase && !rule.inCase(g)) return std::nullopt;
    return currentValue(rule, g);
}

// Linear search; the first of two equal symbols wins, and the pointer lasts only as long as the
// table's rules.
const FieldRule* ruleOf(FieldTable table, std::string_view symbol) {
    for (const FieldRule& rule : table)
        if (rule.symbol == symbol) return &rule;
    return nullptr;
}

} // namespace gearcap
