// Accuracy grades by ISO 1328-1 (2013) and the working deviations, µm.
#pragma once

#include "base/per_gear.h"

namespace gearcap {

struct AccuracyInputs {
    PerGear<int> IT{8, 8};
    // Working deviations; these are the values by grade 8 of the default pair until first computed.
    PerGear<double> fpT{19.0, 19.0};
    PerGear<double> fHbetaT{20.0, 21.0};
    PerGear<double> ffalfaT{20.0, 20.0};
    PerGear<double> fpTact{0, 0};
    PerGear<double> fHbetaTact{0, 0};
    PerGear<double> ffalfaTact{0, 0};
    // true: the deviation follows from the grade; false: the measured value is used.
    PerGear<bool> fpTByGrade{true, true};
    PerGear<bool> fHbetaTByGrade{true, true};
    PerGear<bool> ffalfaTByGrade{true, true};
    // Base pitch deviations fpb = fpT cos(Alfat), recomputed with the working deviations.
    PerGear<double> fpb{0, 0};

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("IT#", s.IT);
        v("fpT#", s.fpT);
        v("fHbetaT#", s.fHbetaT);
        v("ffalfaT#", s.ffalfaT);
        v("fpT#act", s.fpTact);
        v("fHbetaT#act", s.fHbetaTact);
        v("ffalfaT#act", s.ffalfaTact);
        v("fpT#ByGrade", s.fpTByGrade);
        v("fHbetaT#ByGrade", s.fHbetaTByGrade);
        v("ffalfaT#ByGrade", s.ffalfaTByGrade);
        v("fpb#", s.fpb);
    }
};

} // namespace gearcap
