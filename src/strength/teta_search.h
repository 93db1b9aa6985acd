// The auxiliary angle Teta of the critical root section (ISO 6336-3, formula 29).
#pragma once

#include <optional>

#include "base/gear_pair.h"
#include "base/pair_parts.h"
#include "base/user_port.h"

namespace gearcap {

// The root of (2 G / zn) tan Teta - H - Teta = 0 in -0.08 ... 1.5 rad: the first non-negative root,
// else the last negative one; none when the scan finds no root.
std::optional<double> tetaRoot(double G, double H, double zn);

// Teta of `gear` from its G, H and zn. When there is no root it tells the user that YF1 (YF2) must
// be entered, opens the Other factors dialog, clears calculationValid and returns none.
std::optional<double> tetaSearch(GearPair& g, UserPort& ui, int gear, double G, double H, double zn);
// The same, taking the root the parts hold when they solved the same equation for `gear`: the
// stresses of a spectrum and those of the run that follows solve it twice.
std::optional<double> tetaSearch(GearPair& g, PairParts& parts, int gear, double G, double H, double zn);

} // namespace gearcap
