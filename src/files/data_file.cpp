// Writing and reading the data file by the layout table.
#include "files/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/message_log.h"
#include "base/number_text.h"
#include "files/data_file_check.h"
#include "files/data_file_layout.h"
#include "files/text_bytes.h"
#include "run/defaults.h"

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

DataFileReading tooLarge() {
    return {false, 0, "The file is larger than " + std::to_string(kMaxDataFileBytes >> 20) + " MB."};
}

// The bytes of the regular file at `path` into `bytes`. The file opened is checked, so that a pipe
// put in its place cannot block the reading: a folder, a device or a pipe, a file that cannot be
// read, and one above the bound (not read at all) are refused.
DataFileReading regularFileBytes(const std::filesystem::path& path, std::string& bytes) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return {false, 0, {}};
    struct stat status {};
    DataFileReading reading{false, 0, {}};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        reading =
            static_cast<std::uintmax_t>(status.st_size) > kMaxDataFileBytes ? tooLarge() : DataFileReading{};
        char buffer[4096];
        // A file that grows while it is read stops one byte beyond the bound.
        while (reading && bytes.size() <= kMaxDataFileBytes) {
            const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) reading = {false, 0, {}};
            if (count <= 0) break;
            bytes.append(buffer, static_cast<std::size_t>(count));
        }
        if (reading && bytes.size() > kMaxDataFileBytes) reading = tooLarge();
    }
    ::close(descriptor);
    return reading;
}

// ---- Writing ----

std::string charsText(const DataLine& line, const GearPair& g) {
    std::string text;
    for (const CharEntry& entry : line.chars)
        text += entry.digit ? static_cast<char>('0' + entry.digit->get(g)) : (entry.flag->get(g) ? '1' : '0');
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
        text += (i > 0 ? " " : "") + std::to_string(line.integers[i].get(g));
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
        out.add(line.text->get(g));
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

// The lines of the file one after the other, each as UTF-8 without its CR LF or LF, numbered from 1.
class LineSource {
  public:
    explicit LineSource(std::string_view bytes) : rest_(bytes) {}
    // The next line, or nothing when the file has ended.
    std::optional<std::string> next() {
        if (rest_.empty()) return std::nullopt;
        const std::size_t end = rest_.find('\n');
        std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number_;
        return fromWindows1252(line);
    }
    // The number of the line `next` gave last; the one it will give once the file has ended.
    int number() const { return number_; }

  private:
    std::string_view rest_;
    int number_ = 0;
};

// Whether the reals of the file are stored, or only its switches, counts and texts.
enum class ReadReals { Stored, Skipped };

// What is wrong with a line; nothing when it was read.
using LineFault = std::optional<std::string>;

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

LineFault readChars(const DataLine& line, std::string_view text, GearPair& g) {
    for (std::size_t i = 0; i < line.chars.size(); ++i) {
        const CharEntry& entry = line.chars[i];
        const char c = i < text.size() ? text[i] : '\0';
        if (entry.digit) {
            if (c < '0' || c > '9' || c - '0' < entry.min || c - '0' > entry.max ||
                !entry.digit->set(g, c - '0'))
                return "character " + std::to_string(i + 1) + " is no digit from " +
                       std::to_string(entry.min) + " to " + std::to_string(entry.max) + ".";
        } else {
            entry.flag->set(g, c == '1');
        }
    }
    return std::nullopt;
}

// A line of blank-separated numbers holds exactly as many as its fields.
LineFault wordCount(const std::vector<std::string_view>& words, std::size_t fields) {
    if (words.size() < fields)
        return std::string(fields == 1 ? "the number is missing." : "a number is missing.");
    if (words.size() > fields) return inQuotes(words[fields]) + " stands after the last number of the line.";
    return std::nullopt;
}

LineFault readReals(const std::vector<RealField>& fields, std::string_view text, GearPair& g, int level,
                    ReadReals reals) {
    const auto words = blankSeparated(text);
    if (LineFault fault = wordCount(words, fields.size())) return fault;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto value = parseDataFileReal(words[i]);
        if (!value) return inQuotes(words[i]) + " is no number.";
        if (reals == ReadReals::Stored) fields[i].in(g, level) = *value;
    }
    return std::nullopt;
}

