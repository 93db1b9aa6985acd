// Permissible bending (ISO 6336-3) and contact (ISO 6336-2) stresses with their S-N courses.
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"

namespace gearcap {

// SigmaFP1, SigmaFP2 with their reference and static values; may stop the run.
StageResult permissibleBendingStresses(Run& run);
// SigmaHP1, SigmaHP2 with their reference and static values and the ZL, ZV, ZR, ZW factors; may
// stop the run.
StageResult permissibleContactStresses(Run& run);

} // namespace gearcap
