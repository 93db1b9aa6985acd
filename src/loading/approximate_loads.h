// Approximate equivalent loads of a spectrum by ISO 6336-6 annex A (equation A.2 and figure A.3)
// and the approximate application factors Ka = equivalent load / nominal load.
#pragma once

#include "base/gear_pair.h"
#include "base/levels.h"
#include "base/run.h"

namespace gearcap {

// A spectrum in rising order: loads T(k), cycles Nr(k) and cumulative cycles Ncum(k) of levels k..p.
struct RisingSpectrum {
    int p = 1;
    Levels<double, RisingOrder> T{};
    Levels<double, RisingOrder> Nr{};
    Levels<double, RisingOrder> Ncum{};
};

// An equivalent load and its equivalent number of cycles.
struct EquivalentLoad {
    double Teq = 0;
    double Neq = 0;
};

// Equation A.2: the q-mean of the loads over the cycles up to the knee Nknee.
EquivalentLoad equivalentLoadA2(const RisingSpectrum& s, double Nknee, double q);
// Figure A.3: the cycles carried down from the highest level with exponent q until they reach the
// knee (p >= 2).
EquivalentLoad equivalentLoadA3(const RisingSpectrum& s, double Nknee, double q);

// The exponent of the approximate contact case of `gear`: qH/2, and with some pitting permissible
// the exponent of the course's part next to the knee.
double approximateContactExponent(const GearPair& g, int gear);

// The four equivalent loads of the current load form, their cycles NaF#ekv, NaH#ekv, the factors
// KaF#ekv, KaH#ekv and KA, the largest of them.
StageResult approximateEquivalentLoads(Run& run);

} // namespace gearcap
