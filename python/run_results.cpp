// The results of one Calculation, read from the data set it left.
#include "run_results.h"

#include <unordered_map>

#include "base/shown_texts.h"
#include "presentation/field_listing.h"
#include "presentation/result_columns.h"
#include "presentation/validity_texts.h"

namespace gearcap::python {

namespace {

// Looks a field up in a map that is built on the first call and kept from then on; the
// initialisation of a function's static runs once even with several threads calling. The keys are
// views into the fields' own symbols, so the list of resultFieldsOnce has to outlive the map. Of
// two fields with one symbol the first stays, as emplace does not replace. An unknown symbol gives
// null, which the callers turn into their empty answers.
const ResultField* resultField(std::string_view symbol) {
    static const std::unordered_map<std::string_view, const ResultField*> kBySymbol = [] {
        std::unordered_map<std::string_view, const ResultField*> fields;
        for (const ResultField* field : resultFieldsOnce())
            fields.emplace(field->symbol, field);
        return fields;
    }();
    const auto found = kBySymbol.find(symbol);
    return found == kBySymbol.end() ? nullptr : found->second;
}

// Scans the list made for this data set and hands the match out by value, so that a caller holds
// no pointer into that list.
std::optional<SchematizationValue> schematizationValue(const GearPair& g, std::string_view symbol) {
    for (SchematizationValue& each : schematizationValues(g))
        if (each.symbol == symbol) return std::move(each);
    return std::nullopt;
}

} // namespace

RunResults::RunResults(std::shared_ptr<const GearPair> g, RunOutcome outcome,
                       std::vector<std::string> messages)
    : g_(std::move(g)), outcome_(outcome), messages_(std::move(messages)) {}

std::string_view RunResults::state() const {
    return schematization() ? "schematization" : "valid";
}

std::vector<std::string> RunResults::symbols() const {
    // Walks the same lists in the same order as values(), so that the i-th symbol belongs to the
    // i-th value; a change to one of the two has to be made in the other.
    std::vector<std::string> symbols;
    if (schematization()) {
        for (const SchematizationValue& each : schematizationValues(*g_))
            symbols.push_back(each.symbol);
    } else {
        for (const ResultField* field : resultFieldsOnce())
            symbols.emplace_back(field->symbol);
    }
    return symbols;
}

std::optional<double> RunResults::value(std::string_view symbol) const {
    if (schematization()) {
        const auto each = schematizationValue(*g_, symbol);
        return each ? std::optional<double>(each->value) : std::nullopt;
    }
    const ResultField* field = resultField(symbol);
    return field ? std::optional<double>(field->value(*g_)) : std::nullopt;
}

std::vector<double> RunResults::values() const {
    std::vector<double> values;
    if (schematization()) {
        for (const SchematizationValue& each : schematizationValues(*g_))
            values.push_back(each.value);
    } else {
        for (const ResultField* field : resultFieldsOnce())
            values.push_back(field->value(*g_));
    }
    return values;
}

std::string RunResults::unit(std::string_view symbol) const {
    if (schematization()) {
        const auto each = schematizationValue(*g_, symbol);
        // A symbol that is no result gives an empty text here, where value() gives nothing.
        return each ? std::string(each->unit) : std::string();
    }
    const ResultField* field = resultField(symbol);
    return field ? std::string(resultUnit(*field)) : std::string();
}

std::optional<std::string> RunResults::shown(std::string_view symbol) const {
    // A schematization has no column texts, so the lookup is skipped and the field is null; red()
    // does the same and then answers false.
    const ResultField* field = schematization() ? nullptr : resultField(symbol);
    return field ? std::optional<std::string>(resultText(*field, *g_)) : std::nullopt;
}

bool RunResults::red(std::string_view symbol) const {
    const ResultField* field = schematization() ? nullptr : resultField(symbol);
    return field && limitExceeded(*field, *g_);
}

std::vector<std::string> RunResults::validity() const {
    if (schematization()) return {};
    std::vector<std::string> texts = validityTexts(*g_);
    // Keeps as many texts as the counter tells, but no more than there are: 3 texts with a counter
    // of 2 leave 2. The counter is raised to at least 0 before the cast, since -1 would become a
    // huge size and keep all 3.
    texts.resize(std::min(texts.size(), static_cast<std::size_t>(std::max(g_->validityWarnings, 0))));
    for (std::string& text : texts) {
        text = asShown(text);
        for (char& c : text)
            if (c == '\r') c = '\n';
    }
    return texts;
}

} // namespace gearcap::python
