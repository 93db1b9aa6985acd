// Stopping the calculation run from a factor that can not be formed, at the dialog of its cause.
#pragma once

#include <string_view>

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

// Shows `text` as an error, clears calculationValid and opens the dialog where the cause is entered.
void stopCalculation(GearPair& g, UserPort& ui, std::string_view text, DialogId dialog,
                     std::string_view focusField = {});

} // namespace gearcap
