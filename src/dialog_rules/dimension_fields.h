// Field rules of the dimensions dialog "Input of gears dimensions and related  parameters":
// its edit fields and its five check boxes.
#pragma once

#include "base/field_rule.h"

namespace gearcap {

FieldTable dimensionFields();

} // namespace gearcap
