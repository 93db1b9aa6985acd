// gearcap-cli --pdf: the printed report as a PDF file, laid out and painted offscreen.
#pragma once

#include <ostream>
#include <string>

#include "report/report_document.h"

namespace gearcap {

// Writes the report to `path`; false with a message on `err` when the file cannot be written or this
// build has no Qt Gui to paint with.
bool writeReportPdf(const ReportDocument& report, const std::string& path, std::ostream& err);

} // namespace gearcap
