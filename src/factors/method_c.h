// Face load factor KHbeta by ISO 6336-1 method C (clause 7.6): equivalent misalignment from the
// deformation of pinion and shaft, the manufacturing misalignment, helix modifications and
// running-in.
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"
#include "base/user_port.h"

namespace gearcap {

// KHbeta of the pair by method C, with the range check of the helix slope deviations, fHbeta5,
// the arrangement factors and Kv first when the run computes it; may stop the run.
StageResult KHbetaMethodC(Run& run);

// fHbetaT1, fHbetaT2 from the grades or the measured values and fHbeta5 (grade 5 of the pinion).
void methodCDeviations(GearPair& g);
// The same, unless the run holds them current; the run keeps their combination fma with them.
void methodCDeviations(Run& run);
// K' (ISO 6336-1 table 14), the contact influence and B1, B2 (table 15).
void arrangementFactors(GearPair& g);
// The same, unless the run holds them current; the run keeps the shaft term of the pinion
// deformation with them.
void arrangementFactors(Run& run);
// KHbeta by method C for the mean force Fm (N) at spectrum level `level` (kPinionSpeedLevel for the
// pair): fsh, fma, Fbetax, ybeta, Fbetay; at least 1. The stiffness must be current (meshStiffness).
double KHbetaOfForce(Run& run, int level, double Fm);

// KHbeta from the effective equivalent misalignment Fbetay (µm), the mesh stiffness cgamabeta and
// the line load of one helix (N/mm), ISO 6336-1 eqs. 41 and 42; at least 1.
double KHbetaOfMisalignment(double Fbetay, double cgamabeta, double lineLoad);

// The variant of the approaches other than the well designed end relief: "c" as soon as a
// deformation fsh, fma, fsh2, fca or fbe is entered above 0, else "a".
void chooseVariantOfDeformations(GearPair& g);

// The shrink fit stiffens the pinion shaft (ISO 6336-1 table 14).
bool shaftStiffened(const GearPair& g);

} // namespace gearcap
