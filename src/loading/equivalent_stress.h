// Equivalent stress of a spectrum on one S-N course (ISO 6336-6): the constant stress that does
// the damage of the levels over the equivalent number of cycles, by Miner's or Haibach's hypothesis.
#pragma once

#include "base/levels.h"
#include "loading/damage.h"

namespace gearcap {

// The level stresses and cycles of one case, in rising order.
struct LevelLoading {
    int p = 1;
    Levels<double, RisingOrder> sigma{};
    Levels<double, RisingOrder> Nr{};
    Levels<double, RisingOrder> Ncum{};
};

struct EquivalentStress {
    double sigmaEq = 0;
    double Neq = 0;
    double D = 0; // damage sum
    Levels<double, RisingOrder> damages{};
};

// Miner: levels below the knee stress do no damage; the equivalent cycles are those of the levels
// at or above it. With the highest level at the static limit, its stress.
EquivalentStress minerEquivalentStress(const SNCourse& course, const LevelLoading& levels);
// Haibach: the levels below the knee stress do damage on the line of exponent q_.
EquivalentStress haibachEquivalentStress(const SNCourse& course, const LevelLoading& levels);

} // namespace gearcap
