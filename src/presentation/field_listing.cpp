// Listings of the data set.
#include "presentation/field_listing.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "base/field_scalars.h"
#include "presentation/result_columns.h"

namespace gearcap {

namespace {

// Collects "SYMBOL VALUE" lines and writes them at once when done, remembering the symbols of values
// that are not finite: gearcap-cli lists its results and the data set this way, and a stream
// insertion per piece cost more than the listing's formatting.
class LineWriter {
  public:
    explicit LineWriter(std::ostream& out) : out_(out) {}
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;
    ~LineWriter() { out_.write(text_.data(), static_cast<std::streamsize>(text_.size())); }

    // An infinite safety factor is the value of a load that does no damage; any other value that is
    // not finite is remembered.
    void real(std::string_view symbol, double value) {
        begin(symbol);
        appendFullPrecision(text_, value);
        text_ += '\n';
        if (!std::isfinite(value) && !(value == HUGE_VAL && isSafetyFactor(symbol)))
            notFinite_.emplace_back(symbol);
    }
    void line(std::string_view symbol, std::string_view text) {
        begin(symbol);
        text_ += text;
        text_ += '\n';
    }

    // One field of the data set, whatever its type.
    template <class T> void field(const std::string& symbol, const T& value) {
        forEachScalar(symbol, value, [this](const std::string& each, const auto& scalar) {
            using Scalar = std::decay_t<decltype(scalar)>;
            if constexpr (std::is_same_v<Scalar, double>)
                real(each, scalar);
            else if constexpr (std::is_same_v<Scalar, bool>)
                line(each, scalar ? "1" : "0");
            else if constexpr (std::is_integral_v<Scalar>)
                line(each, std::to_string(scalar));
            else
                line(each, scalar);
        });
    }

    std::vector<std::string> notFinite() const { return notFinite_; }

  private:
    void begin(std::string_view symbol) {
        text_ += symbol;
        text_ += ' ';
    }

    std::ostream& out_;
    std::string text_;
    std::vector<std::string> notFinite_;
};

} // namespace

std::vector<const ResultField*> resultFieldsOnce() {
    // The columns are constant: the search for fields listed already is done once.
    static const std::vector<const ResultField*> kFields = [] {
        std::vector<const ResultField*> fields;
        for (auto column : {bendingColumn(), contactColumn()})
            for (const ResultField& field : column)
                if (std::none_of(fields.begin(), fields.end(),
                                 [&](const ResultField* listed) { return listed->symbol == field.symbol; }))
                    fields.push_back(&field);
        return fields;
    }();
    return kFields;
}

std::vector<std::string> listResultColumns(const GearPair& g, std::ostream& out) {
    LineWriter writer(out);
    for (const ResultField* field : resultFieldsOnce())
        writer.real(field->symbol, field->value(g));
    return writer.notFinite();
}

std::vector<SchematizationValue> schematizationValues(const GearPair& g) {
    std::vector<SchematizationValue> values;
    const std::string_view loadUnit = g.loadAsForce ? "N" : "N·m";
    for (bool bending : {true, false}) {
        const PerGear<double>& load = g.loadAsForce ? (bending ? g.FtFe : g.FtHe) : (bending ? g.TFe : g.THe);
        const char* loadSymbol = g.loadAsForce ? (bending ? "FtFe#" : "FtHe#") : (bending ? "TFe#" : "THe#");
        for (int gear : {1, 2})
            values.push_back({gearSymbol(loadSymbol, gear), load[gear], loadUnit});
        for (int gear : {1, 2})
            values.push_back({gearSymbol(bending ? "KaF#ekv" : "KaH#ekv", gear),
                              (bending ? g.KaFekv : g.KaHekv)[gear], ""});
    }
    return values;
}

std::vector<std::string> listSchematization(const GearPair& g, std::ostream& out) {
    LineWriter writer(out);
    for (const SchematizationValue& each : schematizationValues(g))
        writer.real(each.symbol, each.value);
    return writer.notFinite();
}

std::vector<std::string> listAllFields(const GearPair& g, std::ostream& out) {
    LineWriter writer(out);
    GearPair::fields(
        g, [&](std::string_view symbol, const auto& value) { writer.field(std::string(symbol), value); });
    return writer.notFinite();
}

} // namespace gearcap
