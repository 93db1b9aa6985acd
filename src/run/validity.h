// Validity restrictions: the ranges in which ISO 6336 and its methods hold, checked at the end of
// every run. A violated restriction raises one of fifty numbered slots, each with its warning text;
// the slot number is the order in which the warnings are listed.
#pragma once

#include <string>
#include <vector>

#include "base/gear_pair.h"

namespace gearcap {

// Slots that the load factor routines of the spectrum levels raise or lower.
constexpr int kSlotSmallVelocityB = 20; // first of the dynamic factor slots 20 to 30
constexpr int kSlotSmallLoad = 26;
constexpr int kSlotLastDynamic = 30;
constexpr int kSlotKHalfa = 35;
constexpr int kSlotKFalfa = 36;
// validityWarnings counts the raised slots 1 to 36.
constexpr int kSlotLastCounted = 36;

// Slot n, 1 to 50.
ValiditySlot& validitySlot(GearPair& g, int n);
const ValiditySlot& validitySlot(const GearPair& g, int n);

void raiseValiditySlot(GearPair& g, int n);
// Lowers the slots first to last.
void lowerValiditySlots(GearPair& g, int first, int last);

// The slots 1 to 8 are the limits of applicability of the standard's formulae to the geometry.
constexpr bool limitOfApplicability(int slot) {
    return slot >= 1 && slot <= 8;
}

// Lowers the slots of this run (a spectrum with computed level factors keeps the level slots 20 to
// 30, 35, 36), rebuilds every text, raises the violated restrictions and counts validityWarnings.
// Stores the pitch line velocity v (m/s) when it checks the dynamic factor of the pair.
void CheckValidity(GearPair& g);

// The texts and line counts of all used slots from the current values.
void BuildValidityTexts(GearPair& g);

// rackIsIso53: the basic racks of both gears and the pressure angle are those of ISO 53.
void RackIsIso53(GearPair& g);

// The dynamic factor checks of spectrum level i (its speed and force), raising only; used by the
// Kv routines of the levels while the run is active.
void CheckLevelValidity(GearPair& g, int level);
// KHalfa(i), KFalfa(i) of level i against Epsilonalfa (slots 35, 36), raising only.
void CheckLevelTransverseValidity(GearPair& g, int level);

// "Compute factors" of the spectrum dialog lowers the level slots before it computes them.
void lowerLevelDynamicSlots(GearPair& g);
void lowerLevelTransverseSlots(GearPair& g);

// The slot of the first raised text at or after validityPosition, or 50 when there is none;
// validityPosition moves past it (it stays at 50 at the end).
int nextValiditySlot(GearPair& g);
// The text of nextValiditySlot (the empty text of slot 50 when no raised slot follows).
std::string NextValidityMessage(GearPair& g);

// The texts of the raised slots in slot order, as NextValidityMessage gives them from position 1.
std::vector<std::string> validityTexts(const GearPair& g);

// The number of raised slots among all fifty.
int raisedValiditySlots(const GearPair& g);

} // namespace gearcap
