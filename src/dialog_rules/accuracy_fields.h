// Field rules of the accuracy dialog "Gears accur. grades and dev.": the grades and the measured
// deviations.
#pragma once

#include <string>

#include "base/field_rule.h"

namespace gearcap {

FieldTable accuracyFields();

// What the "Allowable deviations" group shows for a working deviation: its value with one
// decimal, or nothing when it comes from a measured value ("measured" then stands beside it).
std::string allowableDeviationText(double working, bool byGrade);

// The helix slope rows are shown only for KHbeta by method C.
bool helixSlopeRowsShown(const GearPair& g);

} // namespace gearcap
