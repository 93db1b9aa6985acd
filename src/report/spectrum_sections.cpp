// The plots of the four cases and the damage tables of their levels.
#include "report/spectrum_sections.h"

#include <string>

#include "presentation/course_picture.h"
#include "presentation/courses.h"
#include "presentation/damage_table.h"
#include "report/report_cells.h"

namespace gearcap {

namespace {

// Builds the S-N figures and the damage tables, one for each case of kReportCases. Both functions
// copy the data set for every case, set decisiveCase on the copy and run the preparing steps
// there, so the caller's results stay untouched and no case sees what another left behind.
std::string hypothesisName(const GearPair& g) {
    return haibach(g) ? "Haibach" : "Miner";
}

ReportTable damageRows(const GearPair& g, int gear) {
    const Ink ink = gearInk(gear);
    const DamageTable damages = damageTable(g);
    ReportTable table{{"Level", "Load cycles n", "Permissible cycles N", "Stress [MPa]", "Damage n/N"},
                      {true, true, true, true, true},
                      {}};
    for (const DamageRow& row : damages.rows) {
        // Only the damage cell turns red for a destroyed level; the rest keep the gear's colour.
        const Ink damageInk = row.destroyed ? Ink::Overload : ink;
        table.rows.push_back({textCell(std::to_string(row.row)), textCell(row.n, ink), textCell(row.N, ink),
                              textCell(row.stress, ink), textCell(row.damage, damageInk)});
    }
    // The three empty cells keep the sum under the damage column.
    table.rows.push_back({textCell("Sum of damages"),
                          {},
                          {},
                          {},
                          textCell(damages.sum, damages.sumExceeded ? Ink::Overload : Ink::Plain)});
    return table;
}

} // namespace

ReportSection courseFigures(const GearPair& g, UserPort& ui) {
    ReportSection section{"S-N courses", 1, {}};
    for (LoadCase c : kReportCases) {
        GearPair drawn = g;
        drawn.decisiveCase = c;
        // Both steps work from decisiveCase, so it is set before them, and the picture is drawn
        // after them.
        prepareDrawResults(drawn, ui);
        prepareCourse(drawn, ui);
        section.blocks.push_back(ReportFigure{coursePicture(drawn, SpectrumForm::Both), coursesTitle(drawn)});
    }
    return section;
}

std::vector<ReportSection> damageSections(const GearPair& g) {
    // The first section has no blocks and serves as the heading of the level 2 sections.
    std::vector<ReportSection> sections{{"Damage on individual stress levels - " + hypothesisName(g), 1, {}}};
    for (LoadCase c : kReportCases) {
        GearPair listed = g;
        listed.decisiveCase = c;
        // Must come before damageRows, which reads the table from this copy.
        activateDamageWindow(listed);
        sections.push_back({caseName(c), 2, {damageRows(listed, caseGear(c))}});
    }
    return sections;
}

} // namespace gearcap
