// Contact ratios of the pair with the undercut check (ISO 6336-1, 6336-2).
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"
#include "base/user_port.h"

namespace gearcap {

// The smallest profile shift coefficient of `gear` that its basic rack cuts without undercut:
// hFfP / mn - z sin^2 Alfat / (2 cos Beta), from the stored hFfP and Alfat.
double undercutLimit(const GearPair& g, int gear);

// hFfP1*, hFfP2*, xmin1, xmin2, the undercut flags and, for an undercut gear, du and Alfau.
void undercutCheck(GearPair& g, UserPort& ui);

// The undercut check, the effective tip diameters da1eff, da2eff and Epsilonalfa, Epsilonbeta,
// Epsilongama, Epsilonalfan. Reads the common face width b of faceWidths.
void contactRatios(GearPair& g, UserPort& ui);
// The same, unless the run holds them current (inline: every level routine asks for them).
inline void contactRatios(Run& run) {
    run.parts.refresh(PairPart::ContactRatios, [&] { contactRatios(run.g, run.log); });
}

} // namespace gearcap
