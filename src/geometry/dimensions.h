// Face widths, moments of inertia, tooth heights and mesh stiffness of the pair (ISO 6336-1).
#pragma once

#include "base/gear_pair.h"
#include "base/pair_parts.h"
#include "base/user_port.h"
#include "geometry/contact_ratios.h"

namespace gearcap {

// b, bwF1, bwF2 and bmin from the face widths b1, b2, the wheel offset db and mn.
void faceWidths(GearPair& g);
// The same, unless the parts hold them current.
inline void faceWidths(GearPair& g, PairParts& parts) {
    parts.refresh(PairPart::FaceWidths, [&] { faceWidths(g); });
}
// J1, J2 of the gear bodies in kg·mm² (for the reduced mass); nothing while J is entered directly.
void inertia(GearPair& g);
// Mass in kg of the body of `gear` from its dimensions and density, built of the same rings as J.
double bodyMass(const GearPair& g, int gear);
// ht1, ht2 from the effective tip diameters, the minimum rim thicknesses sR1min, sR2min and the
// rim-too-thin flags. Reads the contact ratios' effective tip diameters.
void toothHeightsAndRimMinimums(GearPair& g);
// Contact ratios, then c' (unless entered directly), cgamaalfa and cgamabeta by ISO 6336-1
// method B. A common face width that is not positive stops with a message (calculationValid).
void meshStiffness(GearPair& g, UserPort& ui);
// c', cgamaalfa and cgamabeta from the contact ratios as they are.
void stiffnessOfTheContact(GearPair& g, UserPort& ui);
// The same, each of the two unless the parts hold it current (inline: every level routine asks).
inline void meshStiffness(GearPair& g, PairParts& parts) {
    contactRatios(g, parts);
    parts.refresh(PairPart::Stiffness, [&] { stiffnessOfTheContact(g, parts); });
}
// The single stiffness formula holds: Beta <= 45°, x1 >= x2, -0.5 <= x1 + x2 <= 2, Epsilonalfa >= 1.2.
bool stiffnessFormulaApplies(const GearPair& g);

} // namespace gearcap
