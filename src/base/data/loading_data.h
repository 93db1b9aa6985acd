// Loading data: nominal load, speed, application factor, required life, equivalent loads.
#pragma once

#include "base/per_gear.h"

namespace gearcap {

struct LoadingInputs {
    double Ftjm = 62500; // N
    double Tjm = 2500;   // N·m, pinion
    double n1 = 1000;    // rev/min
    double KA = 1.0;
    PerGear<double> NL{60'000'000, 30'000'000}; // required life, cycles
    PerGear<double> NLh{1000, 1000};            // required life, hours
    PerGear<double> R{0, 0};                    // stress ratios
    PerGear<double> FtFe{0, 0};
    PerGear<double> FtHe{0, 0};
    PerGear<double> TFe{0, 0};
    PerGear<double> THe{0, 0};
    PerGear<bool> FtFeEntered{false, false};
    PerGear<bool> FtHeEntered{false, false};

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("Ftjm", s.Ftjm);
        v("Tjm", s.Tjm);
        v("n1", s.n1);
        v("KA", s.KA);
        v("NL#", s.NL);
        v("NL#h", s.NLh);
        v("R#", s.R);
        v("FtFe#", s.FtFe);
        v("FtHe#", s.FtHe);
        v("TFe#", s.TFe);
        v("THe#", s.THe);
        v("FtFe#Entered", s.FtFeEntered);
        v("FtHe#Entered", s.FtHeEntered);
    }
};

} // namespace gearcap
