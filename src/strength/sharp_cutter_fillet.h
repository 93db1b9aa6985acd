// Root section of an annulus cut by a sharp-cornered pinion-type (Fellow) cutter: the fillet is the
// trace of the cutter's tip corner.
#pragma once

#include "base/gear_pair.h"
#include "base/user_port.h"
#include "strength/form_factor.h"

namespace gearcap {

// Replaces sFn and hFe of the annulus by those of the traced fillet, and roF by its curvature
// radius; without a roll angle sFn and hFe are approximated from the root circle and roF is kept.
void sharpCutterFillet(const GearPair& g, UserPort& ui, RootSection& section);

} // namespace gearcap
