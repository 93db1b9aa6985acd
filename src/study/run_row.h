// The row a study keeps of one run: how it ended, the first thing it said and its results, with the
// safety factors that the main window shows as "----" hidden.
#pragma once

#include <cstdint>

#include "base/gear_pair.h"
#include "run/calculation_run.h"
#include "study/capturing_port.h"
#include "study/variant_row.h"

namespace gearcap {

// The row of variant `index` whose inputs were refused (`refused`), or whose run on `g` ended with
// `outcome`; `port` heard what the variant said.
VariantRow runRow(std::uint64_t index, const GearPair& g, const CapturingPort& port, bool refused,
                  RunOutcome outcome);

} // namespace gearcap
