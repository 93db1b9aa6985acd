// Dynamic factor Kv of ISO 6336-1: method B (clause 6.5, resonance ratio and the four speed
// ranges) and method C (clause 6.4, K1..K3 table).
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"
#include "base/user_port.h"

namespace gearcap {

// Whether a level routine brings the working deviations up to date first (updateDeviations), or
// its caller did so and keeps them: a caller that runs the routines on many levels or passes of
// one pair updates them once.
enum class Deviations { Update, Current };

// The resonance speed nE1 of the pinion (1/min) from cgamaalfa and mred, ISO 6336-1 eq. 6.
double resonanceSpeed(const GearPair& g);
// Method B for the pair and for a spectrum level at the force Ft (N) and pinion speed n (1/min), with
// the running-in of `level` (1 for the pair): the stiffness, Cv1..Cv7, Bp, Bf, Bk, nE1 and NS, and
// the resonance ratio N = n / nE1. The reduced mass must be current; stops without a stiffness.
StageResult resonanceRatioB(Run& run, int level, double Ft, double n, Deviations deviations, double& N);

// Kv of the pair by method B, with mred, the stiffness, Cv1..Cv7, Bp, Bf, Bk, nE1 and NS; stops when
// the reduced mass, the stiffness or Kv cannot be computed.
StageResult KvMethodB(Run& run);
// Kv of the pair by method C, with v, vzu and K1..K3; stops when Kv cannot be computed.
StageResult KvMethodC(Run& run);

// Reduced mass mred of the pair per unit face width, kg/mm (ISO 6336-1 eq. 30, or from J1, J2).
void reducedMass(GearPair& g);
// The same, unless the run holds it current.
inline void reducedMass(Run& run) {
    run.parts.refresh(PairPart::ReducedMass, [&] { reducedMass(run.g); });
}
// Cv1..Cv7 and Bp, Bf, Bk for the running-in of spectrum level `level` (1 for the pair) and the
// line load w = F / b (N/mm), with Cv1..Cv7 unless the run holds them current; the working
// deviations must be current (updateDeviations).
void KvCoefficientsB(Run& run, int level, double w);
// The lower limit NS of the main resonance range for the line load w (N/mm).
double mainResonanceLimit(double w);
// Kv by method B at resonance ratio N, from the coefficients and NS in the data set, unlimited.
double KvOfResonanceRatio(const GearPair& g, double N);
// The upper limit 2 outside the main and intermediate ranges.
double KvUpperLimitB(double Kv, double N, double NS);

// K1, K2, K3 from the grades and vzu, by the helical or the spur column.
void KvFactorsC(GearPair& g, bool helical);
// Kv by method C for pitch line velocity v (m/s) and line load w (N/mm, at least 100), with the
// spur/helical blend for 0 < Epsilonbeta < 1; sets vzu and K1..K3; before the lower limit.
double KvOfVelocityC(GearPair& g, double v, double w);

} // namespace gearcap
