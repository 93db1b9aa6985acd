// Which controls of the material dialog a gear's material shows or enables, and the unit labels.
#pragma once

#include <string>

#include "base/gear_pair.h"

namespace gearcap {

// The core hardness is asked for case-hardened steel only.
bool coreHardnessEnabled(const GearPair& g, int gear);
// The yield limit is asked where the relative notch sensitivity needs it, and for another material.
bool yieldLimitVisible(const GearPair& g, int gear);
// Knee cycles and exponents are entered for another material only; the classes fix them otherwise.
bool courseFieldsEnabled(const GearPair& g, int gear);
// The quality check boxes, for every kind but another material.
bool qualityVisible(const GearPair& g, int gear);
// The wrought / cast radios.
bool formEnabled(const GearPair& g, int gear);
// The switch "Certain degree of pitting is permissible".
bool pittingSwitchVisible(const GearPair& g, int gear);

// Unit label of both hardness fields: "HB1", "HV1" or "HRC1" (wheel "HB2", ...).
std::string hardnessLabel(const GearPair& g, int gear);
// Subscript of the yield limit's label: "e1", or "0,2-1" for a proof stress above 650 MPa.
std::string yieldLimitLabel(const GearPair& g, int gear);

// Showing the dialog: the service life results no longer hold.
void materialDialogShown(GearPair& g);

// The dialog's start values at program start: case-hardened steel, wrought, the static points and
// life factors of that class and the remark "14 220" for both gears.
void materialDialogStart(GearPair& g);

} // namespace gearcap
