// The default pair under a spectrum of falling torques, evaluated with the service life dialog
// open, as its "Enter spectrum" and the spectrum dialog's "O&k" leave it: level i carries
// scale·4000·(1 − 0.04·(i − 1)) N·m for 1000·i² cycles at 1000 rev/min.
#pragma once

#include "dialog_rules/service_life_dialog_rules.h"
#include "loading/spectrum_levels.h"
#include "materials/sn_class_parameters.h"
#include "run/defaults.h"
#include "run/spectrum_stage.h"
#include "support/run_stage.h"

namespace gearcap::testing {

struct FallingSpectrum {
    SpectrumMethod spectrumMethod = SpectrumMethod::Haibach;
    int p = 20;
    double scale = 1;
    bool pitting = false;
    bool lifeForGivenSF = true;
};

inline GearPair evaluatedSpectrum(const FallingSpectrum& s, UserPort& ui) {
    GearPair g;
    programStart(g, ui);
    activateServiceLifeDialog(g);
    // As "Enter spectrum" of the dialog leaves it: a spectrum by the precise method.
    g.loadInputMethod = LoadInput::Spectrum;
    g.spectrumMethod = s.spectrumMethod;
    chooseServiceLifeQuestion(g, s.lifeForGivenSF);
    if (!s.lifeForGivenSF) g.SFreq = g.SHreq = {1, 1};
    for (int gear : {1, 2})
        setPittingAllowed(g, gear, s.pitting);
    g.p = s.p;
    double cumulative = 0;
    for (int i = 1; i <= s.p; ++i) {
        g.spectrumY[i] = s.scale * 4000 * (1 - 0.04 * (i - 1));
        cumulative += 1000.0 * i * i;
        g.spectrumX[i] = cumulative;
        g.levelSpeed[i] = 1000;
    }
    testing::runStage(g, ui, spectrumStage);
    return g;
}

} // namespace gearcap::testing
