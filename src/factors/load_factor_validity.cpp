// The validity ranges of the dynamic factor and the transverse load factors.
#include "factors/load_factor_validity.h"

#include <algorithm>
#include <array>

#include "base/angles.h"
#include "base/validity_slots.h"
#include "factors/applied_load_factors.h"
#include "factors/validity_quantities.h"

namespace gearcap {

namespace {

// Both ends are excluded, so N = 0.49 lies outside the range 0.49 to 0.51.
bool inOpenRange(double N, double low, double high) {
    return low < N && N < high;
}

// Method B of ISO 6336-1 at the resonance ratio N = n1 / nE1, the velocity term vzu (m/s) and the
// line load w (N/mm).
void checkMethodB(GearPair& g, double vzu, double N, double w) {
    // The tests are independent, so one operating point can raise several slots: with NS = 0.85, N
    // = 1.0 raises both 23 and 24.
    if (vzu < 3) raiseValiditySlot(g, 20);
    if (inOpenRange(N, 0.49, 0.51)) raiseValiditySlot(g, 21);
    if (inOpenRange(N, 0.32, 0.34)) raiseValiditySlot(g, 22);
    if (inOpenRange(N, 0.99, 1.01)) raiseValiditySlot(g, 23);
    if (g.NS < N && N <= 1.15) raiseValiditySlot(g, 24);
    // The multiples share one slot: N = 3.005 lies between 2.99 and 3.01 and raises it.
    const bool multiple = std::ranges::any_of(std::array{2.0, 3.0, 4.0, 5.0},
                                              [N](double k) { return inOpenRange(N, k - 0.01, k + 0.01); });
    if (multiple) raiseValiditySlot(g, 25);
    if (w < 50) raiseValiditySlot(g, kSlotSmallLoad);
}

// Method C of ISO 6336-1 holds for vzu < 10 m/s, the basic rack of ISO 53, Beta <= 30° and z1 < 50.
void checkMethodC(GearPair& g, double vzu) {
    if (vzu >= 10) raiseValiditySlot(g, 27);
    // The flag is formed again first, so the test below does not read a value from earlier rack
    // data.
    RackIsIso53(g);
    if (!g.rackIsIso53) raiseValiditySlot(g, 28);
    // Beta is held in radians, hence the conversion; exactly 30° does not raise the slot.
    if (g.Beta > degToRad(30)) raiseValiditySlot(g, 29);
    if (g.z[1] > 49) raiseValiditySlot(g, kSlotLastDynamic);
}

} // namespace

void RackIsIso53(GearPair& g) {
    // The pressure angle is common to the pair, while the rack values are tested per gear; one
    // gear outside its range makes the flag false for both.
    bool iso53 = inOpenRange(g.Alfan, degToRad(19.99), degToRad(20.01));
    for (int gear : {1, 2}) {
        iso53 = iso53 && inOpenRange(g.haPStar[gear], 0.99, 1.01) &&
                inOpenRange(g.caPStar[gear], 0.24, 0.26) && g.RofPStar[gear] >= 0 && g.RofPStar[gear] < 0.381;
    }
    g.rackIsIso53 = iso53;
}

void checkPairDynamicFactor(GearPair& g) {
    g.v = pitchLineVelocity(g.d[1], g.n1);
    const double vzu = velocityTerm(g, g.n1);
    // For method B, nE1 must already be set, as it divides the speed. The pair's line load
    // includes KA, whereas the level check takes the level's force as it stands.
    if (kvByMethodC(g))
        checkMethodC(g, vzu);
    else
        checkMethodB(g, vzu, g.n1 / g.nE1, g.Ftjm * g.KA / g.b);
}

void checkPairTransverseFactors(GearPair& g) {
    // Given factors are not checked. The comparison is strict, so a factor equal to Epsilonalfa
    // raises nothing.
    if (!g.directKHalfa && appliedKHalfa(g) > g.Epsilonalfa) raiseValiditySlot(g, kSlotKHalfa);
    if (!g.directKFalfa && appliedKFalfa(g) > g.Epsilonalfa) raiseValiditySlot(g, kSlotKFalfa);
}

void CheckLevelValidity(GearPair& g, int level) {
    // When the levels do not own their slots, the call leaves everything unchanged.
    if (!levelsOwnTheirSlots(g)) return;
    const double vzu = velocityTerm(g, g.levelSpeed[level]);
    if (kvByMethodC(g))
        checkMethodC(g, vzu);
    else
        checkMethodB(g, vzu, g.levelSpeed[level] / g.nE1, g.FtLevel[level] / g.b);
}

void CheckLevelTransverseValidity(GearPair& g, int level) {
    // The level's factors must be stored before this call. With Epsilonalfa = 1.5, a computed
    // KHalfa of 1.6 raises the slot.
    if (!g.directKHalfa && g.KHalfaLevel[level] > g.Epsilonalfa) raiseValiditySlot(g, kSlotKHalfa);
    if (!g.directKFalfa && g.KFalfaLevel[level] > g.Epsilonalfa) raiseValiditySlot(g, kSlotKFalfa);
}

} // namespace gearcap
