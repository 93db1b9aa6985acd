// The service life dialog's operations.
#include "dialog_rules/service_life_dialog_rules.h"

#include "dialog_rules/loading_dialog_rules.h"
#include "loading/load_forms.h"

namespace gearcap {

void serviceLifeDialogCreated(GearPair& g) {
    g.lifeForGivenSF = true;
    g.sfForGivenLife = false;
    g.SFreq = g.SHreq = {1.0, 1.0};
    g.serviceLifeDialogOpen = false;
}

void activateServiceLifeDialog(GearPair& g) {
    g.serviceLifeDialogOpen = true;
    if (!g.serviceLifeOn || g.dataJustLoaded) clearServiceLife(g);
    g.loadInputMethod = LoadInput::Spectrum;
    // The service life goes level by level: the precise method of the hypothesis in force.
    g.spectrumMethod = preciseMethodBy(hypothesis(g));
    // The hypotheses are the precise spectrum methods, which take no application factor.
    g.KA = 1;
    g.dataJustLoaded = false;
}

void invalidateServiceLife(GearPair& g) {
    if (!g.dataJustLoaded) g.serviceLifeOn = false;
    clearServiceLife(g);
}

void clearServiceLife(GearPair& g) {
    for (int gear : {1, 2}) {
        if (!g.serviceLifeOn) {
            g.LF[gear] = g.LH[gear] = 0;
            // The lives the dialog shows are the spectrum's; one level and the equivalent load have
            // theirs as inputs of the loading data, which this dialog leaves alone.
            if (spectrumLoading(g)) g.NL[gear] = 0;
            if (g.sfForGivenLife) g.SFreq[gear] = g.SHreq[gear] = 0;
        }
        g.FtFeEntered[gear] = g.FtHeEntered[gear] = false;
        g.SigmaFekv[gear] = g.SigmaHekv[gear] = 0;
    }
    if (!g.dataJustLoaded) clearEquivalentLoads(g);
}

void chooseServiceLifeQuestion(GearPair& g, bool lifeForGivenSF) {
    if (g.lifeForGivenSF == lifeForGivenSF && g.sfForGivenLife != lifeForGivenSF) return;
    g.lifeForGivenSF = lifeForGivenSF;
    g.sfForGivenLife = !lifeForGivenSF;
    invalidateServiceLife(g);
}

void chooseServiceLifeHypothesis(GearPair& g, Hypothesis chosen) {
    if (g.spectrumMethod == preciseMethodBy(chosen)) return;
    g.loadInputMethod = LoadInput::Spectrum;
    g.spectrumMethod = preciseMethodBy(chosen);
    g.KA = 1;
    invalidateServiceLife(g);
}

void serviceLifeEnterSpectrum(GearPair& g, UserPort& ui) {
    g.serviceLifeOn = false;
    clearServiceLife(g);
    openSpectrumDialog(g, ui);
}

void serviceLifeBack(GearPair& g) {
    g.serviceLifeDialogOpen = false;
}

std::string serviceLifeCaption(const GearPair& g) {
    return std::string("Calculation of ") + (g.lifeForGivenSF ? "service life" : "safety factor") +
           (g.spectrumMethod == SpectrumMethod::Miner ? " by Miner's hypothesis"
                                                      : " by Haibach's hypothesis");
}

bool serviceLifeDrawEnabled(const GearPair& g) {
    return g.serviceLifeOn;
}

} // namespace gearcap
