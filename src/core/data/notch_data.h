// Grinding notches in the tooth root (0 = no notch), mm.
#pragma once

#include "core/per_gear.h"

namespace gearcap {

struct NotchInputs {
    PerGear<double> tg{0, 0};
    PerGear<double> Rog{0, 0};

    template <class Self, class V>
    static void fields(Self& s, V&& v) {
        v("tg#", s.tg);
        v("Rog#", s.Rog);
    }
};

} // namespace gearcap
