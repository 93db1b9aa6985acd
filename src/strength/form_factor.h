// Tooth form factor YF of ISO 6336-3 method B, for the load at the outer point of single tooth
// contact, of the pinion and the wheel in external and internal gearing.
#pragma once

#include <optional>

#include "base/gear_pair.h"
#include "base/run.h"

namespace gearcap {

// The critical root section of one gear, mm.
struct RootSection {
    double sFn = 0; // tooth root chord
    double roF = 0; // root fillet radius
    double hFe = 0; // bending moment arm
};

// Contact ratio factor fepsilon of the form factor from Epsilonbeta and Epsilonalfan.
double formFactorContactRatioFactor(double Epsilonbeta, double Epsilonalfan);

// Root radius coefficient of the basic rack equivalent to the pinion-type cutter of an annulus;
// none when its power base x0 + haP1* + caP1* - RofP2* is negative.
std::optional<double> equivalentRackRootRadius(const GearPair& g);

// G, H, Teta, sFn, roF, hFe, den, Alfaen, Gamae, AlfaFen and, unless entered directly, YF of `gear`
// with the fepsilon of the data set and the Teta the run holds for the same equation; nothing of the
// other gear is read or written. Stops when the form factor can not be formed (the run goes on when
// the user entered it in the Other factors dialog of the stop) or the geometry gives no critical
// section. The grinding notch window runs it for Teta.
StageResult formFactor(Run& run, int gear);

// fepsilon, then the form factors of the pinion and of the wheel.
StageResult formFactors(Run& run);

} // namespace gearcap
