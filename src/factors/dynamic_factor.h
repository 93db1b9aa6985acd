// Dynamic factor Kv of ISO 6336-1: method B (clause 6.5, resonance ratio and the four speed
// ranges) and method C (clause 6.4, K1..K3 table).
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"
#include "base/user_port.h"

namespace gearcap {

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
