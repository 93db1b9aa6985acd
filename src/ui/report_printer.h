// Lays the printed report out on pages and paints it: onto a PDF file of A4 pages, or onto any paged
// device such as a printer. Qt Gui only, so that gearcap-cli can write the PDF too.
#pragma once

#include <QString>

#include "report/report_document.h"

class QPagedPaintDevice;

namespace gearcap::ui {

// The report on the pages of `device`, numbered at their foot.
void printReportDocument(const ReportDocument& report, QPagedPaintDevice& device);

// The report as a PDF file of A4 pages at `path`; false when the file cannot be written.
bool writeReportPdf(const ReportDocument& report, const QString& path);

} // namespace gearcap::ui
