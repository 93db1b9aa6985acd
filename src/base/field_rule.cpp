// Field texts from their formats, and the values of a case.
#include "base/field_rule.h"

#include "base/angles.h"
#include "base/number_text.h"

namespace gearcap {

std::string fieldText(const FieldRule& rule, const GearPair& g) {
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
    if (rule.kind != FieldKind::Edit) return std::to_string(static_cast<int>(value));
    return rule.format.degrees ? degreesText(value) : shortestReal(value);
}

std::optional<std::string> caseValue(const FieldRule& rule, const GearPair& g) {
    if (rule.kind == FieldKind::Command) {
        if (rule.inCase && rule.inCase(g)) return "1";
        return std::nullopt;
    }
    if (!rule.value && !rule.text) return std::nullopt;
    if (rule.inCase && !rule.inCase(g)) return std::nullopt;
    return currentValue(rule, g);
}

const FieldRule* ruleOf(FieldTable table, std::string_view symbol) {
    for (const FieldRule& rule : table)
        if (rule.symbol == symbol) return &rule;
    return nullptr;
}

} // namespace gearcap
