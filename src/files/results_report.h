// The results report (.VYS): the results of the last calculation, for printing.
#pragma once

#include <string>
#include <string_view>

#include "core/gear_pair.h"
#include "files/report_stamp.h"

namespace gearcap {

// The report's bytes (Windows-1252, CR LF): the approximate form for spectrumMethod 1 and 2, else
// the full form. `fileName` is the full path of the report file.
std::string resultsReportBytes(const GearPair& g, std::string_view fileName, const ReportStamp& stamp);

} // namespace gearcap
