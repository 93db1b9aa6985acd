// State shared by the calculation run, the main window and the result windows.
#pragma once

#include <array>
#include <string>

#include "base/data/method_switches.h"

namespace gearcap {

struct RunState {
    bool calculationValid = true;
    bool inputsComplete = true;
    int validityWarnings = 0;
    std::array<int, kLoadCases> destructionCount{};
    // SigmaF1 > SigmaFP1stat, SigmaH1 > SigmaHP1stat, SigmaF2 > SigmaFP2stat, SigmaH2 > SigmaHP2stat.
    std::array<bool, kLoadCases> staticOverload{};
    LoadCase decisiveCase = PinionBending;
    bool loadingGuard = false;
    // A data file was just loaded: its service life results survive the next activation of the
    // service life dialog.
    bool dataJustLoaded = false;

    template <class Self, class V> static void fields(Self& s, V&& v) {
        v("calculationValid", s.calculationValid);
        // Listed as the flag of a run under way, which a run that stopped never cleared.
        v("calculationRunning", !s.calculationValid);
        v("inputsComplete", s.inputsComplete);
        v("validityWarnings", s.validityWarnings);
        static constexpr const char* kCaseNames[kLoadCases] = {"F1", "H1", "F2", "H2"};
        for (int c = 0; c < kLoadCases; ++c) {
            v(std::string("destructionCount") + kCaseNames[c], s.destructionCount[c]);
            v(std::string("staticOverload") + kCaseNames[c], s.staticOverload[c]);
        }
        v("decisiveCase", s.decisiveCase);
        v("loadingGuard", s.loadingGuard);
        v("dataJustLoaded", s.dataJustLoaded);
    }
};

} // namespace gearcap
