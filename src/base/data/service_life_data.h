// Service life requests that the service life dialog sets when it is created; the reset leaves them alone.
#pragma once

#include "base/per_gear.h"

namespace gearcap {

struct ServiceLifeInputs {
    bool lifeForGivenSF = true;
    bool sfForGivenLife = false;
    PerGear<double> SFreq{1.0, 1.0};
    PerGear<double> SHreq{1.0, 1.0};
    // Calculated service lives in load cycles (wheel cycles for gear 2); 1E+15 is an infinite life.
    PerGear<double> LF{0, 0};
    PerGear<double> LH{0, 0};

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("lifeForGivenSF", s.lifeForGivenSF);
        v("sfForGivenLife", s.sfForGivenLife);
        v("SF#req", s.SFreq);
        v("SH#req", s.SHreq);
        v("LF#", s.LF);
        v("LH#", s.LH);
    }
};

} // namespace gearcap
