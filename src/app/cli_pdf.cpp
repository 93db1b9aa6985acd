// The printed report of gearcap-cli, written by the main window's own PDF writer offscreen.
#include "app/cli_pdf.h"

#include "app/cli_gui.h"
#include "ui/report_printer.h"

namespace gearcap {

bool writeReportPdf(const ReportDocument& report, const std::string& path, std::ostream& err) {
    const std::unique_ptr<QGuiApplication> application = offscreenGuiApplication();
    if (ui::writeReportPdf(report, QString::fromStdString(path))) return true;
    err << "gearcap-cli: cannot write the report to \"" << path << "\"\n";
    return false;
}

} // namespace gearcap
