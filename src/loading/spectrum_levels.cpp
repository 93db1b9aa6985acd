// The levels of a spectrum: cycles, the four cases on their cycles, destructive levels.
#include "loading/spectrum_levels.h"

#include <cmath>

#include "loading/spectrum_loads.h"
#include "geometry/gear_cycles.h"

namespace gearcap {

namespace {

// The cycles c(i) of each spectrum level alone.
Levels<double, SpectrumOrder> cyclesOfLevels(GearPair& g) {
    const int p = levelCount(g);
    Levels<double, SpectrumOrder> alone;
    // A cumulative axis holds running sums, so X = 100, 300, 600 stands for levels of 100, 200 and
    // 300; the first level has nothing to subtract.
    for (int i = 1; i <= p; ++i)
        alone[i] = g.cumulativeX && i > 1 ? g.spectrumX[i] - g.spectrumX[i - 1] : g.spectrumX[i];
    Levels<double, SpectrumOrder> cycles = alone;
    double total = 0;
    double hours = 0;
    for (int i = 1; i <= p; ++i) {
        // The speed is per minute: 1500 rev/min give 90 000 cycles an hour, so a level of 2 h has
        // 180 000 cycles.
        const double perHour = 60 * g.levelSpeed[i];
        if (g.lifeInCycles) {
            hours += alone[i] / perHour;
        } else {
            cycles[i] = alone[i] * perHour;
            hours += alone[i];
        }
        total += cycles[i];
    }
    g.NLh[1] = hours;
    g.NL[1] = total;
    // Both gears run the same hours but not the same number of cycles, so only a life in cycles is
    // converted for the wheel.
    if (g.lifeInCycles)
        g.NL[2] = wheelCycles(g, total);
    else
        g.NLh[2] = hours;
    return cycles;
}

} // namespace

void levelCycles(GearPair& g) {
    const int p = levelCount(g);
    const Levels<double, SpectrumOrder> c = cyclesOfLevels(g);
    // The loop runs from the highest level down because Ncum[k] builds on the sum above it: Nr =
    // 5, 3, 2 gives Ncum = 10, 5, 2.
    for (int k = p; k >= 1; --k) {
        const int i = spectrumLevel(p, k);
        g.Nr[k] = c[i];
        g.Ncum[k] = c[i] + (k < p ? g.Ncum[k + 1] : 0);
        g.levelLoad[k] = g.spectrumY[i];
    }
}

void cyclesToWheel(GearPair& g) {
    const int p = levelCount(g);
    for (int k = 1; k <= p; ++k)
        g.Ncum[k] *= g.z[1] / std::fabs(g.z[2]);
    // Ncum must be scaled throughout first, since Nr is the difference to the next level: with 20
    // and 40 teeth, Ncum = 10, 5, 2 becomes 5, 2.5, 1 and Nr becomes 2.5, 1.5, 1.
    for (int k = 1; k <= p; ++k)
        g.Nr[k] = k < p ? g.Ncum[k] - g.Ncum[k + 1] : g.Ncum[k];
}

void cyclesToPinion(GearPair& g) {
    const int p = levelCount(g);
    for (int k = 1; k <= p; ++k)
        g.Ncum[k] *= std::fabs(g.z[2]) / g.z[1];
    for (int k = 1; k <= p; ++k)
        g.Nr[k] = k < p ? g.Ncum[k] - g.Ncum[k + 1] : g.Ncum[k];
}

bool forEachCaseOnItsCycles(GearPair& g, const std::function<bool(int gear, bool bending)>& evaluate) {
    // Copies are restored at the end, because scaling to the wheel and back could change the last
    // digits.
    const Levels<double, RisingOrder> Nr = g.Nr;
    const Levels<double, RisingOrder> Ncum = g.Ncum;
    bool evaluated = true;
    for (int gear : {1, 2}) {
        if (gear == 2) cyclesToWheel(g);
        for (bool bending : {true, false}) {
            evaluated = evaluate(gear, bending);
            if (!evaluated) break;
        }
        if (!evaluated) break;
    }
    g.Nr = Nr;
    g.Ncum = Ncum;
    return evaluated;
}

void countDestructiveLevels(GearPair& g) {
    for (int gear : {1, 2}) {
        int bending = 0;
        int contact = 0;
        for (int k = 1; k <= levelCount(g); ++k) {
            // A stress equal to the static permissible stress is not counted.
            if (g.levelSigmaF[gear][k] > g.SigmaFPstat[gear]) ++bending;
            if (g.levelSigmaH[gear][k] > g.SigmaHPstat[gear]) ++contact;
        }
        g.destructionCount[gear == 1 ? PinionBending : WheelBending] = bending;
        g.destructionCount[gear == 1 ? PinionContact : WheelContact] = contact;
    }
}

} // namespace gearcap
