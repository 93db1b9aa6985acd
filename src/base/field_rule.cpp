// Field texts from their formats.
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

} // namespace gearcap
