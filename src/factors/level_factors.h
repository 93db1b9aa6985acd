// Load factors on the levels of a load spectrum, level i in spectrum order.
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"
#include "factors/dynamic_factor.h"
#include "factors/face_load_factor.h"

namespace gearcap {

// A level whose force is at least 1/1000 N; the others keep the neutral factors 1.
bool levelCarriesLoad(const GearPair& g, int level);

// Each routine on one level, leaving out what the run holds current, so that the routines of many
// levels and passes compute the pair's part once; each stops at a factor that can not be formed.
// The validity of a level that carries load is the caller's to check (factors/load_factor_validity.h).
StageResult KvOfLevelB(Run& run, int level, Deviations deviations = Deviations::Update);
StageResult KvOfLevelC(Run& run, int level);
StageResult KHbetaOfLevel(Run& run, int level);
StageResult TransverseFactorsOfLevel(Run& run, int level, Deviations deviations = Deviations::Update);

// KH(i) = Kv(i)·KHbeta(i)·KHalfa(i) and KF(i) = Kv(i)·KFbeta(i)·KFalfa(i) of every level from the
// factors of the levels (ISO 6336-6, the load factors of each level).
void levelLoadFactorProducts(GearPair& g);

} // namespace gearcap
