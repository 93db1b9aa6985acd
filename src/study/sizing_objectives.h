// What a sizing weighs its candidates by: the mass of both bodies, the centre distance and the
// safety a candidate keeps over what is required of it, the least of SF1 / SFreq, SF2 / SFreq,
// SH1 / SHreq and SH2 / SHreq.
#pragma once

#include <optional>

#include "base/gear_pair.h"
#include "study/pareto_front.h"
#include "study/requirement.h"
#include "study/variant_row.h"

namespace gearcap {

// What a sizing requires: the factors `given` names at its values, the others at the design's
// SFmin and SHmin.
Requirement sizingRequirement(const Requirement& given, const GearPair& design);

// The least ratio of a factor to its required value over the required ones of SF1, SF2, SH1, SH2
// of a valid row; 0 when one of them is hidden (its stress reaches the static limit), nothing for
// a row without results.
std::optional<double> smallestMargin(const VariantRow& row, const Requirement& required);

// mass1 + mass2 of a valid row in kg, nothing for a row without results.
std::optional<double> pairMass(const VariantRow& row);

// The point of a valid row on the Pareto front (its variant number as the id); nothing for a row
// without results.
std::optional<ParetoPoint> paretoPoint(const VariantRow& row, const Requirement& required);

} // namespace gearcap
