// Method switches of the data set: gearing, load input, spectrum method, hypothesis, Kv method.
#pragma once

#include <string>

namespace gearcap {

constexpr int kExternalGearing = 1;
constexpr int kInternalGearing = 2;

constexpr int kOneLevelLoading = 1;
constexpr int kSpectrumLoading = 2;
constexpr int kEquivalentLoadInput = 3;

// Reset to these values when the gearing changes (gearingType itself is kept).
struct MethodSwitches {
    int gearingType = kExternalGearing;
    int loadInputMethod = kOneLevelLoading;
    // 1, 2: approximate equivalent load (ISO 6336-6 fig. A.3, eq. A.2); 3: Miner; 4: Haibach.
    int spectrumMethod = 4;
    bool haibach = true;
    bool kvByIsoC = false;
    bool loadAsForce = false;
    bool lifeInCycles = true;
    bool noLevelFactors = true;
    bool serviceLifeOn = false;
    // "primo" direct input, "bcal" contact pattern length, "ISO_C" method C.
    std::string KHbetaMethod = "primo";

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("gearingType", s.gearingType);
        v("loadInputMethod", s.loadInputMethod);
        v("spectrumMethod", s.spectrumMethod);
        v("haibach", s.haibach);
        v("kvByIsoC", s.kvByIsoC);
        v("loadAsForce", s.loadAsForce);
        v("lifeInCycles", s.lifeInCycles);
        v("noLevelFactors", s.noLevelFactors);
        v("serviceLifeOn", s.serviceLifeOn);
        v("KHbetaMethod", s.KHbetaMethod);
    }
};

} // namespace gearcap
