// The layout of the data file (.PEV) as one ordered table of lines: what each line holds, in which
// form, and under which condition it exists. The writer and the reader both walk this table.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/data_fields.h"

namespace gearcap {

enum class LineKind {
    Literal,  // a fixed text; read back without comparing it
    Chars,    // one character per entry: "1"/"0" for a switch, a digit for a small integer
    Reals,    // reals separated by one blank, each in the 23-character form (or width 4, 1 decimal)
    Integers, // integers separated by one blank, optionally after one leading blank
    Text,     // a text of the data set as stored
    Levels,   // p lines, one per spectrum level, of the level's reals separated by one blank
    Step,     // no line: only its `after` runs, a rule that follows from the lines before it
};

// One character of a Chars line: a switch, or a one-digit integer within [min, max].
struct CharEntry {
    std::optional<BoolField> flag{};
    std::optional<IntField> digit{};
    int min = 0;
    int max = 9;
};

// A line exists when `test` (if any) holds and `flag` (if any) has the value `expected`.
struct Condition {
    bool (*test)(const GearPair&) = nullptr;
    std::optional<BoolField> flag{};
    bool expected = true;
};

struct DataLine {
    LineKind kind = LineKind::Literal;
    Condition condition{};
    std::string_view literal{};
    std::vector<CharEntry> chars{};
    std::vector<RealField> reals{};
    bool fixed41 = false; // the contact pattern length: width 4, 1 decimal
    std::vector<IntField> integers{};
    bool leadingBlank = false;
    int min = 0; // range of the integers; a file outside it is refused
    int max = 0;
    std::optional<TextField> text{};
    std::span<const std::string_view> allowedTexts{}; // empty: any text
    // Runs after the line was read, and after it was written on the writer's copy of the data set,
    // so that the conditions of later lines see the same values in both.
    void (*after)(GearPair&) = nullptr;
    // Set on the lines appended after the last line of earlier files: an earlier file ends before
    // the line (or holds a blank line there), and this gives its values instead.
    void (*missing)(GearPair&) = nullptr;
    // When set and false, the line holds results that no dialog field edits, whatever its fields'
    // symbols (the equivalent loads that a spectrum gives, for one).
    bool (*edited)(const GearPair&) = nullptr;
};

// The lines of the data file in their order.
const std::vector<DataLine>& dataFileLayout();

bool conditionHolds(const Condition& condition, const GearPair& g);

// The symbols of the dialog fields that edit the values of `line` as the data set `g` holds them
// (one per value, empty for a result; a level line names the values of `level`).
std::vector<std::string> editingSymbols(const DataLine& line, const GearPair& g, int level);

// The first line of every data file.
inline constexpr std::string_view kDataFileTitle =
    "This file is designated for data loading, IT MUST NOT BE CHANGED !!";

} // namespace gearcap
