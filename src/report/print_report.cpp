// The parts of the printed report in their order.
#include "report/print_report.h"

#include "base/program_version.h"
#include "base/shown_texts.h"
#include "presentation/tooth_form_picture.h"
#include "presentation/validity_texts.h"
#include "report/input_tables.h"
#include "report/report_cells.h"
#include "report/result_tables.h"
#include "report/spectrum_sections.h"

namespace gearcap {

namespace {

// Assembles the printed report as one ReportDocument: title block, summary and inputs first, then
// the results. printReport fixes the order of the parts, and the kind of calculation decides how
// far it gets: an approximate spectrum method ends after its schematization results, while a
// spectrum with the precise method adds its own parts at the end. The helpers here build the title
// block and the validity part; the other sections come ready from their builders.
void addTitleBlock(ReportDocument& report, const ReportOrigin& origin) {
    report.title = kReportTitle;
    report.titleBlock = {
        {"Data file", origin.dataFile.empty() ? kNoDataFile : origin.dataFile},
        {"Date", origin.stamp.date + "  " + origin.stamp.time},
        {"Program", "gearcap " + std::string(programVersion())},
    };
}

// A validity message without its closing rule, its lines kept.
std::string messageText(const std::string& message) {
    // The rule follows the last "\r", so the cut there removes it; a text without "\r" stays
    // whole, as rfind then gives npos.
    std::string text = message.substr(0, message.rfind('\r'));
    for (char& c : text)
        if (c == '\r') c = '\n';
    return text;
}

ReportSection validitySection(const GearPair& g) {
    ReportSection section{"Validity restrictions for the calculation by ISO 6336", 1, {}};
    const std::vector<std::string> texts = validityTexts(g);
    // The count in validityWarnings caps the list, so messages beyond it are left out.
    for (std::size_t k = 0; k < texts.size() && k < static_cast<std::size_t>(g.validityWarnings); ++k)
        section.blocks.push_back(ReportParagraph{textCell(messageText(asShown(texts[k])))});
    if (section.blocks.empty())
        section.blocks.push_back(
            ReportParagraph{textCell(asShown("Gears are error-free at the input according ISO 6336"))});
    return section;
}

template <class Sections> void append(ReportDocument& report, Sections sections) {
    report.sections.insert(report.sections.end(), sections.begin(), sections.end());
}

} // namespace

std::filesystem::path suggestedReportName(const std::filesystem::path& dataFile) {
    if (dataFile.empty()) return "report.pdf";
    // replace_extension changes its object, so it works on a copy; only the last extension goes,
    // and pair.a.dat becomes pair.a.pdf.
    return std::filesystem::path(dataFile).replace_extension(".pdf");
}

ReportDocument printReport(const GearPair& g, UserPort& ui, const ReportOrigin& origin) {
    ReportDocument report;
    addTitleBlock(report, origin);
    report.sections.push_back(summarySection(g));
    append(report, inputSections(g));
    if (!preciseMethod(g)) {
        report.sections.push_back(schematizationResults(g));
        return report;
    }
    report.sections.push_back(geometryResults(g));
    append(report, resultColumnSections(g));
    report.sections.push_back(validitySection(g));
    report.sections.push_back(
        {"Tooth forms",
         1,
         {ReportFigure{toothFormPicture(g), "The teeth as their tools generate them, in mesh"}}});
    report.sections.push_back(courseFigures(g, ui));
    if (spectrumLoading(g)) {
        report.sections.push_back(equivalentLoads(g));
        append(report, damageSections(g));
    }
    return report;
}

} // namespace gearcap
