// Every dialog's field table, and a lookup by data-set symbol for gearcap-cli --set.
#pragma once

#include <string_view>
#include <vector>

#include "base/field_rule.h"

namespace gearcap {

// The tables of all dialogs, in the order of the main window's commands.
std::vector<FieldTable> allFieldTables();

// The rule whose symbol is `symbol`, or null.
const FieldRule* findFieldRule(std::string_view symbol);

} // namespace gearcap
