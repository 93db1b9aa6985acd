// Writing and reading the text form of the printed report.
#include "report/report_text.h"

#include <vector>

#include "base/line_escapes.h"
#include "base/picture_text.h"

namespace gearcap {

namespace {

// The fields of one line, split at its tabs and unescaped; nothing for a bad escape.
std::optional<std::vector<std::string>> fieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    // The loop leaves through one of the two returns. A line with n tabs gives n + 1 fields, so an
    // empty line gives one empty field and the result holds at least one string; take() relies on
    // that when it reads f[0].
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        // Splitting comes before unescaping, because a tab inside a field is written as an escape
        // and a bare tab is a separator. For the last field tab is npos, and the oversized count
        // makes substr stop at the end of the line. After a trailing tab start equals the line's
        // length, which substr accepts and turns into an empty field.
        auto field = unescapedFromLine(line.substr(start, tab - start), Tabs::Escaped);
        if (!field) return std::nullopt;
        fields.push_back(std::move(*field));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

// Gathers the text in one string. line() escapes the fields but not the kind, so a kind must hold
// no tab or line end; raw() is for text that brings its own line ends, such as the header and the
// picture of a figure.
class TextWriter {
  public:
    void line(std::string_view kind, const std::vector<std::string>& fields = {}) {
        out_ += kind;
        for (const std::string& field : fields) {
            out_ += '\t';
            out_ += escapedInLine(field, Tabs::Escaped);
        }
        out_ += '\n';
    }
    void raw(std::string_view text) { out_ += text; }
    // Callable on an rvalue, as in std::move(out).text(), because it gives the buffer away and
    // leaves the writer spent.
    std::string text() && { return std::move(out_); }

  private:
    std::string out_;
};

// Puts the ink first, unlike the member order of ReportText; cellsOf() reads the three fields back
// in this order.
void addCell(std::vector<std::string>& fields, const ReportText& cell) {
    fields.emplace_back(inkName(cell.ink));
    fields.push_back(cell.text);
    fields.push_back(cell.index);
}

// reportText() picks among these overloads with std::visit. A new kind of block needs one here and
// a branch in TextReader::take().
void writeBlock(TextWriter& out, const ReportParagraph& paragraph) {
    std::vector<std::string> fields;
    addCell(fields, paragraph.text);
    out.line("paragraph", fields);
}

// The flags follow the titles directly, and the reader refuses a numeric line whose number of
// flags differs from the number of columns.
void writeBlock(TextWriter& out, const ReportTable& table) {
    out.line("table", table.columns);
    std::vector<std::string> flags;
    for (bool numeric : table.numeric)
        flags.push_back(numeric ? "1" : "0");
    out.line("numeric", flags);
    for (const ReportRow& row : table.rows) {
        std::vector<std::string> fields;
        for (const ReportText& cell : row)
            addCell(fields, cell);
        out.line("row", fields);
    }
}

void writeBlock(TextWriter& out, const ReportListing& listing) {
    out.line("listing");
    for (const std::string& line : listing.lines)
        out.line("text", {line});
}

void writeBlock(TextWriter& out, const ReportFigure& figure) {
    const std::string picture = pictureText(figure.picture);
    // Counts line ends, so the picture text has to end with one for the count to match the lines
    // that takeFigure() will take.
    int lines = 0;
    for (char c : picture)
        lines += c == '\n';
    out.line("figure", {std::to_string(lines), figure.caption});
    out.raw(picture);
}

// The cells of a paragraph or a row: three fields each.
std::optional<ReportRow> cellsOf(const std::vector<std::string>& fields, std::size_t first) {
    // Needs first <= fields.size(), or the unsigned difference wraps. A paragraph of four fields
    // gives (4 - 1) % 3 = 0 and one cell; a bare "row" gives an empty row, not an error.
    if ((fields.size() - first) % 3 != 0) return std::nullopt;
    ReportRow cells;
    for (std::size_t k = first; k < fields.size(); k += 3) {
        const std::optional<Ink> ink = inkNamed(fields[k]);
        if (!ink) return std::nullopt;
        cells.push_back({fields[k + 1], fields[k + 2], *ink});
    }
    return cells;
}

// Reads the lines after the header into `report`; the number of the first wrong line, or 0.
class TextReader {
  public:
    TextReader(std::string_view text, ReportDocument& report) : text_(text), report_(report) {}

    // Stops at the first line that fails. number_ already names that line because nextLine()
    // counted it, except where takeFigure() sets another. An empty line between others is refused,
    // since no kind matches it, while the line end closing the text adds no extra line.
    int read() {
        while (!text_.empty()) {
            const std::string_view line = nextLine();
            const auto fields = fieldsOf(line);
            if (!fields || !take(*fields)) return number_;
        }
        return 0;
    }

    // Takes a line and its line end off the front of text_; the last line may lack one. The views
    // point into the caller's text, which must outlive the reader.
    std::string_view nextLine() {
        const auto end = text_.find('\n');
        const std::string_view line = text_.substr(0, end);
        text_ = end == std::string_view::npos ? std::string_view{} : text_.substr(end + 1);
        ++number_;
        return line;
    }

