// The validity restrictions of the run: the geometry's limits of applicability, then the load
// factors' ranges.
#include "run/validity_check.h"

#include "base/angles.h"
#include "base/validity_slots.h"
#include "factors/load_factor_validity.h"
#include "factors/validity_quantities.h"
#include "strength/generated_root_section.h"

namespace gearcap {

namespace {

// The number of the slot of `gear` whose pinion slot is `pinionSlot` (the wheel's follows it).
constexpr int gearSlot(int pinionSlot, int gear) {
    return pinionSlot + gear - 1;
}

// The wheel's checks of the tooth form factors do not apply to the annulus.
bool formFactorChecked(const GearPair& g, int gear) {
    return gear == 1 || !internalGearing(g);
}

bool pointedTeeth(const GearPair& g, int gear) {
    return g.san[gear] / g.mn < 0.02;
}

bool insufficientRim(const GearPair& g, int gear) {
    if (gear == 2 && internalGearing(g)) return g.sR[2] <= 1.75 * g.mn;
    return g.sR[gear] <= g.ht[gear] / 2;
}

bool rootRadiusNotPositive(const GearPair& g, int gear) {
    return !g.directYF[gear] && formFactorChecked(g, gear) && g.RofPStar[gear] <= 0;
}

// qs outside 1 <= qs < 8, where the stress correction factor YS of ISO 6336-3 holds.
bool notchParameterOutOfRange(const GearPair& g, int gear) {
    return !g.directYS[gear] && formFactorChecked(g, gear) && (g.qs[gear] < 1 || g.qs[gear] >= 8);
}

// tg / Rog > 4: the notch factor YSg of ISO 6336-3 does not hold; no notch when Rog is 0.
bool grindingNotchTooDeep(const GearPair& g, int gear) {
    return g.Rog[gear] > 0 && !g.directYSg[gear] && formFactorChecked(g, gear) &&
           g.tg[gear] / g.Rog[gear] > 4;
}

// The annulus's root is not the one its cutter cuts, or the load of method B acts on its fillet.
bool annulusRootDoubtful(const GearPair& g) {
    return internalGearing(g) && !g.directYF[2] && annulusRootDeparture(g) != AnnulusRootDeparture::None;
}

// The shifts for which the single tooth stiffness of ISO 6336-1 holds.
bool shiftsOutOfStiffnessRange(const GearPair& g) {
    const double sum = g.x[1] + g.x[2];
    return g.x[1] < g.x[2] || sum < -0.5 || sum > 2.0;
}

void checkGeometry(GearPair& g, const PerGear<bool>& tipInterferes) {
    const double Alfawn = normalWorkingPressureAngle(g);
    if (g.Epsilonalfan >= 2.5) raiseValiditySlot(g, 1);
    if (g.Epsilonalfan < 1) raiseValiditySlot(g, 2);
    if (Alfawn > degToRad(25) || Alfawn < degToRad(15)) raiseValiditySlot(g, 3);
    if (g.Beta > degToRad(30)) raiseValiditySlot(g, 4);
    for (int gear : {1, 2}) {
        if (pointedTeeth(g, gear)) raiseValiditySlot(g, gearSlot(5, gear));
        if (insufficientRim(g, gear)) raiseValiditySlot(g, gearSlot(7, gear));
        if (rootRadiusNotPositive(g, gear)) raiseValiditySlot(g, gearSlot(9, gear));
        if (notchParameterOutOfRange(g, gear)) raiseValiditySlot(g, gearSlot(11, gear));
        if (grindingNotchTooDeep(g, gear)) raiseValiditySlot(g, gearSlot(13, gear));
    }
    if (!g.directC && g.Beta > degToRad(45)) raiseValiditySlot(g, 15);
    if (!g.directC && shiftsOutOfStiffnessRange(g)) raiseValiditySlot(g, 16);
    if (g.Beta > degToRad(25)) raiseValiditySlot(g, 17);
    if (tipInterferes[1] || tipInterferes[2]) raiseValiditySlot(g, kSlotTipInterference);
    if (annulusRootDoubtful(g)) raiseValiditySlot(g, kSlotAnnulusRoot);
}

} // namespace

void CheckValidity(GearPair& g, const PerGear<bool>& tipInterferes) {
    const bool keepLevelSlots = levelsOwnTheirSlots(g);
    for (int n = 1; n <= kValiditySlots; ++n) {
        ValiditySlot& slot = validitySlot(g, n);
        if (!(keepLevelSlots && levelSlot(n))) slot.raised = false;
    }
    checkGeometry(g, tipInterferes);
    if (!spectrumLoading(g)) {
        if (!g.directKv) checkPairDynamicFactor(g);
        checkPairTransverseFactors(g);
    }
    g.validityWarnings = 0;
    for (int n = 1; n <= kSlotLastCounted; ++n)
        g.validityWarnings += validitySlot(g, n).raised;
}

} // namespace gearcap
