// Contact factors ZE, ZH, Zepsilon, Zbeta and the sequence of the contact stress.
#include "strength/contact_factors.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/number_text.h"
#include "geometry/guarded_trigonometry.h"
#include "geometry/involute.h"
#include "strength/calculation_stop.h"
#include "strength/single_pair_factors.h"

namespace gearcap {

namespace {

// tan Alfawt by the guarded tangent; a value that gives no ZH stops the run.
std::optional<double> workingAngleTangent(GearPair& g, UserPort& ui) {
    const double tanAlfawt = guardedTan(g.Alfawt, ui);
    // ZH divides by this tangent under a square root, so zero would make it infinite and a
    // negative value NaN. A NaN tangent fails the test as well.
    if (std::isfinite(tanAlfawt) && tanAlfawt > 0) return tanAlfawt;
    stopCalculation(g, ui,
                    "The working pressure angle Alfawt = " + fixed(radToDeg(g.Alfawt), 1, 4) +
                        " deg gives no zone factor ZH.\r\rChange gears geometry.",
                    DialogId::Geometry);
    return std::nullopt;
}

// ZE (ISO 6336-2, 6.3); stops the run when the materials give no positive compliance.
bool elasticityFactor(GearPair& g, UserPort& ui) {
    const double compliance = (1 - g.Ny[1] * g.Ny[1]) / g.E[1] + (1 - g.Ny[2] * g.Ny[2]) / g.E[2];
    // The negated comparison also catches NaN, and isfinite catches the infinity that a zero E
    // produces. Two gears with Ny = 0.3 and E = 206000 give 8.83e-6, hence ZE of about 189.8.
    if (!(compliance > 0) || !std::isfinite(compliance)) {
        stopCalculation(g, ui,
                        "The elasticity factor ZE can not be calculated: (1 - Ny1^2)/E1 + (1 - Ny2^2)/E2 "
                        "must be greater than 0.\r\rChange the material parameters.",
                        DialogId::Materials);
        return false;
    }
    g.ZE = std::sqrt(1 / (kPi * compliance));
    return true;
}

// Each factor is stored as soon as it is formed, so a stop at ZE leaves the previous ZH and
// Zepsilon in g, and a stop at Epsilonalfa only the previous Zepsilon.
void basicFactors(GearPair& g, UserPort& ui, double tanAlfawt) {
    if (!elasticityFactor(g, ui)) return;
    g.ZH = std::sqrt(2 * std::cos(g.Betab) / tanAlfawt) / std::cos(g.Alfat);
    if (!(g.Epsilonalfa > 0)) {
        stopCalculation(g, ui,
                        "The contact ratio factor Zepsilon can not be calculated: Epsilonalfa = " +
                            fixed(g.Epsilonalfa, 1, 3) + " must be greater than 0.\r\rChange gears geometry.",
                        DialogId::Geometry);
        return;
    }
    g.Zepsilon = contactRatioFactor(g.Epsilonalfa, g.Epsilonbeta);
}

} // namespace

// The tangent is checked before anything is stored, so an unusable Alfawt leaves all the contact
// factors as they were.
void contactFactors(GearPair& g, UserPort& ui) {
    const auto tanAlfawt = workingAngleTangent(g, ui);
    if (!tanAlfawt) return;
    pinionSinglePairFactor(g, *tanAlfawt);
    wheelSinglePairFactor(g, *tanAlfawt);
    g.Zbeta = 1 / std::sqrt(std::cos(g.Beta));
    basicFactors(g, ui, *tanAlfawt);
}

// ZB, ZD and Zbeta are left untouched here.
void basicContactFactors(GearPair& g, UserPort& ui) {
    if (const auto tanAlfawt = workingAngleTangent(g, ui)) basicFactors(g, ui, *tanAlfawt);
}

double contactRatioFactor(double Epsilonalfa, double Epsilonbeta) {
    // Both limits join the formula below without a jump: at Epsilonbeta = 1 its first term
    // vanishes, and at Epsilonalfa = 3 both terms add up to 1/3. Beyond 4 the first term would
    // turn negative.
    if (Epsilonbeta >= 1 || Epsilonalfa > 3) return std::sqrt(1 / Epsilonalfa);
    // Epsilonalfa = 1.6 with Epsilonbeta = 0.5 gives sqrt(0.4 + 0.3125), about 0.844.
    return std::sqrt((4 - Epsilonalfa) * (1 - Epsilonbeta) / 3 + Epsilonbeta / Epsilonalfa);
}

} // namespace gearcap
