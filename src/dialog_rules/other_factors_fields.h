// The dialog "Other factors and inputs": the grinding notches, the oil viscosity and fZCa
// (Obligatory), and the directly entered factors (Optional), each with its direct switch.
#pragma once

#include <string_view>

#include "base/field_rule.h"

namespace gearcap {

constexpr std::string_view kOtherFactorsCaption = "Other factors and inputs";

// The viscosity at 50 °C from the one at 40 °C, and back (the dialog's own cubic fits, mm²/s).
double viscosity50From40(double nu40);
double viscosity40From50(double nu50);

// "&Ok": a notch needs both its radius and its depth.
Accept otherFactorsOk(GearPair& g, UserPort& ui);

// The help context for F1 and "&Help" after `lastField` was entered: 81 or 82.
int otherFactorsHelpContext(std::string_view lastField);

// Every field of the dialog, the hidden mean stress factors included.
FieldTable otherFactorsFields();

} // namespace gearcap
