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
    PairParts parts(ui);
    spectrumStage(g, parts);
}

void spectrumStage(GearPair& g, PairParts& parts) {
    levelCycles(g);
    if (approximateMethod(g)) return approximateEquivalentLoads(g, parts);
    preciseEquivalentLoads(g, parts);
    if (g.serviceLifeDialogOpen && g.calculationValid) g.serviceLifeOn = serviceLife(g, parts);
}

void preciseEquivalentLoads(GearPair& g, UserPort& ui) {
    PairParts parts(ui);
    preciseEquivalentLoads(g, parts);
}

void preciseEquivalentLoads(GearPair& g, PairParts& parts) {
    if (equivalentLoadInput(g)) return;
    contactRatios(g, static_cast<UserPort&>(parts));
    // The stresses, which begin with the face widths and nominal forces, and the passes at the
    // equivalent loads share the parts of the pair they compute.
    contactStresses(g, parts);
    if (g.calculationValid) bendingStresses(g, parts);
    if (g.calculationValid) evaluatePreciseSpectrum(g, parts);
}

} // namespace gearcap
