// Writing and reading the text form of a picture.
#include "base/picture_text.h"

#include <array>
#include <utility>
#include <vector>

#include "base/line_escapes.h"

namespace gearcap {

namespace {

// Turns a Picture into lines of text and back. pictureText writes the header, the size, the clip
// rectangle and then one line per item in list order; readPictureText splits the text into lines
// and lets a LineReader take each one apart from left to right. Both directions use the name
// tables below, so a name written for a value reads back as that value. The word order of each
// writeItem must match that of its reader, and reading ends at the first wrong line.
constexpr std::array<std::pair<Ink, std::string_view>, 7> kInkNames{{
    {Ink::Plain, "plain"},
    {Ink::Pinion, "pinion"},
    {Ink::Wheel, "wheel"},
    {Ink::Overload, "overload"},
    {Ink::BeyondKnee, "beyond-knee"},
    {Ink::Passing, "passing"},
    {Ink::Grid, "grid"},
}};

constexpr std::array<std::pair<Face, std::string_view>, 3> kFaceNames{{
    {Face::Courier, "courier"},
    {Face::Symbol, "symbol"},
    {Face::Sans, "sans"},
}};

constexpr std::array<std::pair<Align, std::string_view>, 3> kAlignNames{{
    {Align::Left, "left"},
    {Align::Centre, "centre"},
    {Align::Right, "right"},
}};

// A kind without a row gets the table's first name, so an Ink left out of kInkNames would be
// written as "plain" and read back as Ink::Plain.
template <typename Kind, std::size_t N>
std::string_view nameOf(const std::array<std::pair<Kind, std::string_view>, N>& names, Kind kind) {
    for (const auto& [each, name] : names)
        if (each == kind) return name;
    return names.front().second;
}

// Builds one line in the caller's string: the constructor adds the head, each << a blank and a
// word, and the destructor the line end. Used as a temporary, it closes its line at the end of the
// statement, before the next line begins.
class LineWriter {
  public:
    explicit LineWriter(std::string& out, std::string_view head) : out_(out) { out_ += head; }
    ~LineWriter() { out_ += '\n'; }
    LineWriter& operator<<(int value) {
        out_ += ' ';
        out_ += std::to_string(value);
        return *this;
    }
    LineWriter& operator<<(std::string_view word) {
        out_ += ' ';
        out_ += word;
        return *this;
    }
    // A copy would add a second line end when destroyed.
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

  private:
    std::string& out_;
};

void writeItem(std::string& out, const PictureLine& line, bool clipped) {
    LineWriter(out, "line") << line.from.x << line.from.y << line.to.x << line.to.y
                            << nameOf(kInkNames, line.ink) << line.width << int{line.dotted} << int{clipped};
}

void writeItem(std::string& out, const PictureCircle& circle, bool clipped) {
    LineWriter(out, "circle") << circle.centre.x << circle.centre.y << circle.diameter
                              << nameOf(kInkNames, circle.ink) << circle.width << int{clipped};
}

// The text goes last because it may contain blanks, which would split it into several words
// anywhere else.
void writeItem(std::string& out, const PictureText& text, bool clipped) {
    LineWriter(out, "text") << text.at.x << text.at.y << nameOf(kFaceNames, text.face) << text.size
                            << nameOf(kInkNames, text.ink) << nameOf(kAlignNames, text.align) << int{clipped}
                            << escapedInLine(text.text, Tabs::Kept);
}

// The words of one line, read from the left; the last word of a text line is the rest of the line.
class LineReader {
  public:
    explicit LineReader(std::string_view line) : rest_(line) {}

