// Conversions of the required life and of the spectrum's axis X between cycles and hours.
#include "loading/life_conversion.h"

#include <cmath>

#include "geometry/gear_cycles.h"
#include "loading/spectrum_loads.h"

namespace gearcap {

namespace {

bool spectrum(const GearPair& g) {
    return spectrumLoading(g);
}

// Cumulative values to the values of each level alone, and back.
void toPerLevel(GearPair& g) {
    for (int i = levelCount(g); i >= 2; --i)
        g.spectrumX[i] -= g.spectrumX[i - 1];
}
void toCumulative(GearPair& g) {
    for (int i = 2; i <= levelCount(g); ++i)
        g.spectrumX[i] += g.spectrumX[i - 1];
}

double sumOfLevels(const GearPair& g) {
    double sum = 0;
    for (int i = 1; i <= levelCount(g); ++i)
        sum += g.spectrumX[i];
    return sum;
}

// Each level's hours to cycles (or back) with its own speed.
void convertLevels(GearPair& g, bool toCycles) {
    for (int i = 1; i <= levelCount(g); ++i) {
        const double perHour = 60 * g.levelSpeed[i];
        g.spectrumX[i] = toCycles ? g.spectrumX[i] * perHour : g.spectrumX[i] / perHour;
    }
}

// The equivalent pinion speed of a spectrum, rev/min; a spectrum without its times yet keeps n1.
void equivalentSpeed(GearPair& g) {
    if (spectrum(g) && g.NLh[1] > 0) g.n1 = g.NL[1] / g.NLh[1] / 60;
}

void spectrumToCycles(GearPair& g) {
    if (g.cumulativeX) toPerLevel(g);
    g.NLh[1] = sumOfLevels(g);
    convertLevels(g, true);
    g.NL[1] = sumOfLevels(g);
    if (g.cumulativeX) toCumulative(g);
    g.NL[2] = wheelCycles(g, g.NL[1]);
}

void spectrumToHours(GearPair& g) {
    if (g.cumulativeX) toPerLevel(g);
    g.NL[1] = sumOfLevels(g);
    g.NL[2] = wheelCycles(g, g.NL[1]);
    convertLevels(g, false);
    g.NLh[1] = sumOfLevels(g);
    g.NLh[2] = g.NLh[1];
    if (g.cumulativeX) toCumulative(g);
}

} // namespace

void lifeToCycles(GearPair& g) {
    if (!g.lifeInCycles) {
        if (spectrum(g)) {
            spectrumToCycles(g);
        } else {
            g.NL[1] = g.NLh[1] * 60 * g.n1;
            g.NL[2] = wheelCycles(g, g.NL[1]);
        }
    }
    equivalentSpeed(g);
}

void lifeToHours(GearPair& g) {
    if (g.lifeInCycles) {
        if (spectrum(g)) {
            spectrumToHours(g);
        } else {
            g.NLh[1] = g.NL[1] / 60 / g.n1;
            g.NLh[2] = g.NLh[1];
        }
    }
    equivalentSpeed(g);
}

void chooseLifeUnit(GearPair& g, bool inCycles) {
    if (inCycles)
        lifeToCycles(g);
    else
        lifeToHours(g);
    g.lifeInCycles = inCycles;
}

void deriveLifeInBothUnits(GearPair& g) {
    const bool inCycles = g.lifeInCycles;
    chooseLifeUnit(g, !inCycles);
    chooseLifeUnit(g, inCycles);
}

} // namespace gearcap
