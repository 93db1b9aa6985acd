// Field rules of the "Loading data" dialog and of the spectrum dialog.
#pragma once

#include "base/field_rule.h"

namespace gearcap {

FieldTable loadingFields();
FieldTable spectrumFields();

} // namespace gearcap
