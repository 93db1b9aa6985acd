// The calculation run.
#include "core/calculation_run.h"

namespace gearcap {

RunOutcome runCalculation(GearPair&, UserPort&) { return RunOutcome::Stopped; }

} // namespace gearcap
