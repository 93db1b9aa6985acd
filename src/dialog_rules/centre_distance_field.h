// The working centre distance field of the geometry dialog: a given aw sets the shift sum.
#pragma once

#include <string_view>

#include "base/field_rule.h"

namespace gearcap {

// aw typed by the user: 0 returns to the reference centre distance with no shifts (focus to x1); a
// value above the smallest possible centre distance sets Alfawt and splits the shift sum equally.
Accept acceptCentreDistance(GearPair& g, UserPort& ui, std::string_view text);

} // namespace gearcap
