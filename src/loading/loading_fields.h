// Field rules of the "Loading data" dialog and of the spectrum dialog.
#pragma once

#include "core/field_rule.h"

namespace gearcap {

FieldTable loadingFields();
FieldTable spectrumFields();

} // namespace gearcap
