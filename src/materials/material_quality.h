// The quality grade check boxes ML, MQ, ME of ISO 6336-5 and the quality text they form.
#pragma once

#include <string_view>

#include "base/gear_pair.h"

namespace gearcap {

// Whether the box of `grade` ("ML", "MQ" or "ME") shows ticked for the gear's quality text.
bool qualityTicked(const GearPair& g, int gear, std::string_view grade);

// Ticking or unticking a box. Only ML, MQ, ME, "ML, MQ" and "MQ, ME" can be formed: ticking ML
// beside ME (or ME beside ML) is undone and returns false; with no box left, ML is ticked.
bool tickQuality(GearPair& g, int gear, std::string_view grade, bool ticked);

// The boxes set at once; false (and nothing set) for no box or ML beside ME.
bool setQualityGrades(GearPair& g, int gear, bool ML, bool MQ, bool ME);

} // namespace gearcap
