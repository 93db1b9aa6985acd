// Hardness scales of the material dialog ("HWB" Brinell, "HV" Vickers, "HRC" Rockwell) and the
// conversions between them.
#pragma once

#include <string_view>

#include "base/gear_pair.h"

namespace gearcap {

// `hardness` given in scale `from` expressed in scale `to`; the same value when the scales agree.
double convertHardness(double hardness, std::string_view from, std::string_view to);

// The radios of the hardness scale: flank and core hardness of the gear converted to `to`,
// non-positive values set to 0. Rockwell is refused for the Brinell kinds while their scale is
// Brinell; then nothing changes and false is returned.
bool changeHardnessScale(GearPair& g, int gear, std::string_view to);

// The Ok normalization: Vickers for the hardened kinds, Brinell for the six Brinell kinds.
void normalizeHardness(GearPair& g, int gear);

// The flank hardness of the gear in Brinell, as the work hardening factor needs it.
double brinellHardness(const GearPair& g, int gear);

} // namespace gearcap
