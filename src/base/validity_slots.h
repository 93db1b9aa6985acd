// Validity restrictions: the ranges in which ISO 6336 and its methods hold. A violated restriction
// raises one of fifty numbered slots; the slot number is the order in which the warnings are listed.
#pragma once

#include "base/gear_pair.h"

namespace gearcap {

// A tip meets the mate's flank below its root form circle (tip interference).
constexpr int kSlotTipInterference = 18;
// The annulus's tooth root departs from the form its cutter generates.
constexpr int kSlotAnnulusRoot = 19;
// Slots that the load factor routines of the spectrum levels raise or lower.
constexpr int kSlotSmallVelocityB = 20; // first of the dynamic factor slots 20 to 30
constexpr int kSlotSmallLoad = 26;
constexpr int kSlotLastDynamic = 30;
constexpr int kSlotKHalfa = 35;
constexpr int kSlotKFalfa = 36;
// validityWarnings counts the raised slots 1 to 36.
constexpr int kSlotLastCounted = 36;

// Slot n, 1 to 50. Inline, as the run's check goes through all fifty.
inline ValiditySlot& validitySlot(GearPair& g, int n) {
    return g.validitySlots.at(n - 1);
}
inline const ValiditySlot& validitySlot(const GearPair& g, int n) {
    return g.validitySlots.at(n - 1);
}

inline void raiseValiditySlot(GearPair& g, int n) {
    validitySlot(g, n).raised = true;
}
// Lowers the slots first to last.
void lowerValiditySlots(GearPair& g, int first, int last);

// "Compute factors" of the spectrum dialog lowers the level slots before it computes them.
void lowerLevelDynamicSlots(GearPair& g);
void lowerLevelTransverseSlots(GearPair& g);

// The slots 1 to 8 are the limits of applicability of the standard's formulae to the geometry.
constexpr bool limitOfApplicability(int slot) {
    return slot >= 1 && slot <= 8;
}

// The spectrum levels carry their own load factors, so the level routines own slots 20-30, 35, 36.
inline bool levelsOwnTheirSlots(const GearPair& g) {
    return spectrumLoading(g) && !g.noLevelFactors;
}

// The slots that the level routines own: the run's check leaves them raised.
constexpr bool levelSlot(int slot) {
    return (slot >= kSlotSmallVelocityB && slot <= kSlotLastDynamic) || slot == kSlotKHalfa ||
           slot == kSlotKFalfa;
}

// The slot of the first raised slot at or after validityPosition, or 50 when there is none;
// validityPosition moves past it (it stays at 50 at the end).
int nextValiditySlot(GearPair& g);

// The number of raised slots among all fifty.
int raisedValiditySlots(const GearPair& g);

} // namespace gearcap
