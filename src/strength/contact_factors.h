// Contact factors of ISO 6336-2: ZB, ZD, Zbeta, ZE, ZH, Zepsilon.
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"

namespace gearcap {

// The factors of the contact stress in the order of the run: ZB, ZD (each unless entered directly),
// Zbeta, then ZE, ZH and Zepsilon. When tan Alfawt, the materials or Epsilonalfa give no usable
// factor the run stops at the dialog of its cause.
StageResult contactFactors(Run& run);
// The same, unless the run holds them current.
inline StageResult currentContactFactors(Run& run) {
    return run.parts.refresh(PairPart::ContactFactors, [&] { return contactFactors(run); });
}

// ZE, ZH and Zepsilon alone (after the contact ratios, and on every spectrum level) unless the run
// holds them current, as contactFactors forms them too; stops as contactFactors does.
StageResult basicContactFactors(Run& run);

// Contact ratio factor Zepsilon from Epsilonalfa and Epsilonbeta.
double contactRatioFactor(double Epsilonalfa, double Epsilonbeta);

} // namespace gearcap
