// References to fields of the data set that the data file's lines name: a scalar, one gear of a
// PerGear, a level of a spectrum-order array, or an entry of a flag array.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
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

// An integer: scalar or one gear's value.
class IntField {
  public:
    IntField(int GearPair::*scalar, std::string_view symbol = {}) : scalar_(scalar), pattern_(symbol) {}
    IntField(PerGear<int> GearPair::*pair, int gear, std::string_view pattern = {})
        : pair_(pair), gear_(gear), pattern_(pattern) {}

    int& in(GearPair& g) const { return scalar_ ? g.*scalar_ : (g.*pair_)[gear_]; }
    int in(const GearPair& g) const { return scalar_ ? g.*scalar_ : (g.*pair_)[gear_]; }
    std::string symbol() const { return gearSymbol(pattern_, gear_); }

  private:
    int GearPair::*scalar_ = nullptr;
    PerGear<int> GearPair::*pair_ = nullptr;
    int gear_ = 0;
    std::string_view pattern_{};
};

// A switch: scalar, one gear's switch, or an entry of the method C entered switches.
class BoolField {
  public:
    BoolField(bool GearPair::*scalar, std::string_view symbol = {}) : scalar_(scalar), pattern_(symbol) {}
    BoolField(PerGear<bool> GearPair::*pair, int gear, std::string_view pattern = {})
        : pair_(pair), gear_(gear), pattern_(pattern) {}
    BoolField(std::array<bool, kMethodCInputs> GearPair::*entries, int index)
        : entries_(entries), gear_(index) {}

    bool& in(GearPair& g) const { return const_cast<bool&>(in(std::as_const(g))); }
    const bool& in(const GearPair& g) const {
        if (scalar_) return g.*scalar_;
        if (pair_) return (g.*pair_)[gear_];
        return (g.*entries_)[static_cast<std::size_t>(gear_)];
    }
    std::string symbol() const { return gearSymbol(pattern_, gear_); }

  private:
    bool GearPair::*scalar_ = nullptr;
    PerGear<bool> GearPair::*pair_ = nullptr;
    std::array<bool, kMethodCInputs> GearPair::*entries_ = nullptr;
    int gear_ = 0;
    std::string_view pattern_{};
};

// A text: scalar or one gear's text.
class TextField {
  public:
    TextField(std::string GearPair::*scalar) : scalar_(scalar) {}
    TextField(PerGear<std::string> GearPair::*pair, int gear) : pair_(pair), gear_(gear) {}

    std::string& in(GearPair& g) const { return scalar_ ? g.*scalar_ : (g.*pair_)[gear_]; }
    const std::string& in(const GearPair& g) const { return scalar_ ? g.*scalar_ : (g.*pair_)[gear_]; }

  private:
    std::string GearPair::*scalar_ = nullptr;
    PerGear<std::string> GearPair::*pair_ = nullptr;
    int gear_ = 0;
};

} // namespace gearcap
