// Field rules of the "Gearing geometry" dialog.
#pragma once

#include "base/field_rule.h"

namespace gearcap {

FieldTable geometryFields();

} // namespace gearcap
