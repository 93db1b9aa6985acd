// Windows-1252 and CR LF lines.
#include "files/text_bytes.h"

#include <array>
#include <cstdint>

namespace gearcap {

namespace {

// Unicode code points of the bytes 0x80..0x9F in Windows-1252; 0 where the code page has none.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The next code point of `text` from `pos`, which moves past it; an invalid sequence gives U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    // The position moves on before any check, so even an invalid byte makes progress and the
    // caller's loop ends. `pos` must lie inside the text.
    const auto lead = static_cast<std::uint8_t>(text[pos++]);
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) return lead;
    // The lead byte's high bits tell how many bytes follow, its low bits start the code. For C2 B7
    // the lead leaves 2, and (2 << 6) | 0x37 gives 0xB7, the middle dot.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks a sequence is not consumed but read next as a new lead: C3 41
        // becomes "?" and then "A".
        if (pos >= text.size() || (static_cast<std::uint8_t>(text[pos]) & 0xC0) != 0x80) return 0xFFFD;
        code = (code << 6) | (static_cast<std::uint8_t>(text[pos++]) & 0x3F);
    }
    return code;
}

char windows1252Byte(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    // The index of the match gives the byte: 0x20AC at index 0 becomes 0x80.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == code) return static_cast<char>(0x80 + i);
    return '?';
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        // Three bytes are enough, since the largest code in the table is 0x2122; 0x20AC becomes E2
        // 82 AC.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

std::string toWindows1252(std::string_view utf8) {
    std::string out;
    // Each character yields one byte, so the UTF-8 length is an upper bound.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size())
        out += windows1252Byte(nextCodePoint(utf8, pos));
    return out;
}

std::string fromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        char32_t code = byte;
        if (byte >= 0x80 && byte < 0xA0)
            code = kHighControls[byte - 0x80] ? kHighControls[byte - 0x80] : U'?';
        appendUtf8(out, code);
    }
    return out;
}

std::string TextLines::bytes() const {
    std::string out;
    for (const std::string& line : lines_)
        out += toWindows1252(line) + "\r\n";
    return out;
}

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // `next` must be taken before `end` is replaced below, as it still needs to know whether
        // an LF was found.
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        // One CR at most is dropped; a CR elsewhere in the line remains part of the text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(fromWindows1252(line));
        start = next;
    }
    return lines;
}

} // namespace gearcap
