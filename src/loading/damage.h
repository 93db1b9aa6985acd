// Damage of a number of load cycles at one stress on the S-N course of one gear and stress kind
// (ISO 6336-6, linear damage accumulation by Miner or Haibach).
#pragma once

#include "base/gear_pair.h"

namespace gearcap {

enum class StressKind { Bending, Contact };

// The static overload flag, destruction counter and decisive case of a gear and stress kind.
constexpr LoadCase loadCase(int gear, StressKind kind) {
    if (kind == StressKind::Bending) return gear == 1 ? PinionBending : WheelBending;
    return gear == 1 ? PinionContact : WheelContact;
}

// The gear and the stress kind of a load case.
constexpr int caseGear(LoadCase c) {
    return c == PinionBending || c == PinionContact ? 1 : 2;
}
constexpr StressKind caseKind(LoadCase c) {
    return c == PinionBending || c == WheelBending ? StressKind::Bending : StressKind::Contact;
}

// The S-N course of one gear and stress kind, MPa and load cycles.
struct SNCourse {
    double sigmaRef;  // reference permissible stress at the knee
    double sigmaStat; // static permissible stress
    double Nlim;      // knee
    double q;         // exponent of the finite-life line
    double qHaibach;  // exponent beyond the knee (Haibach)
    // Contact with some pitting permissible: a second knee at 10^7 cycles at sigmaPit, exponent
    // qPit between 10^7 and the knee.
    bool pitting;
    double sigmaPit;
    double qPit;
};

SNCourse snCourse(const GearPair& g, int gear, StressKind kind);

// The load cycles to failure at `sigma` (MPa) on `course`, whose pitting bend counts when
// course.pitting: infinite where the stress does no damage (a stress of 0, or one below the knee
// stress under Miner's rule; only Haibach's hypothesis counts damage there).
double cyclesToFailure(const SNCourse& course, double sigma, Hypothesis hypothesis);

// The damage of `cycles` load cycles at `sigma` (MPa) on `course`: cycles over cyclesToFailure.
double damageOnCourse(const SNCourse& course, double sigma, double cycles, Hypothesis hypothesis);

// The S-N course on which `damage` counts for `gear` and `kind`: under Miner's rule the pitting bend
// only while its own contact case is the decisive one.
SNCourse damageCourse(const GearPair& g, int gear, StressKind kind);

// The damage of `cycles` load cycles at the stress `sigma` (MPa) for `gear` and `kind`, under Haibach's
// hypothesis when haibach(g), else Miner's. A stress of 0 does no damage. The result is not finite
// when the course cannot carry the stress (a reference stress or a knee of 0); callers stop the run.
double damage(const GearPair& g, int gear, StressKind kind, double sigma, double cycles);

} // namespace gearcap
