// The defaults of the data set: the reset on a change of gearing, and the state at program start.
#pragma once

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

// Every input, switch and default for the current gearingType (which it keeps), then the geometry.
void resetToDefaults(GearPair& g, UserPort& ui);

// External gearing, the reset, then the start values that the dialogs set when they are created.
void programStart(GearPair& g, UserPort& ui);

} // namespace gearcap
