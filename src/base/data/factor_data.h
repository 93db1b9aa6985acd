// Factors that the user may enter directly ("Other factors and inputs"), each with its direct switch,
// and the lubricant inputs of that dialog. A factor is computed while its switch is off.
#pragma once

#include "base/per_gear.h"

namespace gearcap {

// Holds the user's value and the direct switch of each factor side by side, so a stage can
// overwrite a factor it computes or leave the typed one alone. Nothing here enforces that: code
// that writes a factor has to look at its switch first. The fields function hands the members one
// by one, under their text names, to a visitor.
struct FactorInputs {
    double KHalfa = 1.0;
    double KFalfa = 1.0;
    // While directKFbeta is off this follows KHbeta^NF of LoadFactorResults: KHbeta 1.2 with NF
    // 0.9 gives about 1.178, and the initial NF of 1 gives KHbeta itself.
    double KFbeta = 1.0;
    double Kv = 1.0;
    PerGear<double> YF{1.0, 1.0};
    PerGear<double> YS{1.0, 1.0};
    PerGear<double> YSg{1.0, 1.0};
    PerGear<double> YN{1.0, 1.0};
    PerGear<double> ZN{1.0, 1.0};
    double ZB = 1.0;
    double ZD = 1.0;
    PerGear<double> YdeltarelTref{1.0, 1.0};
    PerGear<double> YdeltarelTst{1.0, 1.0};
    PerGear<double> YRrelTref{1.0, 1.0};
    PerGear<double> YXref{1.0, 1.0};
    PerGear<double> ZLref{1.0, 2.0};
    PerGear<double> ZRref{1.0, 2.0};
    PerGear<double> ZVref{1.0, 2.0};
    // A single value for the wheel, so the 2 is a fixed part of the name and not a gear index.
    double ZW2ref = 1.0;
    double ZW2stat = 1.0;
    PerGear<double> YMref{1.0, 1.0}; // mean stress factors, 0.4546 to 1
    PerGear<double> YMstat{1.0, 1.0};

    // The switches repeat the factors above in the same order. Those held per gear let one gear
    // use a typed value while the other is computed. KHbeta has its switch elsewhere, as
    // KHbetaGiven in FaceLoadInputs, and that one starts on.
    bool directKHalfa = false;
    bool directKFalfa = false;
    bool directKFbeta = false;
    bool directKv = false;
    PerGear<bool> directYF{false, false};
    PerGear<bool> directYS{false, false};
    PerGear<bool> directYSg{false, false};
    PerGear<bool> directYN{false, false};
    PerGear<bool> directZN{false, false};
    bool directZB = false;
    bool directZD = false;
    PerGear<bool> directYdeltarelTref{false, false};
    PerGear<bool> directYdeltarelTst{false, false};
    PerGear<bool> directYRrelTref{false, false};
    PerGear<bool> directYXref{false, false};
    PerGear<bool> directZLref{false, false};
    PerGear<bool> directZRref{false, false};
    PerGear<bool> directZVref{false, false};
    bool directZW2ref = false;
    bool directZW2stat = false;
    PerGear<bool> directYMref{false, false};
    PerGear<bool> directYMstat{false, false};

    // Nothing in this struct ties nu40 to nu50, so code that changes one has to update the other
    // or set viscosityAt50 to match.
    double nu40 = 170; // oil viscosity at 40 °C, mm²/s
    double nu50 = 99;  // oil viscosity at 50 °C, mm²/s
    bool viscosityAt50 = false;
    double fZCa = 1.0; // factor for the quality of tip relief

    // Self is deduced as const or not, so one list serves both reading and writing. The visitor is
    // called many times and is therefore not forwarded; it must accept double, bool and the
    // PerGear forms of both. A new member stays invisible to visitors until it is added here.
    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("KHalfa", s.KHalfa);
        v("KFalfa", s.KFalfa);
        v("KFbeta", s.KFbeta);
        v("Kv", s.Kv);
        v("YF#", s.YF);
        v("YS#", s.YS);
        v("YSg#", s.YSg);
        v("YN#", s.YN);
        v("ZN#", s.ZN);
        v("ZB", s.ZB);
        v("ZD", s.ZD);
        // The suffix keeps this name apart from "YdeltarelT#" in PermissibleStresses, which holds
        // the value at the required life.
        v("YdeltarelT#ref", s.YdeltarelTref);
        v("YdeltarelT#st", s.YdeltarelTst);
        v("YRrelT#ref", s.YRrelTref);
        v("YX#ref", s.YXref);
        v("ZL#ref", s.ZLref);
        v("ZR#ref", s.ZRref);
        v("ZV#ref", s.ZVref);
        v("ZW2ref", s.ZW2ref);
        v("ZW2stat", s.ZW2stat);
        v("YM#ref", s.YMref);
        v("YM#stat", s.YMstat);
        v("directKHalfa", s.directKHalfa);
        v("directKFalfa", s.directKFalfa);
        v("directKFbeta", s.directKFbeta);
        v("directKv", s.directKv);
        v("directYF#", s.directYF);
        v("directYS#", s.directYS);
        v("directYSg#", s.directYSg);
        v("directYN#", s.directYN);
        v("directZN#", s.directZN);
        v("directZB", s.directZB);
        v("directZD", s.directZD);
        v("directYdeltarelT#ref", s.directYdeltarelTref);
        v("directYdeltarelT#st", s.directYdeltarelTst);
        v("directYRrelT#ref", s.directYRrelTref);
        v("directYX#ref", s.directYXref);
        v("directZL#ref", s.directZLref);
        v("directZR#ref", s.directZRref);
        v("directZV#ref", s.directZVref);
        v("directZW2ref", s.directZW2ref);
        v("directZW2stat", s.directZW2stat);
        v("directYM#ref", s.directYMref);
        v("directYM#stat", s.directYMstat);
        v("nu40", s.nu40);
        v("nu50", s.nu50);
        v("viscosityAt50", s.viscosityAt50);
        v("fZCa", s.fZCa);
    }
};

// Factors that are always computed (no direct input); 1.0 until their stage computes them.
struct StrengthFactors {
    double Ybeta = 1.0;
    PerGear<double> YB{1.0, 1.0};
    double YDT = 1.0;
    double fepsilon = 1.0;
    // Has a unit, the root of N/mm²: two steel gears with E 206000 and Ny 0.3 give about 189.8, so
    // the initial 1.0 is no neutral value here.
    double ZE = 1.0;
    double ZH = 1.0;
    double Zepsilon = 1.0;
    double Zbeta = 1.0;

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("Ybeta", s.Ybeta);
        // The one entry with a # in this list, since the other factors hold for the pair as a
        // whole.
        v("YB#", s.YB);
        v("YDT", s.YDT);
        v("fepsilon", s.fepsilon);
        v("ZE", s.ZE);
        v("ZH", s.ZH);
        v("Zepsilon", s.Zepsilon);
        v("Zbeta", s.Zbeta);
    }
};

} // namespace gearcap
