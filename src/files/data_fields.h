// References to fields of the data set that the data file's lines name: a scalar, one gear of a
// PerGear, a level of a spectrum-order array, or an entry of a flag array.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/gear_pair.h"
#include "base/gear_symbol.h"

namespace gearcap {

// A real: scalar, one gear's value, level `level` of a spectrum-order array, or the highest-load
// element (rising index p) of one gear's level stresses.
// Each field may name the symbol of the dialog field that edits it: a pattern whose "#" stands for
// the gear, or for the level of a spectrum-order array. Results that no field edits name none.
class RealField {
  public:
    RealField(double GearPair::*scalar, std::string_view symbol = {}) : scalar_(scalar), pattern_(symbol) {}
    RealField(PerGear<double> GearPair::*pair, int gear, std::string_view pattern = {})
        : pair_(pair), gear_(gear), pattern_(pattern) {}
    RealField(Levels<double, SpectrumOrder> GearPair::*levels, std::string_view pattern = {})
        : levels_(levels), pattern_(pattern) {}
    static RealField highestLevel(PerGear<Levels<double, RisingOrder>> GearPair::*stresses, int gear) {
        RealField field;
        field.stresses_ = stresses;
        field.gear_ = gear;
        return field;
    }

    double& in(GearPair& g, int level) const { return const_cast<double&>(in(std::as_const(g), level)); }
    const double& in(const GearPair& g, int level) const {
        if (scalar_) return g.*scalar_;
        if (pair_) return (g.*pair_)[gear_];
        if (levels_) return (g.*levels_)[level];
        return (g.*stresses_)[gear_][g.p];
    }
    // The symbol of the editing field at `level`; empty for a result.
    std::string symbol(int level) const { return gearSymbol(pattern_, levels_ ? level : gear_); }

  private:
    RealField() = default;

    double GearPair::*scalar_ = nullptr;
    PerGear<double> GearPair::*pair_ = nullptr;
    Levels<double, SpectrumOrder> GearPair::*levels_ = nullptr;
    PerGear<Levels<double, RisingOrder>> GearPair::*stresses_ = nullptr;
    int gear_ = 0;
    std::string_view pattern_{};
};

// A method switch by the number or the text of its code (base/data/method_switches.h), or a value
// derived from one: `set` refuses a code that names no value.
template <class Code> struct SwitchAccess {
    Code (*get)(const GearPair&);
    bool (*set)(GearPair&, Code);
};

// The number or text of the switch `member`.
template <auto member, class Code> constexpr SwitchAccess<Code> switchAccess() {
    using Switch = std::remove_cvref_t<decltype(std::declval<GearPair&>().*member)>;
    return {[](const GearPair& g) { return Code(switchCode(g.*member)); },
            [](GearPair& g, Code code) {
                const std::optional<Switch> value = switchOfCode<Switch>(code);
                if (value) g.*member = *value;
                return value.has_value();
            }};
}

// An integer: scalar, one gear's value, or a switch by its number.
class IntField {
  public:
    IntField(int GearPair::*scalar, std::string_view symbol = {}) : scalar_(scalar), pattern_(symbol) {}
    IntField(PerGear<int> GearPair::*pair, int gear, std::string_view pattern = {})
        : pair_(pair), gear_(gear), pattern_(pattern) {}
    IntField(SwitchAccess<int> access, std::string_view symbol) : access_(access), pattern_(symbol) {}

    int get(const GearPair& g) const {
        if (access_.get) return access_.get(g);
        return scalar_ ? g.*scalar_ : (g.*pair_)[gear_];
    }
    // False, changing nothing, when `value` is no code of the switch.
    bool set(GearPair& g, int value) const {
        if (access_.set) return access_.set(g, value);
        (scalar_ ? g.*scalar_ : (g.*pair_)[gear_]) = value;
        return true;
    }
    std::string symbol() const { return gearSymbol(pattern_, gear_); }

  private:
    int GearPair::*scalar_ = nullptr;
    PerGear<int> GearPair::*pair_ = nullptr;
    SwitchAccess<int> access_{};
    int gear_ = 0;
    std::string_view pattern_{};
};

// A switch: scalar, one gear's switch, an entry of the method C entered switches, or a flag derived
// from a method switch.
class BoolField {
  public:
    BoolField(bool GearPair::*scalar, std::string_view symbol = {}) : scalar_(scalar), pattern_(symbol) {}
    BoolField(PerGear<bool> GearPair::*pair, int gear, std::string_view pattern = {})
        : pair_(pair), gear_(gear), pattern_(pattern) {}
    BoolField(std::array<bool, kMethodCInputs> GearPair::*entries, int index)
        : entries_(entries), gear_(index) {}
    BoolField(SwitchAccess<bool> access, std::string_view symbol) : access_(access), pattern_(symbol) {}

    bool get(const GearPair& g) const {
        if (access_.get) return access_.get(g);
        return place(const_cast<GearPair&>(g));
    }
    void set(GearPair& g, bool value) const {
        if (access_.set)
            access_.set(g, value);
        else
            place(g) = value;
    }
    std::string symbol() const { return gearSymbol(pattern_, gear_); }

  private:
    bool& place(GearPair& g) const {
        if (scalar_) return g.*scalar_;
        if (pair_) return (g.*pair_)[gear_];
        return (g.*entries_)[static_cast<std::size_t>(gear_)];
    }

    bool GearPair::*scalar_ = nullptr;
    PerGear<bool> GearPair::*pair_ = nullptr;
    std::array<bool, kMethodCInputs> GearPair::*entries_ = nullptr;
    SwitchAccess<bool> access_{};
    int gear_ = 0;
    std::string_view pattern_{};
};

// A text: scalar, one gear's text, or a switch by its text.
class TextField {
  public:
    TextField(std::string GearPair::*scalar) : scalar_(scalar) {}
    TextField(PerGear<std::string> GearPair::*pair, int gear) : pair_(pair), gear_(gear) {}
    TextField(SwitchAccess<std::string_view> access) : access_(access) {}

    std::string get(const GearPair& g) const {
        if (access_.get) return std::string(access_.get(g));
        return scalar_ ? g.*scalar_ : (g.*pair_)[gear_];
    }
    // False, changing nothing, when `text` is no code of the switch.
    bool set(GearPair& g, std::string text) const {
        if (access_.set) return access_.set(g, text);
        (scalar_ ? g.*scalar_ : (g.*pair_)[gear_]) = std::move(text);
        return true;
    }

  private:
    std::string GearPair::*scalar_ = nullptr;
    PerGear<std::string> GearPair::*pair_ = nullptr;
    SwitchAccess<std::string_view> access_{};
    int gear_ = 0;
};

} // namespace gearcap
