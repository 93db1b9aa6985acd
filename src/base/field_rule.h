// The rule of one dialog field: how it shows its value, what accepting a typed text does, and what
// the field takes (unit, accepted values, choices). Each dialog describes its fields once in a table
// of these; the Qt dialog, gearcap-cli --set and the tests all read that table.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

enum class FieldKind {
    Edit,    // a text field
    Check,   // a check box: the text is "1" (ticked) or "0"
    Choice,  // a radio group or list: the text is the chosen item's number
    Command, // a button: the text "1" presses it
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
    // Why the field takes no value in this state, where its dialog shows it disabled ("it is disabled
    // for the pinion material of type Eh"); empty for any other refusal.
    std::string disabled = {};

    static Accept ok() { return {}; }
    static Accept okFocus(std::string field) { return {true, std::move(field)}; }
    static Accept refused() { return {false, {}}; }
    static Accept refusedFocus(std::string field) { return {false, std::move(field)}; }
    static Accept refusedDisabled(std::string why) { return {false, {}, std::move(why)}; }
};

// One item of a radio group, list or two-way choice: the number the rule takes and its caption.
struct ChoiceItem {
    int number;
    std::string_view caption;
};

// What a field takes: read by the listings of gearcap-cli, the tool tips of the dialogs and the
// tests that hold each rule to its description.
struct FieldDescription {
    std::string_view unit{};    // "mm", "°", "N·m"; empty for a number without unit
    std::string_view accepts{}; // the values the rule accepts, e.g. "> 0", ">= 4", "1 .. 11, whole"
    std::span<const ChoiceItem> choices{};
    bool messageTellsLimit = false; // the refusal message already states the accepted values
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
    FieldDescription about{};
    // Whether a case (gearcap-cli --inputs) holds a line for the field in this state: a value the
    // rule would refuse now, or one the calculation computes itself, has none; a command is pressed
    // when this holds. Null: a field with a value always has its line, a command never.
    bool (*inCase)(const GearPair& g) = nullptr;
    // A check box whose state a later command of the case may give by itself (method C, which the
    // spectrum's "Compute factors" takes): the case is tried without its line, as without a command.
    bool mayBeLeftOut = false;
    // Whether the case gives the line before the lines of the dialog `givenBefore` (its key): a
    // value that a line of that dialog, given before it, would change on entry (a root radius above
    // the largest of the pressure angle, lives that no longer fit the teeth).
    bool (*givenFirst)(const GearPair& g) = nullptr;
    std::string_view givenBefore{};
};

// Accepting a typed text through the rule. A field of numbers refuses a text that is none with
// "Invalid input: "abc" is not a number" before its own rule sees it; an empty text goes to the
// rule, which may take it (a factor back to its computed value).
Accept acceptFieldText(const FieldRule& rule, GearPair& g, UserPort& ui, std::string_view text);

// The refusal message of a text that is not a number.
std::string notANumberMessage(std::string_view text);

// The text a field shows for the current data set.
std::string fieldText(const FieldRule& rule, const GearPair& g);

// The text that, given to the rule, sets the field to what the data set holds (angles in degrees,
// check boxes and choices by number, reals to the last bit); nothing when the case has no line for
// it. A command gives "1" when it is pressed.
std::optional<std::string> caseValue(const FieldRule& rule, const GearPair& g);

// The same value without the case's condition, for listings: empty for a command.
std::string currentValue(const FieldRule& rule, const GearPair& g);

using FieldTable = std::span<const FieldRule>;

// The rule of `symbol` in `table`; null when the table has none.
const FieldRule* ruleOf(FieldTable table, std::string_view symbol);

} // namespace gearcap
