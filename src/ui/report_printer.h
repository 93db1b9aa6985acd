// Lays the printed report out on pages and paints it: onto a PDF file of A4 pages, or onto any paged
// device such as a printer. Qt Gui only, so that gearcap-cli can write the PDF too.
#pragma once

#include <filesystem>
#include <optional>

#include "base/replacing_file.h"
#include "report/report_document.h"

class QPagedPaintDevice;

namespace gearcap::ui {

// The report on the pages of `device`, numbered at their foot.
void printReportDocument(const ReportDocument& report, QPagedPaintDevice& device);

// The report as a PDF file of A4 pages at `path`, written whole or not at all; the failure (the
// file and why) when it cannot be written.
std::optional<FileFailure> writeReportPdf(const ReportDocument& report, const std::filesystem::path& path);

} // namespace gearcap::ui
