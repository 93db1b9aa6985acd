// Face load factor KHbeta by ISO 6336-1 method C (clause 7.6): equivalent misalignment from the
// deformation of pinion and shaft, the manufacturing misalignment, helix modifications and
// running-in.
#pragma once

#include "base/gear_pair.h"
#include "base/pair_parts.h"
#include "base/user_port.h"

namespace gearcap {

// KHbeta of the pair by method C, with the range check of the helix slope deviations, fHbeta5,
// the arrangement factors and Kv first when the run computes it; may clear calculationValid.
void KHbetaMethodC(GearPair& g, UserPort& ui);
// The same with the parts of the pair that are current.
void KHbetaMethodC(GearPair& g, PairParts& parts);

// fHbetaT1, fHbetaT2 from the grades or the measured values and fHbeta5 (grade 5 of the pinion).
void methodCDeviations(GearPair& g);
// The same, unless the parts hold them current; the parts keep their combination fma with them.
void methodCDeviations(GearPair& g, PairParts& parts);
// K' (ISO 6336-1 table 14), the contact influence and B1, B2 (table 15).
void arrangementFactors(GearPair& g);
// The same, unless the parts hold them current; the parts keep the shaft term of the pinion
// deformation with them.
void arrangementFactors(GearPair& g, PairParts& parts);
// KHbeta by method C for the mean force Fm (N) at spectrum level `level` (kPinionSpeedLevel for the
// pair): fsh, fma, Fbetax, ybeta, Fbetay with the stiffness; at least 1.
double KHbetaOfForce(GearPair& g, UserPort& ui, int level, double Fm);
// The same with the stiffness of the parts when current.
double KHbetaOfForce(GearPair& g, PairParts& parts, int level, double Fm);

// KHbeta from the effective equivalent misalignment Fbetay (µm), the mesh stiffness cgamabeta and
// the line load of one helix (N/mm), ISO 6336-1 eqs. 41 and 42; at least 1.
double KHbetaOfMisalignment(double Fbetay, double cgamabeta, double lineLoad);

// The shrink fit stiffens the pinion shaft (ISO 6336-1 table 14).
bool shaftStiffened(const GearPair& g);

} // namespace gearcap
