// One field of the data set spread into its single values, as the listings of the data set name
// them: a per-level field as SYMBOL(1) ... SYMBOL(20), a per-gear field by its gear symbols.
#pragma once

#include <string>
#include <type_traits>

#include "base/data/method_switches.h"
#include "base/gear_symbol.h"
#include "base/levels.h"

namespace gearcap {

template <class T> struct IsLevels : std::false_type {};
template <class T, class Order> struct IsLevels<Levels<T, Order>> : std::true_type {};

// Calls scalar(symbol, value) for each single value (a real, a flag, a whole number or a text) of
// the field `symbol`, a method switch by its code; the other fields are per gear.
template <class T, class Scalar>
void forEachScalar(const std::string& symbol, const T& value, Scalar&& scalar) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        scalar(symbol, value);
    } else if constexpr (std::is_enum_v<T>) {
        scalar(symbol, switchCode(value));
    } else if constexpr (IsLevels<T>::value) {
        for (int index = 1; index <= kMaxLevels; ++index)
            forEachScalar(levelSymbol(symbol, index), value[index], scalar);
    } else {
        for (int gear : {1, 2})
            forEachScalar(gearSymbol(symbol, gear), value[gear], scalar);
    }
}

} // namespace gearcap
