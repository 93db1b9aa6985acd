// The validity restrictions of the last run: fifty numbered slots, raised or not.
#pragma once

#include <array>
#include <string>

namespace gearcap {

constexpr int kValiditySlots = 50;

struct ValiditySlot {
    bool raised = false;
};

struct ValidityState {
    // Slot n is validitySlots[n - 1]; use validitySlot(g, n).
    std::array<ValiditySlot, kValiditySlots> validitySlots{};
    // Where the enumeration of the raised texts goes on (1 to 50).
    int validityPosition = 1;
    // The basic racks of both gears are those of ISO 53.
    bool rackIsIso53 = true;

    template <class Self, class V> static void fields(Self& s, V&& v) {
        for (int n = 1; n <= kValiditySlots; ++n)
            v("validitySlot" + std::to_string(n), s.validitySlots[n - 1].raised);
        v("validityPosition", s.validityPosition);
        v("rackIsIso53", s.rackIsIso53);
    }
};

} // namespace gearcap
