// The service life dialog's operations.
#include "dialog_rules/service_life_dialog_rules.h"

#include "dialog_rules/loading_dialog_rules.h"
#include "loading/load_forms.h"
#include "run/spectrum_stage.h"

namespace gearcap {

void serviceLifeDialogCreated(GearPair& g) {
    g.lifeForGivenSF = true;
    g.sfForGivenLife = false;
    g.SFreq = g.SHreq = {1.0, 1.0};
    g.serviceLifeDialogOpen = false;
}

namespace {

// The service life goes level by level: a spectrum by the precise method of `chosen` with KA = 1.
// One level of load that becomes the spectrum keeps its load and life for the return to it.
void toServiceLifeSpectrum(GearPair& g, UserPort& ui, Hypothesis chosen) {
    if (oneLevelLoading(g)) {
        g.oneLevelKept = true;
        g.keptFtjm = g.Ftjm;
        g.keptTjm = g.Tjm;
        g.keptNL = g.NL;
        g.keptNLh = g.NLh;
        selectLoadInputMethod(g, ui, LoadInput::Spectrum);
    }
    g.spectrumMethod = preciseMethodBy(chosen);
    g.KA = 1;
}

// The results of the service life itself: the lives and, asked for, the safety factors.
void clearServiceLifeResults(GearPair& g) {
    if (g.serviceLifeOn) return;
    for (int gear : {1, 2}) {
        g.LF[gear] = g.LH[gear] = 0;
        if (g.sfForGivenLife) g.SFreq[gear] = g.SHreq[gear] = 0;
    }
}

} // namespace

void activateServiceLifeDialog(GearPair& g) {
    g.serviceLifeDialogOpen = true;
    // Opening changes no input: only service life results that no longer hold are cleared.
    clearServiceLifeResults(g);
    g.dataJustLoaded = false;
}

void invalidateServiceLife(GearPair& g) {
    // Must precede the clearing, which keeps the lives as long as serviceLifeOn is set.
    if (!g.dataJustLoaded) g.serviceLifeOn = false;
    clearServiceLife(g);
}

void clearServiceLife(GearPair& g) {
    clearServiceLifeResults(g);
    // One level of load keeps its life and loads: only a spectrum's belong to the service life.
    if (!spectrumLoading(g)) return;
    for (int gear : {1, 2}) {
        if (!g.serviceLifeOn) g.NL[gear] = 0;
        g.FtFeEntered[gear] = g.FtHeEntered[gear] = false;
        g.SigmaFekv[gear] = g.SigmaHekv[gear] = 0;
    }
    if (!g.dataJustLoaded) clearEquivalentLoads(g);
}

void chooseServiceLifeQuestion(GearPair& g, bool lifeForGivenSF) {
    // Returns only if both flags already fit the request, so a pair holding equal values is put
    // right below.
    if (g.lifeForGivenSF == lifeForGivenSF && g.sfForGivenLife != lifeForGivenSF) return;
    g.lifeForGivenSF = lifeForGivenSF;
    g.sfForGivenLife = !lifeForGivenSF;
    invalidateServiceLife(g);
}

void chooseServiceLifeHypothesis(GearPair& g, UserPort& ui, Hypothesis chosen) {
    if (spectrumLoading(g) && g.spectrumMethod == preciseMethodBy(chosen)) return;
    const bool evaluated = spectrumLoading(g) && spectrumEvaluated(g);
    toServiceLifeSpectrum(g, ui, chosen);
    invalidateServiceLife(g);
    // A spectrum evaluated before takes the equivalent loads and service life of the new hypothesis.
    if (evaluated) reevaluateSpectrum(g);
}

void serviceLifeEnterSpectrum(GearPair& g, UserPort& ui) {
    toServiceLifeSpectrum(g, ui, hypothesis(g));
    g.serviceLifeOn = false;
    clearServiceLife(g);
    openSpectrumDialog(g, ui);
}

void serviceLifeBack(GearPair& g) {
    g.serviceLifeDialogOpen = false;
}

void backWithoutServiceLife(GearPair& g, const GearPair& opened) {
    const GearPair typed = g;
    g = opened;
    static_cast<ServiceLifeInputs&>(g) = typed;
    g.R = typed.R;
    g.serviceLifeDialogOpen = false;
}

std::string serviceLifeCaption(const GearPair& g) {
    return std::string("Calculation of ") + (g.lifeForGivenSF ? "service life" : "safety factor") +
           (hypothesis(g) == Hypothesis::Miner ? " by Miner's hypothesis" : " by Haibach's hypothesis");
}

bool serviceLifeDrawEnabled(const GearPair& g) {
    return g.serviceLifeOn;
}

} // namespace gearcap
