// The safety factors the design must reach: the red marks of the results and the studies' minimums.
#pragma once

namespace gearcap {

// Minimum safety factors against tooth root breakage (SFmin) and pitting (SHmin), ISO 6336-1 4.1.
struct RequiredSafety {
    double SFmin = 1.0;
    double SHmin = 1.0;

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("SFmin", s.SFmin);
        v("SHmin", s.SHmin);
    }
};

} // namespace gearcap
