// Field rules of the main window's three method choices: the gearing (which resets the data set),
// the method of the dynamic factor and the damage hypothesis.
#pragma once

#include "base/field_rule.h"

namespace gearcap {

// The gearing and the Kv method, which a case gives first: the gearing resets every input.
FieldTable mainWindowMethodFields();

// The hypothesis, which a case gives last: the spectrum method of the loading dialog sets it too.
FieldTable hypothesisFields();

} // namespace gearcap
