// The service life of a spectrum evaluated by Miner or Haibach (ISO 6336-6) as the run computes
// it: the stresses of the pair first, then the searches of the four cases.
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"
#include "loading/service_life_search.h"

namespace gearcap {

// The stresses and factors of the pair refreshed, then the safety factors (sfForGivenLife: SH1, SH2,
// SF1, SF2) or the lives (LH1, LH2, LF1, LF2) searched; stops when an S-N course cannot carry a
// search.
StageResult serviceLife(Run& run, SearchForm form = SearchForm::Fast);

} // namespace gearcap
