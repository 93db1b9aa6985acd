// The printed report as lines of text, so that gearcap-cli, which links no toolkit, can hand the
// document to the painting helper (gearcap-paint) on a pipe and the helper can read it back whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "report/report_document.h"

namespace gearcap {

// The first line of every report text; a later form of the text gets another number.
inline constexpr std::string_view kReportTextHeader = "gearcap-report 1";

// One line per part, its fields separated by tabs and escaped as base/line_escapes.h says:
//   gearcap-report 1
//   title TEXT
//   origin LABEL VALUE                     (a line of the title block)
//   section LEVEL TITLE
//   paragraph INK TEXT INDEX
//   table COLUMN...                        (the title row; then)
//   numeric 0|1...                         (one flag a column: aligned to the right)
//   row INK TEXT INDEX INK TEXT INDEX...   (any number, a cell three fields)
//   listing                                (then any number of)
//   text LINE
//   figure LINES CAPTION                   (then LINES lines of a picture text)
// A paragraph, table, listing or figure belongs to the section before it.
std::string reportText(const ReportDocument& report);

struct ReportReading {
    std::optional<ReportDocument> report; // nothing when the text is not a report text
    int badLine = 0;                      // then the number of the first line that is wrong (1 = first)
};

ReportReading readReportText(std::string_view text);

} // namespace gearcap
