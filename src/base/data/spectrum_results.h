// Results of the spectrum evaluation (ISO 6336-6) besides the level stresses: the loads in rising
// order, the equivalent cycles of the approximate methods, the products of the equivalent load
// factors and the loads at the reference permissible stresses.
#pragma once

#include "base/levels.h"
#include "base/per_gear.h"

namespace gearcap {

struct SpectrumResults {
    // T(k): the level loads in rising order, in the form of loadAsForce.
    Levels<double, RisingOrder> levelLoad{};
    // Equivalent numbers of cycles of the approximate methods.
    PerGear<double> NaFekv{0, 0};
    PerGear<double> NaHekv{0, 0};
    double KHekv = 1.0; // Kvekv KHbetaekv KHalfaekv
    double KFekv = 1.0; // Kvekv KFbetaekv KFalfaekv
    // The factors at the reference permissible stresses, kept apart from the equivalent ones.
    double Kvref = 1.0;
    double KHbetaref = 1.0;
    double KFbetaref = 1.0;
    double KHalfaref = 1.0;
    double KFalfaref = 1.0;
    double KHref = 1.0;
    double KFref = 1.0;
    // Loads at which the stresses reach the reference permissible stresses (N, and N·m).
    PerGear<double> FtFPref{0, 0};
    PerGear<double> FtHPref{0, 0};
    PerGear<double> TFPref{0, 0};
    PerGear<double> THPref{0, 0};
    // The iteration of the equivalent factors ended at its bound of passes without settling.
    bool equivalentFactorsUnsettled = false;

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("T", s.levelLoad);
        v("NaF#ekv", s.NaFekv);
        v("NaH#ekv", s.NaHekv);
        v("KHekv", s.KHekv);
        v("KFekv", s.KFekv);
        v("Kvref", s.Kvref);
        v("KHbetaref", s.KHbetaref);
        v("KFbetaref", s.KFbetaref);
        v("KHalfaref", s.KHalfaref);
        v("KFalfaref", s.KFalfaref);
        v("KHref", s.KHref);
        v("KFref", s.KFref);
        v("FtFPref#", s.FtFPref);
        v("FtHPref#", s.FtHPref);
        v("TFPref#", s.TFPref);
        v("THPref#", s.THPref);
        v("equivalentFactorsUnsettled", s.equivalentFactorsUnsettled);
    }
};

} // namespace gearcap
