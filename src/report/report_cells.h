// Cells of the report's tables: numbers in their formats, units, and the colours of the gears.
#pragma once

#include <string>

#include "base/gear_pair.h"
#include "report/report_document.h"

namespace gearcap {

// `value` with `decimals` decimals, without leading blanks.
ReportText numberCell(double value, int decimals, Ink ink = Ink::Plain);
// Load cycles as the reports write them, without leading blanks.
ReportText cyclesCell(double cycles, Ink ink = Ink::Plain);
ReportText textCell(std::string text, Ink ink = Ink::Plain);

// The colour of gear 1 (pinion) or 2 (wheel).
Ink gearInk(int gear);

// The unit of a load in the form of loadAsForce: "N" or "N·m".
const char* loadUnit(bool loadAsForce);

} // namespace gearcap
