// The rule of one dialog field: how it shows its value and what accepting a typed text does.
// Each dialog describes its fields once in a table of these; the Qt dialog, gearcap-cli --set and
// the tests all read that table.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

enum class FieldKind {
    Edit,   // a text field
    Check,  // a check box: the text is "1" (ticked) or "0"
    Choice, // a radio group or list: the text is the chosen item's number
};

// How a field shows its value: width:decimals, in degrees when the data set holds radians.
struct Format {
    int width = 1;
    int decimals = 0;
    bool degrees = false;
};

// The outcome of accepting a field's text. A refused field has already shown its message; the
// dialog then gives the focus back to `focus` (the refused field itself when empty). An accepted
// field may also name a field to move the focus to.
struct Accept {
    bool accepted = true;
    std::string focus;

    static Accept ok() { return {}; }
    static Accept okFocus(std::string field) { return {true, std::move(field)}; }
    static Accept refused() { return {false, {}}; }
    static Accept refusedFocus(std::string field) { return {false, std::move(field)}; }
};

struct FieldRule {
    std::string_view symbol; // the data-set symbol, e.g. "z1"; also the gearcap-cli --set name
    FieldKind kind = FieldKind::Edit;
    Format format{};
    Accept (*accept)(GearPair& g, UserPort& ui, std::string_view text) = nullptr;
    // The value the field displays (before the degree conversion of its format).
    double (*value)(const GearPair& g) = nullptr;
    // A text that replaces the formatted value, for fields that show something else (may be null).
    std::string (*text)(const GearPair& g) = nullptr;
};

// The text a field shows for the current data set.
std::string fieldText(const FieldRule& rule, const GearPair& g);

using FieldTable = std::span<const FieldRule>;

} // namespace gearcap
