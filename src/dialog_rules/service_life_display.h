// What the service life dialog shows: the lives in cycles or hours ("Infin." for an infinite life),
// the safety factors, and which results belong to a case with a level above its static limit.
#pragma once

#include <string>

#include "base/gear_pair.h"

namespace gearcap {

// The calculated life of case `c` in the unit of lifeInCycles: a life of 10¹⁵ cycles or more
// "Infin.", 0 "0", others by formatCycles; the wheel's hours |z2|·L/(60·n1·z1).
std::string serviceLifeText(const GearPair& g, LoadCase c);
// The required life of `gear` from the spectrum, NL# or NL#h, formatted as the lives.
std::string requiredLifeText(const GearPair& g, int gear);
// The calculated safety factor of case `c`, four decimals.
std::string serviceSafetyFactorText(const GearPair& g, LoadCase c);

// A level of case `c` exceeds its static limit: its result is drawn red and followed by " *".
bool serviceLifeCaseExceeded(const GearPair& g, LoadCase c);
// The red "Strength limit is exceeded !" notice: any case has such a level.
bool serviceLifeLimitExceeded(const GearPair& g);

} // namespace gearcap
