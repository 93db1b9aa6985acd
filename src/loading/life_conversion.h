// The required life in load cycles and in hours, for one level of load and for a spectrum whose
// axis X is then converted level by level with the level speeds. Load cycles = hours · 60 · speed;
// the wheel's cycles are the pinion's · z1 / |z2|, its hours the pinion's.
#pragma once

#include "base/gear_pair.h"

namespace gearcap {

// Hours to cycles; converts only while the life is in hours (lifeInCycles false).
void lifeToCycles(GearPair& g);
// Cycles to hours; converts only while the life is in cycles.
void lifeToHours(GearPair& g);

// The "Cycles"/"Hours" choice: the conversion, then lifeInCycles.
void chooseLifeUnit(GearPair& g, bool inCycles);

// The required life derived again in both units, lifeInCycles unchanged: for a spectrum this also
// sets the equivalent pinion speed n1 of the level speeds.
void deriveLifeInBothUnits(GearPair& g);

} // namespace gearcap
