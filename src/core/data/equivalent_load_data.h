// Results of the equivalent-load evaluation of a spectrum (ISO 6336-6): the approximate factors Ka
// and the equivalent stresses that the main window's schematization group and the reports show.
#pragma once

#include "core/per_gear.h"

namespace gearcap {

struct EquivalentLoadResults {
    PerGear<double> KaFekv{0, 0};    // approximate application factors, bending
    PerGear<double> KaHekv{0, 0};    // approximate application factors, contact
    PerGear<double> SigmaFekv{0, 0}; // equivalent root stresses, MPa (precise methods)
    PerGear<double> SigmaHekv{0, 0}; // equivalent contact stresses, MPa (precise methods)

    template <class Self, class V>
    static void fields(Self& s, V&& v) {
        v("KaF#ekv", s.KaFekv);
        v("KaH#ekv", s.KaHekv);
        v("SigmaF#ekv", s.SigmaFekv);
        v("SigmaH#ekv", s.SigmaHekv);
    }
};

} // namespace gearcap
