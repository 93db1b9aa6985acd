// The printed report of gearcap-cli: the core builds the document, the painting helper lays it out.
#include "app/cli_pdf.h"

#include "app/paint_helper.h"
#include "report/report_text.h"

namespace gearcap {

bool writeReportPdf(const ReportDocument& report, const std::string& path, std::ostream& err) {
    const int status = runPaintHelper({"--pdf", path}, reportText(report), err);
    if (status == 0) return true;
    if (status == 1)
        err << "gearcap-cli: cannot write the report to \"" << path << "\"\n";
    else if (status != kNoPaintHelper)
        err << "gearcap-cli: the painting helper failed (exit status " << status << ")\n";
    return false;
}

} // namespace gearcap
