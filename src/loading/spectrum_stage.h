// Evaluation of a load spectrum (ISO 6336-6): the level cycles in rising order, then either the
// approximate equivalent loads with their factors Ka, or the level stresses, damages, equivalent
// stresses, equivalent factors and equivalent loads of Miner's or Haibach's hypothesis.
#pragma once

#include <functional>

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

// The spectrum stage of "O&k" of the spectrum dialog and of the Calculation command; with Miner or
// Haibach while the service life dialog is open, the service life too (serviceLifeOn).
void spectrumStage(GearPair& g, UserPort& ui);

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
