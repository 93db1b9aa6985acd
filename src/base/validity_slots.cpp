// The fifty validity slots: raising, lowering and enumerating them.
#include "base/validity_slots.h"

#include <algorithm>

namespace gearcap {

// Works on the raised flags kept in GearPair; nextValiditySlot also keeps its place there, in
// validityPosition, so repeated calls go through the warnings in slot order.
void lowerValiditySlots(GearPair& g, int first, int last) {
    for (int n = first; n <= last; ++n)
        validitySlot(g, n).raised = false;
}

void lowerLevelDynamicSlots(GearPair& g) {
    lowerValiditySlots(g, kSlotSmallVelocityB, kSlotLastDynamic);
}
void lowerLevelTransverseSlots(GearPair& g) {
    lowerValiditySlots(g, kSlotKHalfa, kSlotKFalfa);
}

int nextValiditySlot(GearPair& g) {
    // The clamp keeps the slot access in range whatever position is stored. From position 20, with
    // 26 the next raised slot, the call returns 26 and stores 27.
    int s = std::clamp(g.validityPosition, 1, kValiditySlots);
    while (!validitySlot(g, s).raised && s < kValiditySlots)
        ++s;
    g.validityPosition = std::min(s + 1, kValiditySlots);
    return s;
}

int raisedValiditySlots(const GearPair& g) {
    return static_cast<int>(
        std::ranges::count_if(g.validitySlots, [](const ValiditySlot& s) { return s.raised; }));
}

} // namespace gearcap
