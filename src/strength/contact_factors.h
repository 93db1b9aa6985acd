// Contact factors of ISO 6336-2: ZB, ZD, Zbeta, ZE, ZH, Zepsilon.
#pragma once

#include "base/gear_pair.h"
#include "base/pair_parts.h"
#include "base/user_port.h"

namespace gearcap {

// The factors of the contact stress in the order of the run: ZB, ZD (each unless entered directly),
// Zbeta, then ZE, ZH and Zepsilon. When tan Alfawt, the materials or Epsilonalfa give no usable
// factor it says so, clears calculationValid and returns; the caller then stops the run.
void contactFactors(GearPair& g, UserPort& ui);
// The same, unless the parts hold them current.
inline void contactFactors(GearPair& g, PairParts& parts) {
    parts.refresh(PairPart::ContactFactors, [&] { contactFactors(g, static_cast<UserPort&>(parts)); });
}

// ZE, ZH and Zepsilon alone (after the contact ratios, and on every spectrum level); clears
// calculationValid as contactFactors does.
void basicContactFactors(GearPair& g, UserPort& ui);

// Contact ratio factor Zepsilon from Epsilonalfa and Epsilonbeta.
double contactRatioFactor(double Epsilonalfa, double Epsilonbeta);

} // namespace gearcap
