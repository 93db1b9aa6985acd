// The results parts of the printed report: the geometry results, the BENDING and CONTACT columns of
// the main window with units and marks, the schematization results of the approximate methods and
// the equivalent loads of a spectrum.
#pragma once

#include <vector>

#include "base/gear_pair.h"
#include "report/report_document.h"

namespace gearcap {

// Diameters of both gears, then the contact ratios, velocity and force of the pair.
ReportSection geometryResults(const GearPair& g);

// "Results" with its sections "Bending" and "Contact": every field of the window's column with its
// symbol, value (or "----") and unit, in the gear's colour or red at its limit; then what the marks
// mean.
std::vector<ReportSection> resultColumnSections(const GearPair& g);

// The equivalent loads and factors Ka of the approximate spectrum methods.
ReportSection schematizationResults(const GearPair& g);

// The equivalent loads, stresses and cycles of the four cases of a spectrum by a precise method, and
// the loads at the reference permissible stresses.
ReportSection equivalentLoads(const GearPair& g);

} // namespace gearcap
