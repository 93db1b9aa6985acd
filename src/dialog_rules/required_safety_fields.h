// Field rules of the required safety factors, entered in the main window beside the results.
#pragma once

#include "base/field_rule.h"

namespace gearcap {

// SFmin and SHmin: the bounds of the red safety factors and the studies' minimums.
FieldTable requiredSafetyFields();

} // namespace gearcap
