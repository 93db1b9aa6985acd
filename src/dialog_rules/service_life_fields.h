// Field rules of the "Service life calculation" dialog.
#pragma once

#include "base/field_rule.h"

namespace gearcap {

// The question, the hypothesis, the required safety factors, n1ekv, the commands, and the
// loading dialog's rules for the life unit and the stress ratios that the dialog shares.
FieldTable serviceLifeFields();

// Entering any field of the dialog marks its results invalid and clears them.
void serviceLifeFieldEntered(GearPair& g);

} // namespace gearcap
