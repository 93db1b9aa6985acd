// Load factors on the levels of a load spectrum, level i in spectrum order.
#pragma once

#include "base/gear_pair.h"
#include "base/pair_parts.h"
#include "base/user_port.h"
#include "factors/face_load_factor.h"

namespace gearcap {

// Whether a level routine brings the working deviations up to date first (updateDeviations), or
// its caller did so and keeps them: a caller that runs the routines on many levels or passes of
// one pair updates them once.
enum class Deviations { Update, Current };

// Each routine on one level; the forms with the parts of the pair leave out what the parts hold
// current, so that the routines of many levels and passes compute the pair's part once.
void KvOfLevelB(GearPair& g, UserPort& ui, int level, Deviations deviations = Deviations::Update);
void KvOfLevelB(GearPair& g, PairParts& parts, int level, Deviations deviations);
void KvOfLevelC(GearPair& g, UserPort& ui, int level);
void KHbetaOfLevel(GearPair& g, UserPort& ui, int level);
void KHbetaOfLevel(GearPair& g, PairParts& parts, int level);
void TransverseFactorsOfLevel(GearPair& g, UserPort& ui, int level,
                              Deviations deviations = Deviations::Update);
void TransverseFactorsOfLevel(GearPair& g, PairParts& parts, int level, Deviations deviations);

// KH(i) = Kv(i)·KHbeta(i)·KHalfa(i) and KF(i) = Kv(i)·KFbeta(i)·KFalfa(i) of every level from the
// factors of the levels (ISO 6336-6, the load factors of each level).
void levelLoadFactorProducts(GearPair& g);

} // namespace gearcap
