// Writing and reading the data file by the layout table.
#include "files/data_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <vector>

#include "base/number_text.h"
#include "files/data_file_layout.h"
#include "files/text_bytes.h"

namespace gearcap {

namespace {

std::vector<std::string_view> blankSeparated(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
            ++pos;
        const std::size_t start = pos;
        while (pos < text.size() && text[pos] != ' ' && text[pos] != '\t')
            ++pos;
        if (pos > start) words.push_back(text.substr(start, pos - start));
    }
    return words;
}

std::optional<int> parseInteger(std::string_view word) {
    int value = 0;
    auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    if (result.ec != std::errc{} || result.ptr != word.data() + word.size()) return std::nullopt;
    return value;
}

// The bytes of a regular file; nothing for a folder, a device or a pipe (which could block the
// reading) and for a file that cannot be read.
std::optional<std::string> regularFileBytes(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, count);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

// ---- Writing ----

std::string charsText(const DataLine& line, const GearPair& g) {
    std::string text;
    for (const CharEntry& entry : line.chars)
        text += entry.digit ? static_cast<char>('0' + entry.digit->in(g)) : (entry.flag->in(g) ? '1' : '0');
    return text;
}

std::string realsText(const std::vector<RealField>& fields, const GearPair& g, int level, bool fixed41) {
    std::string text;
    for (const RealField& field : fields) {
        if (!text.empty()) text += ' ';
        const double value = field.in(g, level);
        text += fixed41 ? fixed(value, 4, 1) : dataFileReal(value);
    }
    return text;
}

std::string integersText(const DataLine& line, const GearPair& g) {
    std::string text = line.leadingBlank ? " " : "";
    for (std::size_t i = 0; i < line.integers.size(); ++i)
        text += (i > 0 ? " " : "") + std::to_string(line.integers[i].in(g));
    return text;
}

void writeLine(const DataLine& line, const GearPair& g, TextLines& out) {
    switch (line.kind) {
    case LineKind::Literal:
        out.add(std::string(line.literal));
        break;
    case LineKind::Chars:
        out.add(charsText(line, g));
        break;
    case LineKind::Reals:
        out.add(realsText(line.reals, g, 1, line.fixed41));
        break;
    case LineKind::Integers:
        out.add(integersText(line, g));
        break;
    case LineKind::Text:
        out.add(line.text->in(g));
        break;
    case LineKind::Levels:
        for (int level = 1; level <= g.p; ++level)
            out.add(realsText(line.reals, g, level, false));
        break;
    case LineKind::Step:
        break;
    }
}

// ---- Reading ----

class LineSource {
  public:
    explicit LineSource(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    // The next line, or nothing when the file has ended.
    std::optional<std::string> next() {
        if (position_ >= lines_.size()) return std::nullopt;
        return lines_[position_++];
    }

  private:
    std::vector<std::string> lines_;
    std::size_t position_ = 0;
};

bool readChars(const DataLine& line, std::string_view text, GearPair& g) {
    for (std::size_t i = 0; i < line.chars.size(); ++i) {
        const CharEntry& entry = line.chars[i];
        const char c = i < text.size() ? text[i] : '\0';
        if (entry.digit) {
            if (c < '0' || c > '9') return false;
            const int value = c - '0';
            if (value < entry.min || value > entry.max) return false;
            entry.digit->in(g) = value;
        } else {
            entry.flag->in(g) = c == '1';
        }
    }
    return true;
}

// A real that is not a number keeps the value the data set holds: reals never stop the reading.
void readReals(const std::vector<RealField>& fields, std::string_view text, GearPair& g, int level) {
    const auto words = blankSeparated(text);
    for (std::size_t i = 0; i < fields.size() && i < words.size(); ++i)
        if (auto value = parseReal(words[i])) fields[i].in(g, level) = *value;
}

bool readIntegers(const DataLine& line, std::string_view text, GearPair& g) {
    const auto words = blankSeparated(text);
    if (words.size() < line.integers.size()) return false;
    for (std::size_t i = 0; i < line.integers.size(); ++i) {
        auto value = parseInteger(words[i]);
        if (!value || *value < line.min || *value > line.max) return false;
        line.integers[i].in(g) = *value;
    }
    return true;
}

bool readText(const DataLine& line, std::string text, GearPair& g) {
    if (!line.allowedTexts.empty() &&
        std::find(line.allowedTexts.begin(), line.allowedTexts.end(), text) == line.allowedTexts.end())
        return false;
    line.text->in(g) = std::move(text);
    return true;
}

bool readLine(const DataLine& line, LineSource& source, GearPair& g) {
    if (line.kind == LineKind::Step) return true;
    const int count = line.kind == LineKind::Levels ? g.p : 1;
    for (int level = 1; level <= count; ++level) {
        auto text = source.next();
        if (!text) return false;
        switch (line.kind) {
        case LineKind::Literal:
            break;
        case LineKind::Chars:
            if (!readChars(line, *text, g)) return false;
            break;
        case LineKind::Reals:
            readReals(line.reals, *text, g, 1);
            break;
        case LineKind::Integers:
            if (!readIntegers(line, *text, g)) return false;
            break;
        case LineKind::Text:
            if (!readText(line, std::move(*text), g)) return false;
            break;
        case LineKind::Levels:
            readReals(line.reals, *text, g, level);
            break;
        case LineKind::Step:
            break;
        }
    }
    return true;
}

} // namespace

std::string dataFileBytes(const GearPair& g) {
    // The writer steps through a copy as the reader will, so that each condition sees the same values.
    GearPair state = g;
    TextLines out;
    for (const DataLine& line : dataFileLayout()) {
        if (!conditionHolds(line.condition, state)) continue;
        writeLine(line, state, out);
        if (line.after) line.after(state);
    }
    return out.bytes();
}

bool readDataFileBytes(std::string_view bytes, GearPair& g) {
    LineSource source(splitLines(bytes));
    for (const DataLine& line : dataFileLayout()) {
        if (!conditionHolds(line.condition, g)) continue;
        if (!readLine(line, source, g)) return false;
        if (line.after) line.after(g);
    }
    return true;
}

bool readDataFile(const std::filesystem::path& path, GearPair& g) {
    const std::optional<std::string> bytes = regularFileBytes(path);
    if (!bytes) return false;
    GearPair copy = g;
    if (!readDataFileBytes(*bytes, copy)) return false;
    g = std::move(copy);
    return true;
}

} // namespace gearcap
