// The KHbeta dialog "Determination of the factor KHß": four exclusive ways to obtain KHbeta
// (method C, kinematic arrangement, contact pattern length, direct input) and their fields.
#pragma once

#include <string>

#include "base/field_rule.h"

namespace gearcap {

constexpr std::string_view kMethodCBoxCaption = "Calculation by Method \"C\"  ISO 6332 - 1 ";
constexpr std::string_view kArrangementBoxCaption = "Simplified calculation using kinematic arrangement";
constexpr std::string_view kContactPatternBoxCaption = "Calculation from the contact pattern length";
constexpr std::string_view kDirectInputBoxCaption = "Direct input";

// The four boxes, top to bottom. Ticking one acts as the dialog's box does; the result says where
// the focus goes.
Accept tickMethodCBox(GearPair& g, UserPort& ui);
Accept tickArrangementBox(GearPair& g, UserPort& ui);
Accept tickContactPatternBox(GearPair& g);
Accept tickDirectInputBox(GearPair& g);

// The field of the contact pattern length is shown only for that method; the KHbeta field is
// enabled only for direct input.
bool bcalFieldShown(const GearPair& g);
bool KHbetaFieldEnabled(const GearPair& g);
// The note "(For nominal load)" and the value of KHbeta: not for method C with a load spectrum.
bool nominalLoadNoteShown(const GearPair& g);
// Beside the arrangement box: two blanks and the arrangement picked, or nothing.
std::string arrangementLabel(const GearPair& g);

// "&Ok": refuses a given KHbeta below 1 and returns to direct input.
Accept KHbetaDialogOk(GearPair& g, UserPort& ui);

// The boxes, bcal, KHbeta and the arrangement picked by its number ("kinematicArrangement").
FieldTable KHbetaFields();

} // namespace gearcap
