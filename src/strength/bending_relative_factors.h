// The relative factors of the permissible bending stress by ISO 6336-3 (method B): notch
// sensitivity, surface condition and size, by the gear's material class.
#pragma once

#include "base/gear_pair.h"

namespace gearcap {

// Thickness of the notch-sensitive layer ρ′, mm, never negative.
double notchLayerThickness(const GearPair& g, int gear);

// Relative stress gradient χ* = 0.2·(1 + 2·qs) of the gear's root.
double relativeStressGradient(const GearPair& g, int gear);

// YdeltarelTref = (1 + √(ρ′·χ*)) / (1 + √(1.2·ρ′)).
double notchSensitivityReference(double rhoPrime, double chiStar);

// YdeltarelTst of the gear's class at the static stress (needs Re > 0 for "St", "V", "GGGp", "GGGb").
double notchSensitivityStatic(const GearPair& g, int gear);

// YRrelTref from the root roughness RzF.
double relativeSurfaceFactor(const GearPair& g, int gear);

// YXref from the normal module.
double sizeFactor(const GearPair& g, int gear);

} // namespace gearcap
