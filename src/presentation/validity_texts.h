// The warning texts of the validity restrictions, built from the current values of the data set
// when they are shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/gear_pair.h"

namespace gearcap {

// The text of slot n (1 to 50): lines separated by "\r", the last line a rule of 40 underscores;
// an unused slot's text is empty. Only the texts shown are built.
std::string validityText(const GearPair& g, int slot);

// The number of lines of a text, 0 for the empty text.
int validityTextLines(std::string_view text);

// The text of nextValiditySlot (the empty text of slot 50 when no raised slot follows).
std::string NextValidityMessage(GearPair& g);

// The texts of the raised slots in slot order, as NextValidityMessage gives them from position 1.
std::vector<std::string> validityTexts(const GearPair& g);

} // namespace gearcap
