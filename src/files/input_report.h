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

// A group of the input report's lines: a section under its heading (the heading's text as the title,
// the lines after its rule), or a part that begins without one (the calculation methods of the
// header, the service life, the factors on the levels). Blank lines at its end are left out.
struct InputGroup {
    std::string title;
    std::vector<std::string> lines;
};

// The groups of the report of `g` in their order, for layouts other than the text file; the header's
// title and stamp lines belong to none. The data set is left as it is.
std::vector<InputGroup> inputReportGroups(const GearPair& g);

} // namespace gearcap