LineFault readIntegers(const DataLine& line, std::string_view text, GearPair& g) {
    const auto words = blankSeparated(text);
    if (LineFault fault = wordCount(words, line.integers.size())) return fault;
    for (std::size_t i = 0; i < line.integers.size(); ++i) {
        auto value = parseInteger(words[i]);
        if (!value || *value < line.min || *value > line.max)
            return inQuotes(words[i]) + " is no whole number from " + std::to_string(line.min) + " to " +
                   std::to_string(line.max) + ".";
        line.integers[i].set(g, *value);
    }
    return std::nullopt;
}

LineFault readText(const DataLine& line, std::string text, GearPair& g) {
    const bool allowed =
        line.allowedTexts.empty() ||
        std::find(line.allowedTexts.begin(), line.allowedTexts.end(), text) != line.allowedTexts.end();
    if (!allowed || !line.text->set(g, text))
        return inQuotes(text) + " is none of the codes this line takes.";
    return std::nullopt;
}

LineFault readLineText(const DataLine& line, std::string text, GearPair& g, int level, ReadReals reals) {
    switch (line.kind) {
    case LineKind::Chars:
        return readChars(line, text, g);
    case LineKind::Reals:
        return readReals(line.reals, text, g, 1, reals);
    case LineKind::Integers:
        return readIntegers(line, text, g);
    case LineKind::Text:
        return readText(line, std::move(text), g);
    case LineKind::Levels:
        return readReals(line.reals, text, g, level, reals);
    case LineKind::Literal:
    case LineKind::Step:
        break;
    }
    return std::nullopt;
}

DataFileReading refusedAt(int line, const std::string& reason) {
    return {false, line, "Line " + std::to_string(line) + ": " + reason};
}

// Reads the file's lines into `g` and notes the values that dialog fields edit in `inputs`.
DataFileReading parseDataFile(std::string_view bytes, GearPair& g, ReadReals reals,
                              std::vector<ReadInput>& inputs) {
    LineSource source(bytes);
    for (const DataLine& line : dataFileLayout()) {
        if (!conditionHolds(line.condition, g)) continue;
        const int count = line.kind == LineKind::Step ? 0 : line.kind == LineKind::Levels ? g.p : 1;
        for (int level = 1; level <= count; ++level) {
            auto text = source.next();
            if (line.missing && (!text || text->find_first_not_of(" \t") == std::string::npos)) {
                line.missing(g);
                break;
            }
            if (!text)
                return {false, source.number() + 1,
                        "The file ends before its line " + std::to_string(source.number() + 1) + "."};
            if (LineFault fault = readLineText(line, std::move(*text), g, level, reals))
                return refusedAt(source.number(), *fault);
            for (std::string& symbol : editingSymbols(line, g, level))
                if (!symbol.empty()) inputs.push_back({source.number(), std::move(symbol)});
        }
        if (line.after) line.after(g);
    }
    return {};
}

// The program's defaults for the file's gearing with the file's switches, counts and texts.
GearPair defaultsWithSwitchesOf(std::string_view bytes, Gearing gearingType) {
    MessageLog ui;
    GearPair g;
    programStart(g, ui);
    if (gearingType != g.gearingType) {
        g.gearingType = gearingType;
        resetToDefaults(g, ui);
    }
    std::vector<ReadInput> ignored;
    parseDataFile(bytes, g, ReadReals::Skipped, ignored);
    return g;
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

DataFileReading readDataFileBytes(std::string_view bytes, GearPair& g) {
    std::vector<ReadInput> inputs;
    DataFileReading reading = parseDataFile(bytes, g, ReadReals::Stored, inputs);
    if (!reading) return reading;
    const Gearing gearingType = g.gearingType;
    return firstRefusedInput(g, inputs, [&] { return defaultsWithSwitchesOf(bytes, gearingType); });
}

DataFileReading readDataFile(const std::filesystem::path& path, GearPair& g) {
    std::string bytes;
    if (DataFileReading opened = regularFileBytes(path, bytes); !opened) return opened;
    GearPair copy = g;
    DataFileReading reading = readDataFileBytes(bytes, copy);
    if (reading) g = std::move(copy);
    return reading;
}

} // namespace gearcap
