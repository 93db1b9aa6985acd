// The load factors that the stresses of the pair apply. A precise spectrum (Miner or Haibach) and a
// directly entered equivalent load apply those at the equivalent load, kept in their own fields
// (ISO 6336-6); otherwise the pair's own.
#pragma once

#include "base/gear_pair.h"

namespace gearcap {

inline double appliedKv(const GearPair& g) {
    return preciseSpectrum(g) ? g.Kvekv : g.Kv;
}
inline double appliedKHbeta(const GearPair& g) {
    return preciseSpectrum(g) ? g.KHbetaekv : g.KHbeta;
}
inline double appliedKHalfa(const GearPair& g) {
    return preciseSpectrum(g) ? g.KHalfaekv : g.KHalfa;
}
inline double appliedKFbeta(const GearPair& g) {
    return preciseSpectrum(g) ? g.KFbetaekv : g.KFbeta;
}
inline double appliedKFalfa(const GearPair& g) {
    return preciseSpectrum(g) ? g.KFalfaekv : g.KFalfa;
}

} // namespace gearcap
