// Pitch line velocity and the running-in allowances of ISO 6336-1: yalfa (clause 7.5, from the
// pitch or profile deviation) and ybeta (clause 7.6.4, from the initial equivalent misalignment).
#pragma once

#include <string_view>

#include "base/gear_pair.h"
#include "base/run.h"
#include "base/user_port.h"

namespace gearcap {

// Which deviation governs the running-in allowance yalfa.
enum class GoverningDeviation {
    Pitch,   // "Roztec": fpb1, fpb2
    Profile, // "Profil": ffalfaT1, ffalfaT2
};

// Which running-in allowance: yalfa from a pitch or profile deviation, ybeta from Fbetax.
enum class RunningIn { Deviation, Helix };

// The running-in allowance of a gear of material code `materialCode` for deviation f (µm) at pitch
// line velocity v (m/s); a material outside the groups of ISO 6336-1 keeps `previous`.
double runningInAllowance(RunningIn kind, std::string_view materialCode, double SigmaHlim, double f, double v,
                          double previous);

// Level number that stands for the pinion speed n1 in the running-in of the helix.
constexpr int kPinionSpeedLevel = 22;

// The pinion's pitch line velocity v (m/s) at the speed of `level` for a load spectrum, else at n1.
double velocityAtLevel(const GearPair& g, int level);

// v, the range check of the working deviations, the governing deviation fpb (and ffalfa for the
// profile) and the running-in allowances yalfa1, yalfa2, yalfa for spectrum level `level` (1 when
// there is no spectrum), with the range check unless the run holds it current. The working
// deviations must be current (updateDeviations).
void prepareRunningIn(Run& run, GoverningDeviation kind, int level);

// The running-in of the dynamic factor by method B: prepareRunningIn for the profile, then for the
// pitch, returning the pair's allowance yalfa of each (yf, yp). The run keeps the outcome for the
// velocity and the two governing deviations, which every level and pass of a spectrum asks for.
struct ProfileAndPitchRunningIn {
    double yf;
    double yp;
};
ProfileAndPitchRunningIn profileAndPitchRunningIn(Run& run, int level);

// v and the running-in allowances ybeta1, ybeta2, ybeta from Fbetax; `level` above 20 means n1.
void runningInHelix(GearPair& g, int level);
// The same with the materials' rows that the run holds.
void runningInHelix(Run& run, int level);

} // namespace gearcap
