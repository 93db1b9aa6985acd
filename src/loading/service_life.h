// The service life of a spectrum evaluated by Miner or Haibach (ISO 6336-6): the lives of the four
// cases for the required safety factors, or their safety factors for the entered spectrum.
#pragma once

#include "base/gear_pair.h"
#include "base/run_stop.h"
#include "loading/service_life_search.h"

namespace gearcap {

// After the stresses and factors of the pair: the safety factors (sfForGivenLife: SH1, SH2, SF1,
// SF2) or the lives (LH1, LH2, LF1, LF2) searched; the stop that says why when an S-N course or a
// required safety factor cannot carry a search, or a search gives no number.
StageResult searchServiceLife(GearPair& g, SearchForm form);

} // namespace gearcap
