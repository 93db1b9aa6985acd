// The inputs and the summary of the printed report: a table of quantity, symbol, value and unit for
// each dialog that holds inputs of the calculation, the levels of a spectrum as one table, and on the
// first page the safety factors against their required values.
#pragma once

#include <vector>

#include "base/gear_pair.h"
#include "report/report_document.h"

namespace gearcap {

// One section for each dialog with inputs in the calculation's state, in the order of the dialogs;
// a dialog without one has none. A choice shows its caption, a check box "yes" or "no".
std::vector<ReportSection> inputSections(const GearPair& g);

// "Summary": SF1, SF2, SH1, SH2 against SFmin and SHmin with "passes" or "fails" ("----" fails),
// the decisive case (the smallest safety factor over its required one) and the number of validity
// restrictions; for an approximate spectrum method, which has no safety factors, a note instead.
ReportSection summarySection(const GearPair& g);

} // namespace gearcap
