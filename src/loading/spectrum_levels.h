// The levels of a load spectrum (ISO 6336-6): their cycles in rising order, for the pinion or the
// wheel, the four cases on their cycles, and the levels above the static strength.
#pragma once

#include <functional>

#include "base/gear_pair.h"

namespace gearcap {

// The cycles of every level and the required life from the spectrum's axis X, then Nr, Ncum and
// the loads T in rising order.
void levelCycles(GearPair& g);
// Ncum and Nr become the wheel's cycles (· z1/|z2|), and back to the pinion's.
void cyclesToWheel(GearPair& g);
void cyclesToPinion(GearPair& g);

// Runs `evaluate(gear, bending)` for the four cases in their order (pinion bending, pinion contact,
// wheel bending, wheel contact), the wheel's cases on the wheel's cycles, until one returns false.
// Nr and Ncum hold the pinion's cycles again afterwards, exactly as before. Returns whether every
// case was evaluated.
bool forEachCaseOnItsCycles(GearPair& g, const std::function<bool(int gear, bool bending)>& evaluate);

// The four destruction counters: the levels whose stress exceeds the static permissible stress.
void countDestructiveLevels(GearPair& g);

} // namespace gearcap
