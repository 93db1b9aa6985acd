// Grinding notches in the tooth root (0 = no notch), mm.
#pragma once

#include "base/per_gear.h"

namespace gearcap {

struct NotchInputs {
    PerGear<double> tg{0, 0};
    PerGear<double> Rog{0, 0};

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("tg#", s.tg);
        v("Rog#", s.Rog);
    }
};

// The grinding notch window: the edge radius of the grinding disk typed there and the gear it serves.
struct NotchWindowState {
    double rhoa0g = 0; // mm
    int notchGear = 1; // 1 pinion, 2 wheel, set by the dialog that opens the window
    bool notchEntered = false;

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("rhoa0g", s.rhoa0g);
        v("notchGear", s.notchGear);
        v("notchEntered", s.notchEntered);
    }
};

} // namespace gearcap
