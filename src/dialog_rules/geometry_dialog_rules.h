// What the "Gearing geometry" dialog does to the data set beyond its fields: when it is shown and
// when it is closed with OK.
#pragma once

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

// The dialog is painted: the service life results no longer belong to the inputs.
void geometryDialogShown(GearPair& g);

// Tooth heights ht = (da - df) / 2 and the minimum rim thicknesses the dimensions dialog checks:
// 0.5 ht, for the annulus 1.75 mn.
void toothHeightsAndMinimumRims(GearPair& g);

// "&OK": the generating shift coefficients xE1, xE2, the tooth heights and the minimum rims.
void geometryDialogOk(GearPair& g, UserPort& ui);

} // namespace gearcap
