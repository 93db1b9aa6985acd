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

// Whether the tip of each gear interferes with its mate's flank (tipInterference) as the undercut
// check leaves the pair.
PerGear<bool> tipInterferences(const GearPair& g);

// The part of the contact ratios that does not read the face width: the undercut check, the
// effective tip diameters da1eff, da2eff, Epsilonalfa and Epsilonalfan. Gives tipInterferences.
PerGear<bool> transverseContact(GearPair& g, UserPort& ui);
// Epsilonbeta and Epsilongama from the common face width b of faceWidths and Epsilonalfa.
void overlapRatios(GearPair& g);
// Both: the undercut check, da1eff, da2eff and Epsilonalfa, Epsilonbeta, Epsilongama, Epsilonalfan.
void contactRatios(GearPair& g, UserPort& ui);

// The transverse part unless the run holds it current; the run keeps the tip interference with it.
inline void transverseContact(Run& run) {
    run.parts.refresh(PairPart::TransverseContact,
                      [&] { run.parts.values.tipInterference = transverseContact(run.g, run.log); });
}
// All the contact ratios unless the run holds them current (inline: every level routine asks).
inline void contactRatios(Run& run) {
    run.parts.refresh(PairPart::ContactRatios, [&] {
        transverseContact(run);
        overlapRatios(run.g);
    });
}
// tipInterferences as the run's transverse contact found it while that is current; computed again
// otherwise, saying nothing.
PerGear<bool> tipInterferences(Run& run);

} // namespace gearcap
