// The lines of a text file that a person may have written with any editor: a UTF-8 byte-order mark
// at its start is no part of the first line, and lines end with CR LF, LF or a CR alone.
#pragma once

#include <string_view>
#include <vector>

namespace gearcap {

// The lines of `text` without their ends; line k of the file is element k - 1. A text that ends
// with a line end has no empty line after it.
std::vector<std::string_view> textLines(std::string_view text);

} // namespace gearcap
