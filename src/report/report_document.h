// The printed report as a document without a toolkit: a title block and sections of tables, text
// listings, paragraphs and figures, each value with its unit and its colour. The Qt layer lays it out
// on pages and paints it.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/picture.h"

namespace gearcap {

// A text with an optional index written lowered and smaller after it ("σ" with "F1").
struct ReportText {
    std::string text; // UTF-8
    std::string index;
    Ink ink = Ink::Plain;
    friend bool operator==(const ReportText&, const ReportText&) = default;
};

using ReportRow = std::vector<ReportText>;

// A table with a title row; `numeric` columns are aligned to the right.
struct ReportTable {
    std::vector<std::string> columns;
    std::vector<bool> numeric;
    std::vector<ReportRow> rows;
};

// Lines of fixed-width text as a text report holds them.
struct ReportListing {
    std::vector<std::string> lines;
};

// One paragraph; "\n" breaks its lines.
struct ReportParagraph {
    ReportText text;
};

// A drawing with its caption, scaled to the width of the page.
struct ReportFigure {
    Picture picture;
    std::string caption;
};

using ReportBlock = std::variant<ReportParagraph, ReportTable, ReportListing, ReportFigure>;

struct ReportSection {
    std::string title;
    int level = 1; // 1 a part of the report, 2 a section of a part
    std::vector<ReportBlock> blocks;
};

struct ReportDocument {
    std::string title;
    std::vector<std::pair<std::string, std::string>> titleBlock; // label, value
    std::vector<ReportSection> sections;
};

} // namespace gearcap
