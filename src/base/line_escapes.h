// Texts and numbers inside one line of the program's line formats (the picture and report texts
// that gearcap-cli hands to the painting helper): "\\" for a backslash, "\n" for a line break and,
// where fields are separated by tabs, "\t" for a tab, so that a text never breaks its line or field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gearcap {

// A picture's text runs to the end of its line and keeps its tabs; a report's fields are separated
// by tabs, so a tab inside one is escaped.
enum class Tabs { Kept, Escaped };

std::string escapedInLine(std::string_view text, Tabs tabs);
// The text with its escapes undone; nothing for a bad escape (also "\t" where tabs are kept).
std::optional<std::string> unescapedFromLine(std::string_view text, Tabs tabs);

// The whole number that `text` is, all of it; nothing otherwise.
std::optional<int> wholeNumber(std::string_view text);

} // namespace gearcap
