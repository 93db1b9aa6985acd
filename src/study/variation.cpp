// Parsing of the varied inputs of a study.
#include "study/variation.h"

#include <cmath>
#include <cstdio>

#include "base/number_text.h"
#include "dialog_rules/field_registry.h"

namespace gearcap {

namespace {

// Turns the text of a varied input into a symbol with its list of value texts, either listed one
// by one or counted out from a range. Each step returns its result or an error text, which the
// callers pass on unchanged. The symbol is tied to its field rule at the end, while the values
// stay texts that are not checked against that rule here.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // Empty parts are kept, so "a,,b" gives three parts and the callers can report the gap.
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Twelve digits hide the rounding of the range arithmetic: 3 * 0.1 is written as 0.3.
std::string shortText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.12g", value);
    return buffer;
}

} // namespace

std::variant<std::vector<std::string>, std::string> rangeValues(double from, double to, double step) {
    if (!(step != 0) || !std::isfinite(step) || !std::isfinite(from) || !std::isfinite(to))
        return std::string("the step must be a finite number other than 0");
    // A falling range works with a negative step: 10 to 0 by -5 gives 2 steps and the values 10,
    // 5, 0.
    const double steps = (to - from) / step;
    if (steps < -1e-9) return std::string("the step leads away from TO");
    // A whole number of steps that reaches TO up to rounding keeps TO in the range.
    const double count = std::floor(steps + 1e-9) + 1;
    // Tested while still a double, because converting one too large for std::size_t is undefined.
    if (count > static_cast<double>(kMaxValuesOfVariation))
        return "more than " + std::to_string(kMaxValuesOfVariation) + " values";
    std::vector<std::string> values;
    for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k)
        values.push_back(shortText(from + static_cast<double>(k) * step));
    return values;
}

std::variant<Variation, std::string> variationOf(std::string symbol, std::vector<std::string> values) {
    Variation variation{std::move(symbol), nullptr, std::move(values)};
    variation.rule = findFieldRule(variation.symbol);
    if (!variation.rule) return "no input field has the symbol \"" + variation.symbol + "\"";
    if (variation.values.empty()) return std::string("no values");
    // Repeats the checks of parseValueList() for callers that bring their own list.
    for (const std::string& value : variation.values)
        if (value.empty()) return std::string("an empty value in the list");
    if (variation.values.size() > kMaxValuesOfVariation)
        return "more than " + std::to_string(kMaxValuesOfVariation) + " values";
    return variation;
}

std::variant<ValueList, std::string> parseValueList(std::string_view text) {
    const auto equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0 || equals + 1 == text.size())
        return std::string("takes SYMBOL=V1,V2,... or SYMBOL=FROM:TO:STEP");
    ValueList list{std::string(text.substr(0, equals)), {}};
    const std::string_view values = text.substr(equals + 1);
    // A single colon makes the text a range, so "2,3:4" is refused for having two parts and not
    // read as a list.
    const std::vector<std::string> range = splitAt(values, ':');
    if (range.size() == 1) {
        list.values = splitAt(values, ',');
        for (const std::string& value : list.values)
            if (value.empty()) return std::string("an empty value in the list");
        if (list.values.size() > kMaxValuesOfVariation)
            return "more than " + std::to_string(kMaxValuesOfVariation) + " values";
        return list;
    }
    if (range.size() != 3) return std::string("a range is FROM:TO:STEP");
    const auto from = parseReal(range[0]);
    const auto to = parseReal(range[1]);
    const auto step = parseReal(range[2]);
    if (!from || !to || !step) return std::string("FROM, TO and STEP must be numbers");
    auto stepped = rangeValues(*from, *to, *step);
    if (auto* error = std::get_if<std::string>(&stepped)) return *error;
    list.values = std::move(std::get<std::vector<std::string>>(stepped));
    return list;
}

std::variant<Variation, std::string> parseVariation(std::string_view text) {
    // An unknown symbol is named before whatever is wrong with its values.
    const std::string symbol(text.substr(0, text.find('=')));
    // Without "=" the symbol is the whole text; that case and an empty symbol are left to
    // parseValueList(), which answers with the expected form.
    if (!findFieldRule(symbol) && !symbol.empty() && symbol.size() < text.size())
        return "no input field has the symbol \"" + symbol + "\"";
    auto parsed = parseValueList(text);
    if (auto* error = std::get_if<std::string>(&parsed)) return *error;
    ValueList& list = std::get<ValueList>(parsed);
    return variationOf(std::move(list.symbol), std::move(list.values));
}

} // namespace gearcap
