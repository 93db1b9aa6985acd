// The printed report of gearcap-cli: the core builds the document, the painting helper lays it out.
#include "app/cli_pdf.h"

#include "app/paint_helper.h"
#include "report/report_text.h"

namespace gearcap {

bool writeReportPdf(const ReportDocument& report, const std::string& path, std::ostream& err) {
    return paintFile("--pdf", path, reportText(report), "the report", err);
}

} // namespace gearcap
