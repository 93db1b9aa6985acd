// Escapes and numbers of the line formats.
#include "base/line_escapes.h"

#include <charconv>

namespace gearcap {

// Doubling the backslash keeps this reversible: a backslash and the letter n become \\n, which
// reads back as those two characters, not a line break.
std::string escapedInLine(std::string_view text, Tabs tabs) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t' && tabs == Tabs::Escaped)
            out += "\\t";
        else
            out += c;
    }
    return out;
}

std::optional<std::string> unescapedFromLine(std::string_view text, Tabs tabs) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '\\') {
            out += text[k];
            continue;
        }
        // A text ending in an unpaired backslash is refused here, before text[k] reads past the
        // end.
        if (++k == text.size()) return std::nullopt;
        if (text[k] == '\\')
            out += '\\';
        else if (text[k] == 'n')
            out += '\n';
        else if (text[k] == 't' && tabs == Tabs::Escaped)
            out += '\t';
        else
            return std::nullopt;
    }
    return out;
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reads 12 from "12x" but stops short of the end, so it is refused, like an empty
    // text, a leading plus or an overflow.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace gearcap
