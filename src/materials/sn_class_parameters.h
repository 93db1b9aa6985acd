// The S-N course parameters of a material class (ISO 6336-5 life factors): knee and static cycle
// numbers, static life factors and exponents, and the course with some pitting permissible.
#pragma once

#include <optional>

#include "base/gear_pair.h"

namespace gearcap {

constexpr double kHaibachEnd = 1e10; // the Haibach course falls to 0.85 here
constexpr double kPittingKnee = 1e7; // second bend of the course with pitting permissible

// Exponent beyond the knee Nlim for Haibach's hypothesis: the life factor is 0.85 at 10^10 cycles.
double haibachExponent(double Nlim);

// The stress of the second bend of the contact course with some pitting permissible, MPa: where the
// line of exponent qHpit through the knee (NHlim, SigmaHPref) reaches 10^7 cycles, 1.3·SigmaHPref
// for the knee 10^9 (the life factor ZN of ISO 6336-2 for limited pitting permissible). The
// permissible stress, the damages and the service life all bend there, so the course is one line.
double pittingBendStress(double SigmaHPref, double NHlim, double qHpit);

// Static bending life factor YNstat of the gear's material class; "0" takes Rm/(SigmaFlim·YST).
double staticBendingLifeFactor(const GearPair& g, int gear);
// Static contact life factor ZNstat of the gear's class; nothing for "0", which keeps its value.
std::optional<double> staticContactLifeFactor(const GearPair& g, int gear);

// NFst, YNstat, NFlim, qF, qF_ and NHlim, NHst, ZNstat, qH, qH_ of the gear's material class; a gear
// with pitting permissible keeps that course, and loses the switch when its class does not offer it.
void applySnClassParameters(GearPair& g, int gear);

// The static point 6·10^5 and qHpit = ln 100/ln 1.3 (ZN 1.3 at 10^7 cycles, ISO 6336-2) of the course
// with some pitting permissible, which the data file does not hold: a loaded gear with the switch on
// takes them again, with the knee of the file.
void pittingCourseConstants(GearPair& g, int gear);

// The pitting-permissible switch: on gives the knee 10^9, the static point 6·10^5 and qHpit;
// off returns to the knee 5·10^7 and the static point 10^5 with qH through ZNstat.
void setPittingAllowed(GearPair& g, int gear, bool allowed);

// After NFlim or qF was edited: NFst = NFlim/YNstat^qF, so that the line keeps passing through the
// static point.
void recomputeBendingStaticPoint(GearPair& g, int gear);
// After NHlim or qH was edited: NHst = NHlim/ZNstat^qH.
void recomputeContactStaticPoint(GearPair& g, int gear);

} // namespace gearcap
