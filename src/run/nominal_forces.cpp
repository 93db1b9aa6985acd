// Nominal tangential forces of the run: one level, or the equivalent forces of both gears.
#include "run/calculation_run.h"

#include <algorithm>

#include "base/run_stop.h"

namespace gearcap {

namespace {

// An equivalent force that is not given counts as the default nominal load.
constexpr double kForceInPlaceOfZero = 62500; // N

// Ft = 2000 T / d1 (N, N·m, mm).
double forceFromTorque(double T, double d1) {
    return 2000 * T / d1;
}

double orDefaultForce(double Ft) {
    return Ft == 0 ? kForceInPlaceOfZero : Ft;
}

// The force of a gear's stress formula. A spectrum's equivalent force of 0 belongs to a case whose
// levels do no damage (Miner, every level below the knee stress): it stays 0, so that the case's
// stress is 0 and its safety factor infinite. A direct equivalent load of 0 is one not given.
double stressFormulaForce(const GearPair& g, double Fte) {
    return damageSpectrum(g) ? Fte : orDefaultForce(Fte);
}

StageResult oneLevelForces(GearPair& g) {
    if (!g.loadAsForce) {
        const double Ftjm = forceFromTorque(g.Tjm, g.d[1]);
        if (auto stop = unlessFinite(Ftjm, "Ftjm")) return stop;
        g.Ftjm = Ftjm;
    }
    g.FtF = g.FtH = g.Ftjm;
    if (g.Ftjm == 0 && g.Tjm == 0) return stopWith("There are no loading data.");
    return kGoOn;
}

StageResult equivalentForces(GearPair& g) {
    if (!g.loadAsForce) {
        for (int gear : {1, 2}) {
            const double FtFe = forceFromTorque(g.TFe[gear], g.d[1]);
            const double FtHe = forceFromTorque(g.THe[gear], g.d[1]);
            if (auto stop = unlessFinite(FtFe, "FtFe#", gear)) return stop;
            if (auto stop = unlessFinite(FtHe, "FtHe#", gear)) return stop;
            g.FtFe[gear] = FtFe;
            g.FtHe[gear] = FtHe;
        }
    }
    g.FtF = orDefaultForce(std::max(g.FtFe[1], g.FtFe[2]));
    g.FtH = orDefaultForce(std::max(g.FtHe[1], g.FtHe[2]));
    for (int gear : {1, 2}) {
        g.FtFeq[gear] = stressFormulaForce(g, g.FtFe[gear]);
        g.FtHeq[gear] = stressFormulaForce(g, g.FtHe[gear]);
    }
    g.Ftjm = std::max(g.FtF, g.FtH);
    return kGoOn;
}

} // namespace

StageResult nominalForces(Run& run) {
    if (equivalentLoadInput(run.g) || damageSpectrum(run.g)) return equivalentForces(run.g);
    return oneLevelForces(run.g);
}

} // namespace gearcap
