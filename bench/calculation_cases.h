// The data sets the calculation benchmarks run on, shared by the timed benchmarks and the
// instruction count of tools/count-instructions.
#pragma once

#include <string_view>

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap::bench {

// The data set at program start: the defaults, one level of load.
GearPair defaultsAtStart(UserPort& ui);

// A 20-level spectrum by Haibach as the user enters it, torques falling from 4800 to 1000 N·m over
// cumulative cycles rising from 1e3 to 4e5, with "Compute factors" and "O&k"; `p` is 0 when the
// entry was refused.
GearPair twentyLevelHaibach(UserPort& ui);

// The case of `name` ("defaults" or "haibach20"); false for another name.
bool calculationCase(std::string_view name, UserPort& ui, GearPair& g);

} // namespace gearcap::bench
