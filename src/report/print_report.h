// The printed report of a calculation: one document with the title block, the inputs in the groups
// of the input report, the results with units and marks, the validity restrictions, the generated
// tooth forms, the S-N courses and, for a spectrum, the equivalent loads and the damage of the levels.
#pragma once

#include <filesystem>
#include <string>

#include "base/gear_pair.h"
#include "base/user_port.h"
#include "files/report_stamp.h"
#include "report/report_document.h"

namespace gearcap {

// What the title block names besides the program: the data file of the calculation (empty when it
// has none) and when the report was made.
struct ReportOrigin {
    std::string dataFile;
    ReportStamp stamp;
};

inline constexpr const char* kReportTitle = "Load capacity of a cylindrical gear pair by ISO 6336";
inline constexpr const char* kNoDataFile = "not saved";

// The name that the PDF file dialog offers: the data file's with ".pdf", else "report.pdf".
std::filesystem::path suggestedReportName(const std::filesystem::path& dataFile);

inline constexpr const char* kCannotPrintMessage = "The report can not be written.";

// The report of the results the data set holds after a valid calculation. The data set is left as it
// is: the plots prepare their course data on copies (messages of those steps go to `ui`).
ReportDocument printReport(const GearPair& g, UserPort& ui, const ReportOrigin& origin);

} // namespace gearcap
