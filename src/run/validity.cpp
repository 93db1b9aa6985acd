// Validity restrictions: the slots, the checks of the pair and of the spectrum levels, and the
// enumeration of the raised texts.
#include "run/validity.h"

#include <algorithm>

#include "factors/validity_quantities.h"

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

// The shifts for which the single tooth stiffness of ISO 6336-1 holds.
bool shiftsOutOfStiffnessRange(const GearPair& g) {
    const double sum = g.x[1] + g.x[2];
    return g.x[1] < g.x[2] || sum < -0.5 || sum > 2.0;
}

void checkGeometry(GearPair& g) {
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
}

bool inOpenRange(double N, double low, double high) {
    return low < N && N < high;
}

// Method B of ISO 6336-1 at the resonance ratio N = n1 / nE1, the velocity term vzu (m/s) and the
// line load w (N/mm).
void checkMethodB(GearPair& g, double vzu, double N, double w) {
    if (vzu < 3) raiseValiditySlot(g, 20);
    if (inOpenRange(N, 0.49, 0.51)) raiseValiditySlot(g, 21);
    if (inOpenRange(N, 0.32, 0.34)) raiseValiditySlot(g, 22);
    if (inOpenRange(N, 0.99, 1.01)) raiseValiditySlot(g, 23);
    if (g.NS < N && N <= 1.15) raiseValiditySlot(g, 24);
    const bool multiple = std::ranges::any_of(std::array{2.0, 3.0, 4.0, 5.0},
                                              [N](double k) { return inOpenRange(N, k - 0.01, k + 0.01); });
    if (multiple) raiseValiditySlot(g, 25);
    if (w < 50) raiseValiditySlot(g, kSlotSmallLoad);
}

// Method C of ISO 6336-1 holds for vzu < 10 m/s, the basic rack of ISO 53, Beta <= 30° and z1 < 50.
void checkMethodC(GearPair& g, double vzu) {
    if (vzu >= 10) raiseValiditySlot(g, 27);
    RackIsIso53(g);
    if (!g.rackIsIso53) raiseValiditySlot(g, 28);
    if (g.Beta > degToRad(30)) raiseValiditySlot(g, 29);
    if (g.z[1] > 49) raiseValiditySlot(g, kSlotLastDynamic);
}

void checkPairDynamicFactor(GearPair& g) {
    g.v = pitchLineVelocity(g, g.n1);
    const double vzu = velocityTerm(g, g.n1);
    if (g.kvByIsoC)
        checkMethodC(g, vzu);
    else
        checkMethodB(g, vzu, g.n1 / g.nE1, g.Ftjm * g.KA / g.b);
}

void checkPairTransverseFactors(GearPair& g) {
    if (!g.directKHalfa && g.KHalfa > g.Epsilonalfa) raiseValiditySlot(g, kSlotKHalfa);
    if (!g.directKFalfa && g.KFalfa > g.Epsilonalfa) raiseValiditySlot(g, kSlotKFalfa);
}

bool keptForTheLevels(int slot) {
    return (slot >= kSlotSmallVelocityB && slot <= kSlotLastDynamic) || slot == kSlotKHalfa ||
           slot == kSlotKFalfa;
}

// Slot s of the enumeration from `position`: the first raised slot at or after it, else 50.
int nextRaised(const ValidityState& state, int& position) {
    int s = std::clamp(position, 1, kValiditySlots);
    while (!state.validitySlots[s - 1].raised && s < kValiditySlots)
        ++s;
    position = std::min(s + 1, kValiditySlots);
    return s;
}

} // namespace

ValiditySlot& validitySlot(GearPair& g, int n) {
    return g.validitySlots.at(n - 1);
}
const ValiditySlot& validitySlot(const GearPair& g, int n) {
    return g.validitySlots.at(n - 1);
}

void raiseValiditySlot(GearPair& g, int n) {
    validitySlot(g, n).raised = true;
}

void lowerValiditySlots(GearPair& g, int first, int last) {
    for (int n = first; n <= last; ++n)
        validitySlot(g, n).raised = false;
}

void lowerLevelDynamicSlots(GearPair& g) {
    lowerValiditySlots(g, kSlotSmallVelocityB, kSlotLastDynamic);
}
void lowerLevelTransverseSlots(GearPair& g) {
    lowerValiditySlots(g, kSlotKHalfa, kSlotKFalfa);
}

void CheckValidity(GearPair& g) {
    const bool keepLevelSlots = levelsOwnTheirSlots(g);
    for (int n = 1; n <= kValiditySlots; ++n) {
        ValiditySlot& slot = validitySlot(g, n);
        if (!(keepLevelSlots && keptForTheLevels(n))) slot.raised = false;
        slot.lines = 0;
        slot.text.clear();
    }
    BuildValidityTexts(g);
    checkGeometry(g);
    if (g.loadInputMethod != kSpectrumLoading) {
        if (!g.directKv) checkPairDynamicFactor(g);
        checkPairTransverseFactors(g);
    }
    g.validityWarnings = 0;
    for (int n = 1; n <= kSlotLastCounted; ++n)
        g.validityWarnings += validitySlot(g, n).raised;
}

void RackIsIso53(GearPair& g) {
    bool iso53 = inOpenRange(g.Alfan, degToRad(19.99), degToRad(20.01));
    for (int gear : {1, 2}) {
        iso53 = iso53 && inOpenRange(g.haPStar[gear], 0.99, 1.01) &&
                inOpenRange(g.caPStar[gear], 0.24, 0.26) && g.RofPStar[gear] >= 0 && g.RofPStar[gear] < 0.381;
    }
    g.rackIsIso53 = iso53;
}

void CheckLevelValidity(GearPair& g, int level) {
    if (!levelsOwnTheirSlots(g)) return;
    const double vzu = velocityTerm(g, g.levelSpeed[level]);
    if (g.kvByIsoC)
        checkMethodC(g, vzu);
    else
        checkMethodB(g, vzu, g.levelSpeed[level] / g.nE1, g.FtLevel[level] / g.b);
}

void CheckLevelTransverseValidity(GearPair& g, int level) {
    if (!g.directKHalfa && g.KHalfaLevel[level] > g.Epsilonalfa) raiseValiditySlot(g, kSlotKHalfa);
    if (!g.directKFalfa && g.KFalfaLevel[level] > g.Epsilonalfa) raiseValiditySlot(g, kSlotKFalfa);
}

int nextValiditySlot(GearPair& g) {
    return nextRaised(g, g.validityPosition);
}

std::string NextValidityMessage(GearPair& g) {
    return validitySlot(g, nextValiditySlot(g)).text;
}

std::vector<std::string> validityTexts(const GearPair& g) {
    std::vector<std::string> texts;
    for (const ValiditySlot& slot : g.validitySlots)
        if (slot.raised) texts.push_back(slot.text);
    return texts;
}

int raisedValiditySlots(const GearPair& g) {
    return static_cast<int>(
        std::ranges::count_if(g.validitySlots, [](const ValiditySlot& s) { return s.raised; }));
}

} // namespace gearcap
