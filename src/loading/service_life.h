// The service life of a spectrum evaluated by Miner or Haibach (ISO 6336-6): the lives of the four
// cases for the required safety factors, or their safety factors for the entered spectrum.
#pragma once

#include "base/gear_pair.h"
#include "base/user_port.h"
#include "loading/service_life_search.h"

namespace gearcap {

// After the stresses and factors of the pair, while the service life dialog is open: the safety
// factors (sfForGivenLife: SH1, SH2, SF1, SF2) or the lives (LH1, LH2, LF1, LF2) searched. Stops
// the run with a message when an S-N course cannot carry a search. True when the searches ran.
bool searchServiceLife(GearPair& g, UserPort& ui, SearchForm form);

} // namespace gearcap
