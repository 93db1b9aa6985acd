// Evaluation of a load spectrum (ISO 6336-6): equivalent loads, level stresses, cycles and damages.
#pragma once

#include "core/gear_pair.h"
#include "core/user_port.h"

namespace gearcap {

// The spectrum stage of the Calculation command, run before the calculation driver.
void evaluateSpectrum(GearPair& g, UserPort& ui);

} // namespace gearcap
