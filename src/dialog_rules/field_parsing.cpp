// Item numbers of choices and check boxes.
#include "dialog_rules/field_parsing.h"

#include <cmath>

#include "base/number_text.h"

namespace gearcap {

std::optional<int> itemNumber(std::string_view text, int first, int last) {
    const std::optional<double> value = parseReal(text);
    if (!value || *value != std::floor(*value) || *value < first || *value > last) return std::nullopt;
    return static_cast<int>(*value);
}

} // namespace gearcap
