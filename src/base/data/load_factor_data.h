// Intermediate values and results of the load factors (ISO 6336-1): governing deviations and
// running-in allowances, the dynamic factor's coefficients, the face load factor's exponent and
// the quantities of method C.
#pragma once

#include "base/per_gear.h"

namespace gearcap {

struct LoadFactorResults {
    // Deviations and running-in (ISO 1328-1, ISO 6336-1 clause 6.5.9), µm.
    double fpbPair = 0; // fpb: the governing deviation of the pair, with its sign
    double ffalfa = 0;  // governing profile form deviation
    double v = 0;       // pitch line velocity, m/s
    PerGear<double> yalfa{0, 0};
    double yalfaPair = 0; // yalfa: mean of yalfa1, yalfa2

    // Dynamic factor, method B and C.
    double mred = 0; // kg/mm
    double nE1 = 0;  // resonance speed of the pinion, 1/min
    double NS = 0;
    double Cv1 = 0, Cv2 = 0, Cv3 = 0, Cv4 = 0, Cv5 = 0, Cv6 = 0, Cv7 = 0;
    double Bp = 0, Bf = 0, Bk = 0;
    double vzu = 0; // m/s
    double K1 = 0, K2 = 0, K3 = 0;

    // Face load factor for bending: KFbeta = KHbeta^NF.
    double NF = 1;

    // KHbeta by method C.
    double Kprime = 0; // K'
    double B1 = 1, B2 = 1;
    double fHbeta5 = 0;
    double Fm = 0; // N
    double Fbetax = 0;
    PerGear<double> ybeta{0, 0};
    double ybetaPair = 0; // ybeta: mean of ybeta1, ybeta2
    double Fbetay = 0;

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("fpb", s.fpbPair);
        v("ffalfa", s.ffalfa);
        v("v", s.v);
        v("yalfa#", s.yalfa);
        v("yalfa", s.yalfaPair);
        v("mred", s.mred);
        v("nE1", s.nE1);
        v("NS", s.NS);
        v("Cv1", s.Cv1);
        v("Cv2", s.Cv2);
        v("Cv3", s.Cv3);
        v("Cv4", s.Cv4);
        v("Cv5", s.Cv5);
        v("Cv6", s.Cv6);
        v("Cv7", s.Cv7);
        v("Bp", s.Bp);
        v("Bf", s.Bf);
        v("Bk", s.Bk);
        v("vzu", s.vzu);
        v("K1", s.K1);
        v("K2", s.K2);
        v("K3", s.K3);
        v("NF", s.NF);
        v("K'", s.Kprime);
        v("B1", s.B1);
        v("B2", s.B2);
        v("fHbeta5", s.fHbeta5);
        v("Fm", s.Fm);
        v("Fbetax", s.Fbetax);
        v("ybeta#", s.ybeta);
        v("ybeta", s.ybetaPair);
        v("Fbetay", s.Fbetay);
    }
};

} // namespace gearcap
