// Contact factors ZE, ZH, Zepsilon, Zbeta and the sequence of the contact stress.
#include "strength/contact_factors.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/number_text.h"
#include "geometry/contact_ratios.h"
#include "geometry/involute.h"
#include "geometry/working_angle.h"
#include "strength/single_pair_factors.h"

namespace gearcap {

namespace {

// tan Alfawt by the guarded tangent; none when it gives no ZH.
std::optional<double> zoneFactorTangent(Run& run) {
    const double tanAlfawt = guardedWorkingAngleTangent(run);
    // ZH divides by this tangent under a square root, so zero, a negative value, an infinity or
    // NaN all count as no tangent.
    if (std::isfinite(tanAlfawt) && tanAlfawt > 0) return tanAlfawt;
    return std::nullopt;
}

Stop noZoneFactor(const GearPair& g) {
    return stopWith("The working pressure angle Alfawt = " + fixed(radToDeg(g.Alfawt), 1, 4) +
                        " deg gives no zone factor ZH.\r\rChange gears geometry.",
                    Caption::Error, DialogId::Geometry);
}

// ZE (ISO 6336-2, 6.3); the run stops when the materials give no positive compliance.
StageResult elasticityFactor(GearPair& g) {
    const double compliance = (1 - g.Ny[1] * g.Ny[1]) / g.E[1] + (1 - g.Ny[2] * g.Ny[2]) / g.E[2];
    // Written as a negated comparison so that NaN stops the run too; the finite test catches a
    // division by a zero E.
    if (!(compliance > 0) || !std::isfinite(compliance)) {
        return stopWith("The elasticity factor ZE can not be calculated: (1 - Ny1^2)/E1 + (1 - Ny2^2)/E2 "
                        "must be greater than 0.\r\rChange the material parameters.",
                        Caption::Error, DialogId::Materials);
    }
    // Two gears with E = 206000 and Ny = 0.3 give a compliance of 8.83e-6 and ZE of about 189.8.
    g.ZE = std::sqrt(1 / (kPi * compliance));
    return kGoOn;
}

StageResult basicFactors(GearPair& g, double tanAlfawt) {
    if (auto stop = elasticityFactor(g)) return stop;
    g.ZH = std::sqrt(2 * std::cos(g.Betab) / tanAlfawt) / std::cos(g.Alfat);
    // Must precede contactRatioFactor, which divides by Epsilonalfa. A stop here leaves the new ZE
    // and ZH already stored.
    if (!(g.Epsilonalfa > 0)) {
        return stopWith("The contact ratio factor Zepsilon can not be calculated: Epsilonalfa = " +
                            fixed(g.Epsilonalfa, 1, 3) + " must be greater than 0.\r\rChange gears geometry.",
                        Caption::Error, DialogId::Geometry);
    }
    g.Zepsilon = contactRatioFactor(g.Epsilonalfa, g.Epsilonbeta);
    return kGoOn;
}

} // namespace

StageResult contactFactors(Run& run) {
    GearPair& g = run.g;
    // Formed outside the refresh below because the single pair factors need the tangent even when
    // ZE, ZH and Zepsilon are current.
    const auto tanAlfawt = zoneFactorTangent(run);
    if (!tanAlfawt) return noZoneFactor(g);
    const PerGear<bool> tipInterferes = tipInterferences(run);
    pinionSinglePairFactor(g, *tanAlfawt, tipInterferes);
    wheelSinglePairFactor(g, *tanAlfawt, tipInterferes);
    g.Zbeta = 1 / std::sqrt(std::cos(g.Beta));
    return run.parts.refresh(PairPart::BasicContactFactors, [&] { return basicFactors(g, *tanAlfawt); });
}

StageResult basicContactFactors(Run& run) {
    // The tangent is formed inside the refresh, so current factors cost no guard. The explicit
    // return type lets the lambda return both a Stop and a StageResult.
    return run.parts.refresh(PairPart::BasicContactFactors, [&]() -> StageResult {
        const auto tanAlfawt = zoneFactorTangent(run);
        if (!tanAlfawt) return noZoneFactor(run.g);
        return basicFactors(run.g, *tanAlfawt);
    });
}

double contactRatioFactor(double Epsilonalfa, double Epsilonbeta) {
    // Both formulas agree at Epsilonbeta = 1 and at Epsilonalfa = 3, so Zepsilon does not jump
    // there. Beyond Epsilonalfa = 4 the other one could take the root of a negative number.
    if (Epsilonbeta >= 1 || Epsilonalfa > 3) return std::sqrt(1 / Epsilonalfa);
    // Epsilonalfa = 1.6 and Epsilonbeta = 0.4 give 0.48 + 0.25 = 0.73, so Zepsilon is about 0.854.
    return std::sqrt((4 - Epsilonalfa) * (1 - Epsilonbeta) / 3 + Epsilonbeta / Epsilonalfa);
}

} // namespace gearcap
