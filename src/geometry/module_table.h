// The table of standard normal modules (ČSN 01 4608) shown by the module table window.
#pragma once

#include "base/shown_texts.h"
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gearcap {

inline const std::string_view kModuleTableCaption = shownText(ShownText::ModuleTableCaption);
constexpr std::string_view kModuleColumnHeading = "Row  1    Row  2";
constexpr int kModuleColumnPairs = 4;

// One line of a column pair: a Row 1 value with "--" for Row 2, or "--" with a Row 2 value.
struct ModuleLine {
    std::string_view row1;
    std::string_view row2;
};

// The lines of column pair `pair` (0..3, one decade group each), Row 1 and Row 2 values
// alternating, with decimal commas as printed.
std::vector<ModuleLine> moduleTableLines(int pair);

} // namespace gearcap
