// Face load factors KHbeta and KFbeta (ISO 6336-1 clause 7, ISO 6336-3 eq. for NF): KHbeta given
// directly, from the contact pattern length or from the kinematic arrangement; KFbeta from KHbeta.
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"

namespace gearcap {

// KHbeta from the contact pattern length bcal and the common face width b.
void KHbetaFromBcal(GearPair& g);
// KHbeta from the kinematic arrangement 1..7 (after ČSN 01 4686 part 4); 0 leaves it unchanged.
void KHbetaFromArrangement(GearPair& g);
// KHbeta as a given value: the levels and the equivalent load take it too.
void copyGivenKHbeta(GearPair& g);
// KHbeta by method C from now on: a value given before no longer holds for the levels and the
// equivalent load (1 again), and the levels are computed unless Kv or KHalfa fix them.
void KHbetaNoLongerGiven(GearPair& g);

// The exponent NF of KFbeta = KHbeta^NF from the face width to tooth height ratios.
void computeNF(GearPair& g);
// NF and KFbeta of the pair, unless KFbeta is entered directly.
void KFbetaFromKHbeta(GearPair& g);
// The face widths, then NF and KFbeta(i) = KHbeta(i)^NF of levels 1..p, unless KFbeta is entered directly.
void KFbetaOfLevels(GearPair& g);
// The same unless the run holds them current.
void KFbetaOfLevels(Run& run);
// The same after the KHbeta of `level` changed: while the run holds the KFbeta of the levels
// current, the other levels' KHbeta are as they were and only `level` is formed again.
void KFbetaOfLevels(Run& run, int level);

} // namespace gearcap
