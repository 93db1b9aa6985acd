// gearcap-cli built without Qt: the printed report cannot be laid out.
#include "app/cli_pdf.h"

namespace gearcap {

bool writeReportPdf(const ReportDocument&, const std::string&, std::ostream& err) {
    err << "gearcap-cli: this build has no Qt Gui to write the printed report (--pdf)\n";
    return false;
}

} // namespace gearcap
