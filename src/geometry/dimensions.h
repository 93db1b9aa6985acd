// Face widths, moments of inertia, tooth heights and mesh stiffness of the pair (ISO 6336-1).
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"
#include "base/user_port.h"
#include "geometry/contact_ratios.h"

namespace gearcap {

// b, bwF1, bwF2 and bmin from the face widths b1, b2, the wheel offset db and mn.
void faceWidths(GearPair& g);
// The same, unless the run holds them current.
inline void faceWidths(Run& run) {
    run.parts.refresh(PairPart::FaceWidths, [&] { faceWidths(run.g); });
}
// J1, J2 of the gear bodies in kg·mm² (for the reduced mass); nothing while J is entered directly.
void inertia(GearPair& g);
// Mass in kg of the body of `gear` from its dimensions and density, built of the same rings as J.
double bodyMass(const GearPair& g, int gear);
// ht1, ht2 from the effective tip diameters, the minimum rim thicknesses sR1min, sR2min and the
// rim-too-thin flags. Reads the contact ratios' effective tip diameters.
void toothHeightsAndRimMinimums(GearPair& g);
// c', cgamaalfa and cgamabeta from the contact ratios as they are, by ISO 6336-1 method B (c' unless
// entered directly); a common face width that is not positive stops the run.
StageResult stiffnessOfTheContact(GearPair& g);
// Contact ratios, then the stiffness, for a dialog's display (a stage run of its own).
void meshStiffness(GearPair& g, UserPort& ui);
// The same in a run, each of the two unless the run holds it current (inline: every level routine
// asks).
inline StageResult meshStiffness(Run& run) {
    contactRatios(run);
    return run.parts.refresh(PairPart::Stiffness, [&] { return stiffnessOfTheContact(run.g); });
}
// The single stiffness formula holds: Beta <= 45°, x1 >= x2, -0.5 <= x1 + x2 <= 2, Epsilonalfa >= 1.2.
bool stiffnessFormulaApplies(const GearPair& g);

} // namespace gearcap
