// The results report (.VYS): the results of the last calculation, for printing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/gear_pair.h"
#include "files/report_stamp.h"

namespace gearcap {

// The report's bytes (Windows-1252, CR LF): the approximate form for the approximate methods, else
// the full form. `fileName` is the full path of the report file.
std::string resultsReportBytes(const GearPair& g, std::string_view fileName, const ReportStamp& stamp);

// The report lines of one validity message: its lines but the last (at most five; the last is the
// message's closing rule), then a blank line and a line of 40 underscores.
std::vector<std::string> validityMessageLines(std::string_view message);

} // namespace gearcap
