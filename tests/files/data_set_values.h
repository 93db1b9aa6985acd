// The input groups of a data set as symbol -> text, so that tests can compare two data sets field by
// field and name the fields that differ.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <type_traits>

#include "base/gear_pair.h"

namespace gearcap::testing {

class ValueCollector {
  public:
    explicit ValueCollector(std::map<std::string, std::string>& values) : values_(values) {}

    template <class T> void operator()(const std::string& symbol, const T& value) { put(symbol, value); }

  private:
    template <class T> void put(const std::string& symbol, const T& value) {
        std::ostringstream text;
        // The data file keeps 15 significant digits (d.dddddddddddddd): compare at that precision.
        text.precision(15);
        if constexpr (std::is_enum_v<T>)
            text << switchCode(value);
        else
            text << value;
        values_[symbol] = text.str();
    }
    template <class T> void put(const std::string& symbol, const PerGear<T>& value) {
        for (int gear : {1, 2})
            put(gearSymbol(symbol, gear), value[gear]);
    }
    template <class T, class Order> void put(const std::string& symbol, const Levels<T, Order>& value) {
        for (int level = 1; level <= kMaxLevels; ++level)
            put(symbol + "(" + std::to_string(level) + ")", value[level]);
    }
    static std::string gearSymbol(std::string symbol, int gear) {
        const auto hash = symbol.find('#');
        if (hash == std::string::npos) return symbol + std::to_string(gear);
        return symbol.replace(hash, 1, std::to_string(gear));
    }

    std::map<std::string, std::string>& values_;
};

// Every field of the input groups that the data file carries or that loading derives.
inline std::map<std::string, std::string> inputValues(const GearPair& g) {
    std::map<std::string, std::string> values;
    ValueCollector collect(values);
    MethodSwitches::fields(g, collect);
    GeometryInputs::fields(g, collect);
    DimensionInputs::fields(g, collect);
    AccuracyInputs::fields(g, collect);
    MaterialInputs::fields(g, collect);
    LoadingInputs::fields(g, collect);
    SpectrumInputs::fields(g, collect);
    SpectrumSpeeds::fields(g, collect);
    LevelFactors::fields(g, collect);
    ServiceLifeInputs::fields(g, collect);
    FaceLoadInputs::fields(g, collect);
    FactorInputs::fields(g, collect);
    NotchInputs::fields(g, collect);
    RequiredSafety::fields(g, collect);
    return values;
}

// Every field of the data set, inputs, state and results, and the mark of unsaved changes.
inline std::map<std::string, std::string> allValues(const GearPair& g) {
    std::map<std::string, std::string> values;
    ValueCollector collect(values);
    GearPair::fields(g, collect);
    collect("inputChanged", g.inputChanged);
    collect("oneLevelKept", g.oneLevelKept);
    collect("keptFtjm", g.keptFtjm);
    collect("keptTjm", g.keptTjm);
    collect("keptNL#", g.keptNL);
    collect("keptNLh#", g.keptNLh);
    return values;
}

} // namespace gearcap::testing
