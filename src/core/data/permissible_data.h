// Permissible stresses of both gears with their reference and static values on the S-N courses, MPa.
#pragma once

#include "core/per_gear.h"

namespace gearcap {

struct PermissibleStresses {
    PerGear<double> SigmaFP{0, 0};
    PerGear<double> SigmaFPref{0, 0};
    PerGear<double> SigmaFPstat{0, 0};
    PerGear<double> SigmaHP{0, 0};
    PerGear<double> SigmaHPref{0, 0};
    PerGear<double> SigmaHPstat{0, 0};
    // Pitting permissible: stress and exponent between the knee and 10^7 cycles.
    PerGear<double> SigmaHPpit{0, 0};
    PerGear<double> qHpit{0, 0};
    // Factors at the required life, shown in the main window's result columns.
    PerGear<double> YdeltarelT{1.0, 1.0};
    PerGear<double> YRrelT{1.0, 1.0};
    PerGear<double> YX{1.0, 1.0};
    PerGear<double> ZL{1.0, 1.0};
    PerGear<double> ZR{1.0, 1.0};
    PerGear<double> ZV{1.0, 1.0};
    PerGear<double> ZW{1.0, 1.0};

    template <class Self, class V>
    static void fields(Self& s, V&& v) {
        v("SigmaFP#", s.SigmaFP);
        v("SigmaFP#ref", s.SigmaFPref);
        v("SigmaFP#stat", s.SigmaFPstat);
        v("SigmaHP#", s.SigmaHP);
        v("SigmaHP#ref", s.SigmaHPref);
        v("SigmaHP#stat", s.SigmaHPstat);
        v("SigmaHP#pit", s.SigmaHPpit);
        v("qH#pit", s.qHpit);
        v("YdeltarelT#", s.YdeltarelT);
        v("YRrelT#", s.YRrelT);
        v("YX#", s.YX);
        v("ZL#", s.ZL);
        v("ZR#", s.ZR);
        v("ZV#", s.ZV);
        v("ZW#", s.ZW);
    }
};

} // namespace gearcap
