// The JSON object of gearcap-cli --json.
#include "app/cli_json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>
#include <type_traits>

#include "base/field_scalars.h"
#include "base/shown_texts.h"
#include "dialog_rules/case_form.h"
#include "dialog_rules/field_description.h"
#include "dialog_rules/field_registry.h"
#include "presentation/field_listing.h"
#include "presentation/result_columns.h"
#include "presentation/validity_texts.h"

namespace gearcap {

namespace {

using json = nlohmann::ordered_json;

// JSON has no NaN or infinity: such a value is null and its symbol is listed under "notFinite".
json number(double value, const std::string& symbol, json& notFinite) {
    // A finite value goes through unchanged. Otherwise the caller gets null, and the symbol joins
    // the list that the caller later stores under "notFinite".
    if (std::isfinite(value)) return value;
    notFinite.push_back(symbol);
    return nullptr;
}

// A message with its line breaks ("\r" in the program's texts) as "\n".
std::string lines(std::string text) {
    // Each "\r" is replaced on its own, so the length stays the same and a "\r\n" would become two
    // line breaks.
    for (char& c : text)
        if (c == '\r') c = '\n';
    return text;
}

// The keys that resultsJson and dumpJson share. The ordered JSON type keeps the order of
// insertion, so these come before the sections the callers add. "messages" and "validity" are
// always arrays, empty when there is nothing to tell.
json head(const GearPair& g, const RunReport& run) {
    json object = {{"status", run.status}, {"state", run.state}, {"messages", json::array()}};
    for (const std::string& message : run.messages)
        object["messages"].push_back(lines(message));
    json validity = json::array();
    // Restrictions are listed only when the run has results. The count in validityWarnings selects
    // the first texts, and the size of the list bounds it: with five texts and a count of 2, texts
    // 0 and 1 are written.
    if (run.results) {
        const std::vector<std::string> texts = validityTexts(g);
        for (std::size_t k = 0; k < texts.size() && k < static_cast<std::size_t>(g.validityWarnings); ++k)
            validity.push_back(lines(asShown(texts[k])));
    }
    object["validity"] = validity;
    // These three keys are left out when their text is empty, unlike "option" in usageJson, which
    // is then null.
    if (!run.message.empty()) object["message"] = lines(run.message);
    if (!run.option.empty()) object["option"] = run.option;
    if (!run.symbol.empty()) object["symbol"] = run.symbol;
    return object;
}

json textOrNull(const std::string& text) {
    return text.empty() ? json(nullptr) : json(text);
}

// One entry per result field, keyed by its symbol. "value" is the number itself and "shown" the
// text made from it, so a value that is not finite becomes null while its shown text is still
// written.
json resultFields(const GearPair& g, json& notFinite) {
    json fields = json::object();
    for (const ResultField* field : resultFieldsOnce()) {
        const std::string symbol(field->symbol);
        fields[symbol] = {{"value", number(field->value(g), symbol, notFinite)},
                          {"unit", resultUnit(*field)},
                          {"shown", resultText(*field, g)},
                          {"red", limitExceeded(*field, g)}};
    }
    return fields;
}

json schematizationFields(const GearPair& g, json& notFinite) {
    json fields = json::object();
    const std::string_view loadUnit = g.loadAsForce ? "N" : "N·m";
    for (bool bending : {true, false}) {
        const PerGear<double>& load = g.loadAsForce ? (bending ? g.FtFe : g.FtHe) : (bending ? g.TFe : g.THe);
        const char* loadSymbol = g.loadAsForce ? (bending ? "FtFe#" : "FtHe#") : (bending ? "TFe#" : "THe#");
        for (int gear : {1, 2}) {
            const std::string symbol = gearSymbol(loadSymbol, gear);
            fields[symbol] = {{"value", number(load[gear], symbol, notFinite)}, {"unit", loadUnit}};
        }
        // The factors do not depend on loadAsForce. Their unit is an empty text, as they have
        // none; null is kept for a unit that fieldUnit does not know.
        for (int gear : {1, 2}) {
            const std::string symbol = gearSymbol(bending ? "KaF#ekv" : "KaH#ekv", gear);
            fields[symbol] = {{"value", number((bending ? g.KaFekv : g.KaHekv)[gear], symbol, notFinite)},
                              {"unit", ""}};
        }
    }
    return fields;
}

// The unit of a field of the data set: its field rule's (radians where the dialog shows degrees),
// its result field's, MPa for a stress; null where neither tells it.
json fieldUnit(const std::string& symbol) {
    // The field rule is asked first, because the dump writes the stored radians where a result
    // column might name another unit. A rule that is neither in degrees nor an Edit field does not
    // end the search: the result columns and then the "Sigma" prefix still get their turn.
    if (const FieldRule* rule = findFieldRule(symbol)) {
        if (rule->format.degrees) return "rad";
        if (rule->kind == FieldKind::Edit) return rule->about.unit;
    }
    for (const ResultField* field : resultFieldsOnce())
        if (field->symbol == symbol) return resultUnit(*field);
    if (symbol.starts_with("Sigma")) return "MPa";
    return nullptr;
}

// Collects the fields that GearPair::fields visits into two JSON values of the caller. It holds
// only references, so both must outlive it.
class FieldCollector {
  public:
    FieldCollector(json& fields, json& notFinite) : fields_(fields), notFinite_(notFinite) {}

