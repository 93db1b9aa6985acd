// The parts of the printed report that show the S-N courses and the damage of the load levels.
#pragma once

#include "base/gear_pair.h"
#include "base/user_port.h"
#include "report/report_document.h"

namespace gearcap {

// The four cases of the pair in the order pinion bending, pinion contact, wheel bending, wheel contact.
inline constexpr LoadCase kReportCases[] = {PinionBending, PinionContact, WheelBending, WheelContact};

// "S-N courses": one plot for each case, its course data prepared as "Draw results" prepares them for
// the courses window, on a copy of the data set.
ReportSection courseFigures(const GearPair& g, UserPort& ui);

// "Damage on individual stress levels": for each case the levels from the highest load down with
// their cycles, stresses and damages and the sum of damages, as the damage window lists them.
std::vector<ReportSection> damageSections(const GearPair& g);

} // namespace gearcap
