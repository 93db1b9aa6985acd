// The spectrum stage: level cycles, then the approximate or the precise equivalent loads.
#include "run/spectrum_stage.h"

#include "geometry/contact_ratios.h"
#include "loading/approximate_loads.h"
#include "loading/precise_loads.h"
#include "loading/spectrum_levels.h"
#include "run/calculation_run.h"
#include "run/service_life_stage.h"

namespace gearcap {

void spectrumStage(GearPair& g, UserPort& ui) {
    levelCycles(g);
    if (g.spectrumMethod < 3) return approximateEquivalentLoads(g, ui);
    preciseEquivalentLoads(g, ui);
    if (g.serviceLifeDialogOpen && g.calculationValid) g.serviceLifeOn = serviceLife(g, ui);
}

void preciseEquivalentLoads(GearPair& g, UserPort& ui) {
    if (g.loadInputMethod == kEquivalentLoadInput) return;
    contactRatios(g, ui);
    // The stresses, which begin with the face widths and nominal forces, and the passes at the
    // equivalent loads share the parts of the pair they compute.
    PairParts parts(ui);
    contactStresses(g, parts);
    if (g.calculationValid) bendingStresses(g, parts);
    if (g.calculationValid) evaluatePreciseSpectrum(g, parts);
}

} // namespace gearcap
