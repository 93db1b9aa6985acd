// Field rules of the dialog "Input of material parameters" (both gears), and its Ok button.
#pragma once

#include <string_view>

#include "base/field_rule.h"

namespace gearcap {

// Every field, radio group, check box and list of both gears, and the table pick "materialLine1" /
// "materialLine2" (the line number 1..35 of the ISO 6336-5 table).
FieldTable materialFields();

// Whether the control of a rule is enabled for the current materials (the Qt dialog disables or
// hides the others, and their rules refuse).
bool materialFieldEnabled(const GearPair& g, std::string_view symbol);

// Ok: the yield limits that the relative notch sensitivity needs, the hardness normalization, and
// with an approximate spectrum method the equivalent loads cleared. A refusal names the field.
Accept acceptMaterialDialog(GearPair& g, UserPort& ui);

} // namespace gearcap
