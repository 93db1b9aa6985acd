// Splitting a text into its lines.
#include "base/text_lines.h"

namespace gearcap {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

// The lines are views into the caller's text, which must outlive them. An empty text gives no
// lines.
std::vector<std::string_view> textLines(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        // Without a further line end, end is npos and substr takes the whole rest.
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        // CR LF counts as one end, else "a\r\nb" would gain an empty line.
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
    return lines;
}

} // namespace gearcap
