// Texts and marks of the service life dialog.
#include "dialog_rules/service_life_display.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "loading/damage.h"
#include "loading/service_life_search.h"

namespace gearcap {

namespace {

// A cleared value shows "0".
std::string lifeText(double value) {
    // Only an exact 0, as the clearing leaves it, takes the short form.
    return value == 0 ? "0" : formatCycles(value);
}

} // namespace

std::string serviceLifeText(const GearPair& g, LoadCase c) {
    const int gear = caseGear(c);
    const double cycles = (caseKind(c) == StressKind::Bending ? g.LF : g.LH)[gear];
    // The limit is in cycles, so it is tested before any conversion to hours.
    if (cycles >= kInfiniteLife) return std::string(kInfiniteText);
    if (g.lifeInCycles) return lifeText(cycles);
    // The wheel turns z1/|z2| times as fast as the pinion, and fabs allows a negative tooth
    // number. With n1 = 1500, z1 = 20, z2 = -60 and 9,000,000 cycles, the pinion lasts 100 hours
    // and the wheel 300.
    const double hours = gear == 1 ? cycles / 60 / g.n1 : std::fabs(g.z[2]) * cycles / (60 * g.n1 * g.z[1]);
    return lifeText(hours);
}

std::string requiredLifeText(const GearPair& g, int gear) {
    return lifeText(g.lifeInCycles ? g.NL[gear] : g.NLh[gear]);
}

std::string serviceSafetyFactorText(const GearPair& g, LoadCase c) {
    // The same arrays hold the entered factors for one question and the calculated ones for the
    // other.
    return fixed((caseKind(c) == StressKind::Bending ? g.SFreq : g.SHreq)[caseGear(c)], 1, 4);
}

bool serviceLifeCaseExceeded(const GearPair& g, LoadCase c) {
    return g.destructionCount[c] != 0;
}

bool serviceLifeLimitExceeded(const GearPair& g) {
    return std::any_of(g.destructionCount.begin(), g.destructionCount.end(), [](int n) { return n != 0; });
}

} // namespace gearcap