    template <class T> void field(const std::string& symbol, const T& value) {
        // A field may consist of several scalars, each with its own symbol. Only doubles go
        // through number(); it takes a double, so a boolean sent there would come out as 1.0
        // instead of true.
        forEachScalar(symbol, value, [this](const std::string& each, const auto& scalar) {
            if constexpr (std::is_same_v<std::decay_t<decltype(scalar)>, double>)
                add(each, number(scalar, each, notFinite_));
            else
                add(each, scalar);
        });
    }

  private:
    void add(const std::string& symbol, json value) {
        // Assigning by symbol means that a symbol met twice keeps its later value.
        fields_[symbol] = {{"value", std::move(value)}, {"unit", fieldUnit(symbol)}};
    }

    json& fields_;
    json& notFinite_;
};

} // namespace

// A run with neither results nor a schematization, such as a refused one, gives just the head and
// an empty "notFinite".
std::string resultsJson(const GearPair& g, const RunReport& run) {
    json object = head(g, run);
    json notFinite = json::array();
    if (run.results) object["results"] = resultFields(g, notFinite);
    if (run.schematization) object["schematization"] = schematizationFields(g, notFinite);
    // Stored last: the assignment copies the list, so symbols added after it would be lost.
    object["notFinite"] = notFinite;
    // dump throws on a text that is not valid UTF-8, so every text put into the object has to be.
    return object.dump(2) + "\n";
}

// Writes the fields whatever the run ended with; run.results affects only the validity list in the
// head.
std::string dumpJson(const GearPair& g, const RunReport& run) {
    json object = head(g, run);
    json notFinite = json::array();
    json fields = json::object();
    FieldCollector collector(fields, notFinite);
    GearPair::fields(
        g, [&](std::string_view symbol, const auto& value) { collector.field(std::string(symbol), value); });
    // Both are copied here, after the visit has filled them through the collector's references.
    object["fields"] = fields;
    object["notFinite"] = notFinite;
    return object.dump(2) + "\n";
}

// An argument that was given but empty stays "", while a missing one is null; the optional carries
// that difference. The option has no such distinction, so an empty one counts as missing.
std::string usageJson(const std::string& message, const std::string& option,
                      const std::optional<std::string>& argument) {
    const json object = {{"status", 2},
                         {"state", "usage"},
                         {"message", message},
                         {"option", textOrNull(option)},
                         {"argument", argument ? json(*argument) : json(nullptr)}};
    return object.dump(2) + "\n";
}

std::string inputsJson(const GearPair& g) {
    // An array rather than an object keyed by symbol, so the order of the entries is part of the
    // result.
    json inputs = json::array();
    for (const CaseEntry& entry : caseEntries(g))
        inputs.push_back(
            {{"dialog", entry.dialog}, {"symbol", entry.line.symbol}, {"value", entry.line.value}});
    const json object = {{"status", 0}, {"state", "inputs"}, {"inputs", inputs}};
    return object.dump(2) + "\n";
}

std::string inputDescriptionsJson(const GearPair& g) {
    json inputs = json::array();
    // Each entry holds both the value and its shown text, and the entries keep the order in which
    // describeInputs returns them.
    for (const InputDescription& input : describeInputs(g))
        inputs.push_back({{"symbol", input.symbol},
                          {"unit", input.unit},
                          {"accepts", input.accepts},
                          {"value", input.value},
                          {"shown", input.shown},
                          {"dialog", input.dialog}});
    const json object = {{"status", 0}, {"state", "inputs"}, {"inputs", inputs}};
    return object.dump(2) + "\n";
}

} // namespace gearcap
