// The drawing of the tooth forms: both gears' teeth as their tools generate them, in mesh at a roll
// angle of the pinion, with their tip, root and base circles, the critical sections of the tooth
// root with the tangents at 30° (external teeth) or 60° (annulus teeth), and an undercut or a
// pointed tip marked. Helical gears are drawn as their virtual spur gears, where the form factor
// takes its sections.
#pragma once

#include "base/gear_pair.h"
#include "base/picture.h"

namespace gearcap {

constexpr int kToothFormWidth = 640;
constexpr int kToothFormHeight = 480;

// The pinion's roll angle in degrees: 0 puts the middle of a pinion tooth on the pitch point.
Picture toothFormPicture(const GearPair& g, double rollDegrees = 0);

} // namespace gearcap