    // Takes the characters up to the next blank and drops just that one blank. Two blanks in a row
    // therefore give an empty word, which counts as a missing one.
    std::optional<std::string_view> word() {
        if (rest_.empty()) return std::nullopt;
        const auto blank = rest_.find(' ');
        const std::string_view word = rest_.substr(0, blank);
        rest_ = blank == std::string_view::npos ? std::string_view{} : rest_.substr(blank + 1);
        if (word.empty()) return std::nullopt;
        return word;
    }
    std::optional<int> number() {
        const auto text = word();
        return text ? wholeNumber(*text) : std::nullopt;
    }
    std::optional<bool> flag() {
        const auto value = number();
        if (!value || (*value != 0 && *value != 1)) return std::nullopt;
        return *value == 1;
    }
    template <typename Kind, std::size_t N>
    std::optional<Kind> named(const std::array<std::pair<Kind, std::string_view>, N>& names) {
        const auto text = word();
        // With no word left, `text` holds nothing and equals no name.
        for (const auto& [kind, name] : names)
            if (text == name) return kind;
        return std::nullopt;
    }
    // The rest of the line with its escapes undone; nothing for a bad escape.
    std::optional<std::string> unescapedRest() {
        // Only the single blank after the previous word has been dropped, so blanks that begin the
        // text are kept.
        const auto text = unescapedFromLine(rest_, Tabs::Kept);
        rest_ = {};
        return text;
    }
    bool atEnd() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

std::optional<PicturePoint> readPoint(LineReader& line) {
    // Each call moves the reader on, so x must be taken before y.
    const auto x = line.number();
    const auto y = line.number();
    if (!x || !y) return std::nullopt;
    return PicturePoint{*x, *y};
}

std::optional<PictureItem> readLine(LineReader& line) {
    const auto from = readPoint(line);
    const auto to = readPoint(line);
    const auto ink = line.named(kInkNames);
    const auto width = line.number();
    const auto dotted = line.flag();
    const auto clipped = line.flag();
    // `!dotted` and `!clipped` ask whether a flag was read, not whether it is set: a 0 passes.
    // Words left over make the line wrong.
    if (!from || !to || !ink || !width || !dotted || !clipped || !line.atEnd()) return std::nullopt;
    return PictureItem{PictureLine{*from, *to, *ink, *width, *dotted}, *clipped};
}

std::optional<PictureItem> readCircle(LineReader& line) {
    const auto centre = readPoint(line);
    const auto diameter = line.number();
    const auto ink = line.named(kInkNames);
    const auto width = line.number();
    const auto clipped = line.flag();
    if (!centre || !diameter || !ink || !width || !clipped || !line.atEnd()) return std::nullopt;
    return PictureItem{PictureCircle{*centre, *diameter, *ink, *width}, *clipped};
}

std::optional<PictureItem> readText(LineReader& line) {
    const auto at = readPoint(line);
    const auto face = line.named(kFaceNames);
    const auto size = line.number();
    const auto ink = line.named(kInkNames);
    const auto align = line.named(kAlignNames);
    const auto clipped = line.flag();
    // No atEnd check here, since whatever remains belongs to the text.
    if (!at || !face || !size || !ink || !align || !clipped) return std::nullopt;
    const auto text = line.unescapedRest();
    if (!text) return std::nullopt;
    // The values follow the member order of PictureText, where the text comes second, not the word
    // order of the line.
    return PictureItem{PictureText{*at, *text, *face, *size, *ink, *align}, *clipped};
}

// An empty line has no first word, matches no kind and so counts as wrong.
std::optional<PictureItem> readItem(std::string_view text) {
    LineReader line(text);
    const auto kind = line.word();
    if (kind == "line") return readLine(line);
    if (kind == "circle") return readCircle(line);
    if (kind == "text") return readText(line);
    return std::nullopt;
}

bool readSize(std::string_view text, Picture& picture) {
    LineReader line(text);
    if (line.word() != "size") return false;
    const auto width = line.number();
    const auto height = line.number();
    // A size of 0 is accepted, a negative one is not; `picture` is changed only once the whole
    // line has passed.
    if (!width || !height || *width < 0 || *height < 0 || !line.atEnd()) return false;
    picture.width = *width;
    picture.height = *height;
    return true;
}

bool readClip(std::string_view text, Picture& picture) {
    LineReader line(text);
    if (line.word() != "clip") return false;
    const auto topLeft = readPoint(line);
    const auto bottomRight = readPoint(line);
    if (!topLeft || !bottomRight || !line.atEnd()) return false;
    picture.clipTopLeft = *topLeft;
    picture.clipBottomRight = *bottomRight;
    return true;
}

// The lines are views into `text` and must not outlive it. A final line end opens no further line:
// "a\nb" and "a\nb\n" both give two lines, while "a\n\n" gives "a" and an empty one.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

} // namespace

std::string_view inkName(Ink ink) {
    return nameOf(kInkNames, ink);
}

std::optional<Ink> inkNamed(std::string_view name) {
    for (const auto& [ink, each] : kInkNames)
        if (each == name) return ink;
    return std::nullopt;
}

std::string pictureText(const Picture& picture) {
    std::string out(kPictureTextHeader);
    out += '\n';
    LineWriter(out, "size") << picture.width << picture.height;
    LineWriter(out, "clip") << picture.clipTopLeft.x << picture.clipTopLeft.y << picture.clipBottomRight.x
                            << picture.clipBottomRight.y;
    // The shape held by the variant picks the writeItem overload, so a new kind of shape needs its
    // own.
    for (const PictureItem& item : picture.items)
        std::visit([&](const auto& shape) { writeItem(out, shape, item.clipped); }, item.shape);
    return out;
}

PictureReading readPictureText(std::string_view text) {
    const std::vector<std::string_view> lines = linesOf(text);
    if (lines.empty() || lines[0] != kPictureTextHeader) return {std::nullopt, 1};
    Picture picture;
    // A text that ends too early is reported at the line it lacks: the header alone gives 2.
    if (lines.size() < 2 || !readSize(lines[1], picture)) return {std::nullopt, 2};
    if (lines.size() < 3 || !readClip(lines[2], picture)) return {std::nullopt, 3};
    for (std::size_t k = 3; k < lines.size(); ++k) {
        auto item = readItem(lines[k]);
        if (!item) return {std::nullopt, static_cast<int>(k) + 1};
        picture.items.push_back(std::move(*item));
    }
    return {std::move(picture), 0};
}

} // namespace gearcap
