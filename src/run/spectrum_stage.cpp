// The spectrum stage: level cycles, then the approximate or the precise equivalent loads.
#include "run/spectrum_stage.h"

#include "geometry/contact_ratios.h"
#include "loading/approximate_loads.h"
#include "loading/precise_loads.h"
#include "loading/spectrum_levels.h"
#include "run/calculation_run.h"
#include "run/service_life_stage.h"

namespace gearcap {

namespace {

// With the service life dialog open, the lives or safety factors after the evaluation; a search
// that can not run says why, and the run goes on without the service life.
StageResult serviceLifeIfOpen(Run& run) {
    GearPair& g = run.g;
    if (!g.serviceLifeDialogOpen) return kGoOn;
    const StageResult stop = serviceLife(run);
    if (stop && !stop->text.empty()) run.log.message(stop->text, stop->caption);
    g.serviceLifeOn = !stop;
    return kGoOn;
}

bool spectrumComplete(const GearPair& g) {
    if (!spectrumLoading(g) || g.spectrumDialogOpen) return false;
    for (int i = 1; i <= levelCount(g); ++i)
        if (!(g.spectrumX[i] > 0) || !(g.spectrumY[i] > 0)) return false;
    if (preciseMethod(g)) return !g.levelFactorsOutdated && !g.factorCellsEmpty;
    return g.Ftjm > 0 || g.Tjm > 0;
}

} // namespace

bool spectrumEvaluated(const GearPair& g) {
    for (int gear : {1, 2})
        if (g.FtFe[gear] > 0 || g.FtHe[gear] > 0 || g.KaFekv[gear] > 0 || g.KaHekv[gear] > 0) return true;
    return false;
}

bool reevaluateSpectrum(GearPair& g) {
    if (!spectrumComplete(g)) return false;
    GearPair evaluated = g;
    evaluated.calculationValid = true;
    Run run(evaluated);
    if (spectrumStage(run) || !evaluated.calculationValid) return false;
    g = std::move(evaluated);
    return true;
}

StageResult spectrumStage(Run& run) {
    GearPair& g = run.g;
    levelCycles(g);
    if (approximateMethod(g)) return approximateEquivalentLoads(run);
    return andThen(run, preciseEquivalentLoads(run), serviceLifeIfOpen);
}

StageResult preciseEquivalentLoads(Run& run) {
    GearPair& g = run.g;
    if (equivalentLoadInput(g)) return kGoOn;
    transverseContact(run);
    overlapRatios(g);
    // The stresses, which begin with the face widths and nominal forces, and the passes at the
    // equivalent loads share the parts of the pair they compute.
    return inOrder(run, contactStresses, bendingStresses, evaluatePreciseSpectrum);
}

} // namespace gearcap
