// The operations of the spectrum dialog "Spectrum definition - level method": activation, the
// level count, the kinds of the axes, the level factors, "Reset", "O&k" and "&Esc".
#pragma once

#include <string_view>

#include "base/field_rule.h"
#include "base/gear_pair.h"
#include "base/user_port.h"
#include "loading/spectrum_loads.h"

namespace gearcap {

// Opening the dialog: the loads into the chosen kind of axis Y, and the level factors of the
// current spectrum unless they are fixed. Nothing more while the dialog is open.
void activateSpectrumDialog(GearPair& g, UserPort& ui);

// The wide layout with the factor and speed columns: the precise methods of a spectrum.
bool spectrumWideLayout(const GearPair& g);

// What follows every accepted field; `factorsNoLongerFit` after a load, reference load or speed.
void spectrumFieldAccepted(GearPair& g, bool factorsNoLongerFit);

// The level count, 1..20; a changed count keeps the levels that remain (with j/min the new last
// level takes the reference load), and the levels added start empty.
Accept acceptLevelCount(GearPair& g, UserPort& ui, std::string_view text);

// The kind of axis Y; a ratio kind needs every load and can only be left through the absolute kind.
bool axisYChoiceEnabled(const GearPair& g, AxisY kind);
void chooseAxisY(GearPair& g, AxisY kind);
// Axis X cumulative ("Absolutely") or per level ("Relatively").
void chooseCumulativeX(GearPair& g, bool cumulative);

// "Compute factors" is available: every level has its load.
bool computeFactorsEnabled(const GearPair& g);
// "Factors = 1": the levels and the pair take the factors 1 as given.
void factorsOne(GearPair& g);
// "Compute factors": the load factors of every level computed (ISO 6336-1 method B or C for Kv,
// method C for KHbeta, method B for KHalfa, KFalfa).
void computeLevelFactors(GearPair& g, UserPort& ui);
// "n  nominal": every level at the pinion speed n1.
void nominalLevelSpeeds(GearPair& g);
// The factor cells show no values.
bool factorCellsShownEmpty(const GearPair& g);

// "Reset": no times, no loads, every level at n1.
void resetSpectrum(GearPair& g);

// "O&k": the four checks, then the loads absolute again, the level factors and the evaluation.
Accept acceptSpectrum(GearPair& g, UserPort& ui);
// "&Esc": the loading switches taken back, the spectrum kept in their forms, no equivalent loads.
void escapeSpectrum(GearPair& g);
// The dialog closes by any means: the level loads become absolute again, as the data set keeps them
// outside the dialog. The Esc key does only this.
void closeSpectrumDialog(GearPair& g);

// The level load cells that the dialog fixes at 1 for a ratio kind.
bool loadCellEnabled(const GearPair& g, int level);

} // namespace gearcap
