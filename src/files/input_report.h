// The input report (.VST): the inputs of the data set in labelled lines, for printing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/gear_pair.h"
#include "files/report_stamp.h"

namespace gearcap {

// The report's bytes (Windows-1252, CR LF). `fileName` is the full name chosen in the save dialog.
// The quality grade of a gear of the kind "Other material" is cleared in the data set, so that it
// prints empty and the data file written next stores it empty.
std::string inputReportBytes(GearPair& g, std::string_view fileName, const ReportStamp& stamp);

} // namespace gearcap
