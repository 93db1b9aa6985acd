// Tooth form factor YF of ISO 6336-3 method B, for the load at the outer point of single tooth
// contact, of the pinion and the wheel in external and internal gearing.
#pragma once

#include <optional>

#include "base/gear_pair.h"
#include "base/pair_parts.h"
#include "base/user_port.h"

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
// with the fepsilon of the data set; nothing of the other gear is read or written. Clears
// calculationValid when the run has to stop: the form factor can not be formed and was not entered
// in the Other factors dialog it opened, or the geometry gives no critical section. The grinding
// notch window calls it for Teta.
void formFactor(GearPair& g, UserPort& ui, int gear);
// The same with the Teta the parts hold for the same equation.
void formFactor(GearPair& g, PairParts& parts, int gear);

// fepsilon, then the form factors of the pinion and of the wheel, ending at a gear that stopped the run.
void formFactors(GearPair& g, PairParts& parts);

} // namespace gearcap
