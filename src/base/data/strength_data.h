// Intermediate quantities of the bending and contact factors (ISO 6336-3 method B, ISO 6336-2).
#pragma once

#include "base/per_gear.h"

namespace gearcap {

// The critical root section of each gear with the auxiliary values of its form factor.
struct BendingFactorResults {
    PerGear<double> sFn{0, 0};     // tooth root chord at the critical section, mm
    PerGear<double> roF{0, 0};     // root fillet radius at the critical section, mm
    PerGear<double> hFe{0, 0};     // bending moment arm for the outer point of single contact, mm
    PerGear<double> qs{0, 0};      // notch parameter sFn / (2 roF)
    PerGear<double> den{0, 0};     // virtual diameter at the outer point of single contact, mm
    PerGear<double> Alfaen{0, 0};  // virtual pressure angle at that point
    PerGear<double> Gamae{0, 0};   // its angle of the tooth half thickness
    PerGear<double> AlfaFen{0, 0}; // load direction angle at that point
    PerGear<double> Teta{0, 0};    // auxiliary angle of the critical section (ISO 6336-3, formula 29)
    PerGear<double> G{0, 0};       // auxiliary quantities G and H of that formula
    PerGear<double> H{0, 0};

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("sFn#", s.sFn);
        v("roF#", s.roF);
        v("hFe#", s.hFe);
        v("qs#", s.qs);
        v("den#", s.den);
        v("Alfaen#", s.Alfaen);
        v("Gamae#", s.Gamae);
        v("AlfaFen#", s.AlfaFen);
        // The listings show these of the wheel, the gear a run forms last, without a gear number.
        v("Teta", s.Teta[2]);
        v("G", s.G[2]);
        v("H", s.H[2]);
    }
};

// Auxiliary factors of the single pair tooth contact factors ZB (M1) and ZD (M2).
struct ContactFactorResults {
    PerGear<double> M{1.0, 1.0};

    template <class Self, class V> static void fields(Self& s, V&& v) { v("M#", s.M); }
};

} // namespace gearcap
