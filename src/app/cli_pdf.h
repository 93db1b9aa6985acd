// gearcap-cli --pdf: the printed report as a PDF file, laid out and painted by the painting helper.
#pragma once

#include <ostream>
#include <string>

#include "report/report_document.h"

namespace gearcap {

// Writes the report to `path`; false with a message on `err` when the file cannot be written or the
// painting helper cannot be run.
bool writeReportPdf(const ReportDocument& report, const std::string& path, std::ostream& err);

} // namespace gearcap
