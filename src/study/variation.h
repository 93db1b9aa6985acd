// One input that a study varies: its field symbol and the texts it takes, in order.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/field_rule.h"

namespace gearcap {

struct Variation {
    std::string symbol;              // the field rule's symbol, as --set names it
    const FieldRule* rule = nullptr; // the rule that accepts the texts
    std::vector<std::string> values; // texts as the field would be typed
};

// The most values one variation may take.
constexpr std::size_t kMaxValuesOfVariation = 1'000'000;

// The input `symbol` taking the texts `values`, in order. The error text says what is wrong.
std::variant<Variation, std::string> variationOf(std::string symbol, std::vector<std::string> values);

// A symbol and its values, whether or not a field has that symbol.
struct ValueList {
    std::string symbol;
    std::vector<std::string> values;
};

// "SYMBOL=V1,V2,..." or "SYMBOL=FROM:TO:STEP" (TO included when a whole number of steps reaches
// it). The error text says what is wrong.
std::variant<ValueList, std::string> parseValueList(std::string_view text);

// The same, for the field of that symbol.
std::variant<Variation, std::string> parseVariation(std::string_view text);

// FROM, FROM + STEP, ... up to TO, each computed from FROM (no summed rounding) and written with
// 12 significant digits, so that 0.1 steps read 0.3, not 0.30000000000000004.
std::variant<std::vector<std::string>, std::string> rangeValues(double from, double to, double step);

} // namespace gearcap
