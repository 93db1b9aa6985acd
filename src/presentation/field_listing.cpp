// Listings of the data set.
#include "presentation/field_listing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "base/gear_symbol.h"
#include "presentation/result_columns.h"

namespace gearcap {

namespace {

template <class T> struct IsLevels : std::false_type {};
template <class T, class Order> struct IsLevels<Levels<T, Order>> : std::true_type {};

// Writes "SYMBOL VALUE" lines and remembers the symbols of values that are not finite.
class LineWriter {
  public:
    explicit LineWriter(std::ostream& out) : out_(out) {}

    // An infinite safety factor is the value of a load that does no damage; any other value that is
    // not finite is remembered.
    void real(const std::string& symbol, double value) {
        line(symbol, fullPrecision(value));
        if (!std::isfinite(value) && !(value == HUGE_VAL && isSafetyFactor(symbol)))
            notFinite_.push_back(symbol);
    }
    void line(const std::string& symbol, const std::string& text) { out_ << symbol << ' ' << text << '\n'; }

    // One field of the data set, whatever its type.
    template <class T> void field(const std::string& symbol, const T& value) {
        if constexpr (std::is_same_v<T, double>) {
            real(symbol, value);
        } else if constexpr (std::is_same_v<T, bool>) {
            line(symbol, value ? "1" : "0");
        } else if constexpr (std::is_integral_v<T>) {
            line(symbol, std::to_string(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            line(symbol, value);
        } else if constexpr (IsLevels<T>::value) {
            for (int index = 1; index <= kMaxLevels; ++index)
                field(symbol + "(" + std::to_string(index) + ")", value[index]);
        } else {
            for (int gear : {1, 2})
                field(gearSymbol(symbol, gear), value[gear]);
        }
    }

    std::vector<std::string> notFinite() const { return notFinite_; }

  private:
    std::ostream& out_;
    std::vector<std::string> notFinite_;
};

} // namespace

std::string fullPrecision(double value) {
    std::array<char, 64> buffer{};
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 17);
    return std::string(buffer.data(), result.ptr);
}

std::vector<const ResultField*> resultFieldsOnce() {
    std::vector<const ResultField*> fields;
    for (auto column : {bendingColumn(), contactColumn()})
        for (const ResultField& field : column)
            if (std::none_of(fields.begin(), fields.end(),
                             [&](const ResultField* listed) { return listed->symbol == field.symbol; }))
                fields.push_back(&field);
    return fields;
}

std::vector<std::string> listResultColumns(const GearPair& g, std::ostream& out) {
    LineWriter writer(out);
    for (const ResultField* field : resultFieldsOnce())
        writer.real(std::string(field->symbol), field->value(g));
    return writer.notFinite();
}

std::vector<std::string> listSchematization(const GearPair& g, std::ostream& out) {
    LineWriter writer(out);
    for (bool bending : {true, false}) {
        const PerGear<double>& load = g.loadAsForce ? (bending ? g.FtFe : g.FtHe) : (bending ? g.TFe : g.THe);
        const char* loadSymbol = g.loadAsForce ? (bending ? "FtFe#" : "FtHe#") : (bending ? "TFe#" : "THe#");
        for (int gear : {1, 2})
            writer.real(gearSymbol(loadSymbol, gear), load[gear]);
        for (int gear : {1, 2})
            writer.real(gearSymbol(bending ? "KaF#ekv" : "KaH#ekv", gear),
                        (bending ? g.KaFekv : g.KaHekv)[gear]);
    }
    return writer.notFinite();
}

std::vector<std::string> listAllFields(const GearPair& g, std::ostream& out) {
    LineWriter writer(out);
    GearPair::fields(
        g, [&](std::string_view symbol, const auto& value) { writer.field(std::string(symbol), value); });
    return writer.notFinite();
}

} // namespace gearcap