  private:
    // The order of the tests carries the rules: title, origin and section may come at any point,
    // the blocks need a section, and the remaining lines need a block to continue. A known kind
    // with a wrong number of fields falls through and ends in false.
    bool take(const std::vector<std::string>& f) {
        const std::string& kind = f[0];
        // The comma expressions here and below store the part and then yield true.
        if (kind == "title" && f.size() == 2) return (report_.title = f[1], true);
        if (kind == "origin" && f.size() == 3) return (report_.titleBlock.emplace_back(f[1], f[2]), true);
        if (kind == "section" && f.size() == 3) return takeSection(f);
        if (report_.sections.empty()) return false;
        std::vector<ReportBlock>& blocks = report_.sections.back().blocks;
        if (kind == "paragraph") {
            const auto cells = cellsOf(f, 1);
            // A paragraph is one cell, though cellsOf() would accept none or several.
            if (!cells || cells->size() != 1) return false;
            return (blocks.push_back(ReportParagraph{cells->front()}), true);
        }
        // Starts with the titles alone; the numeric and row lines that follow fill in the rest.
        if (kind == "table") return (blocks.push_back(ReportTable{{f.begin() + 1, f.end()}, {}, {}}), true);
        if (kind == "listing" && f.size() == 1) return (blocks.push_back(ReportListing{}), true);
        if (kind == "figure" && f.size() == 3) return takeFigure(f, blocks);
        if (blocks.empty()) return false;
        // Continuation lines go to the last block, so a "row" or "text" line after a paragraph or
        // a figure is refused.
        if (auto* table = std::get_if<ReportTable>(&blocks.back())) return takeTableLine(f, *table);
        auto* listing = std::get_if<ReportListing>(&blocks.back());
        if (!listing || kind != "text" || f.size() != 2) return false;
        return (listing->lines.push_back(f[1]), true);
    }

    bool takeSection(const std::vector<std::string>& f) {
        const auto level = wholeNumber(f[1]);
        if (!level || (*level != 1 && *level != 2)) return false;
        report_.sections.push_back({f[2], *level, {}});
        return true;
    }

    bool takeTableLine(const std::vector<std::string>& f, ReportTable& table) {
        // The flags must still be empty, which refuses a second numeric line once flags are
        // stored.
        if (f[0] == "numeric" && table.numeric.empty() && f.size() == table.columns.size() + 1) {
            for (std::size_t k = 1; k < f.size(); ++k) {
                if (f[k] != "0" && f[k] != "1") return false;
                table.numeric.push_back(f[k] == "1");
            }
            return true;
        }
        if (f[0] != "row") return false;
        const auto cells = cellsOf(f, 1);
        if (!cells) return false;
        table.rows.push_back(*cells);
        return true;
    }

    bool takeFigure(const std::vector<std::string>& f, std::vector<ReportBlock>& blocks) {
        const auto lines = wholeNumber(f[1]);
        if (!lines || *lines < 1) return false;
        // nextLine() moves number_ on through the picture, so the place of the figure line is kept
        // for the two error cases below.
        const int figureLine = number_;
        std::string picture;
        for (int k = 0; k < *lines; ++k) {
            if (text_.empty()) return (number_ = figureLine, false); // fewer lines than it counts
            picture += nextLine();
            picture += '\n';
        }
        const PictureReading reading = readPictureText(picture);
        if (!reading.picture) {
            number_ = figureLine + reading.badLine;
            return false;
        }
        blocks.push_back(ReportFigure{*reading.picture, f[2]});
        return true;
    }

    std::string_view text_;
    ReportDocument& report_;
    int number_ = 1; // the header
};

} // namespace

std::string reportText(const ReportDocument& report) {
    TextWriter out;
    out.raw(kReportTextHeader);
    out.raw("\n");
    // The title and the title block come before the sections, and each section before its blocks,
    // because the reader attaches a block to the section it read last.
    out.line("title", {report.title});
    for (const auto& [label, value] : report.titleBlock)
        out.line("origin", {label, value});
    for (const ReportSection& section : report.sections) {
        out.line("section", {std::to_string(section.level), section.title});
        for (const ReportBlock& block : section.blocks)
            std::visit([&out](const auto& b) { writeBlock(out, b); }, block);
    }
    return std::move(out).text();
}

ReportReading readReportText(std::string_view text) {
    const auto end = text.find('\n');
    if (text.substr(0, end) != kReportTextHeader) return {std::nullopt, 1};
    ReportDocument report;
    TextReader reader(end == std::string_view::npos ? std::string_view{} : text.substr(end + 1), report);
    const int bad = reader.read();
    // The report may be partly filled at this point; it is dropped, so a caller gets a whole
    // report or none.
    if (bad != 0) return {std::nullopt, bad};
    return {std::move(report), 0};
}

} // namespace gearcap
