// The auxiliary angle Teta of the critical root section (ISO 6336-3, formula 29).
#pragma once

#include <optional>

#include "base/gear_pair.h"
#include "base/run.h"

namespace gearcap {

// The root of (2 G / zn) tan Teta - H - Teta = 0 in -0.08 ... 1.5 rad: the first non-negative root,
// else the last negative one; none when the scan finds no root.
std::optional<double> tetaRoot(double G, double H, double zn);

// Teta of `gear` from its G, H and zn: the root the run holds when it solved the same equation for
// `gear` (the stresses of a spectrum and those of the run that follows solve it twice), else
// tetaRoot, kept by the run when there is one.
std::optional<double> tetaSearch(Run& run, int gear, double G, double H, double zn);

// The stop when the equation of `gear` has no root: YF1 (YF2) must be entered in the Other factors
// dialog, and the run goes on when it was.
Stop noTetaRoot(int gear);

} // namespace gearcap
