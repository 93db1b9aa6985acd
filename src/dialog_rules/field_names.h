// What each input of the dialogs is, in the words of ISO 6336 and of the dialogs: for the input
// tables of the printed report, the input picker of the Variants window and the listings.
#pragma once

#include <string>
#include <string_view>

#include "base/field_rule.h"

namespace gearcap {

// The quantity of the input `symbol` ("z1", "serviceLife.R2", "spectrumX(3)"), with its gear or
// level: "number of teeth of the pinion", "load cycles or hours of level 3"; empty for a command
// and for a symbol that names no input.
std::string inputQuantity(std::string_view symbol);

// The symbol as the reports print it: Greek letters for the spelled-out ones ("SigmaHlim1" is
// "σHlim1", "Alfan" "αn", "RofP1*" "ρfP1*", "KHbeta" "KHβ", "ro_steel1" "ρ1").
std::string printedSymbol(std::string_view symbol);

} // namespace gearcap
