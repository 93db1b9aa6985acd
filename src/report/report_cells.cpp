// Cell texts of the report's tables.
#include "report/report_cells.h"

#include "base/number_text.h"

namespace gearcap {

namespace {

// Builds the table cells of the report as ReportText with an empty index; cycle counts pass
// through this helper, which drops the padding in front and turns a text of blanks only into an
// empty one.
std::string withoutLeadingBlanks(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

} // namespace

ReportText numberCell(double value, int decimals, Ink ink) {
    return {fixed(value, 1, decimals), "", ink};
}

ReportText cyclesCell(double cycles, Ink ink) {
    return {withoutLeadingBlanks(formatCycles(cycles)), "", ink};
}

ReportText textCell(std::string text, Ink ink) {
    return {std::move(text), "", ink};
}

// Any number other than 1 or 2 gives plain ink.
Ink gearInk(int gear) {
    return gear == 1 ? Ink::Pinion : gear == 2 ? Ink::Wheel : Ink::Plain;
}

const char* loadUnit(bool loadAsForce) {
    return loadAsForce ? "N" : "N·m";
}

} // namespace gearcap
