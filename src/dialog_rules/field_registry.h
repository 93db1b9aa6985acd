// Every dialog's field table, and a lookup by data-set symbol for gearcap-cli --set.
#pragma once

#include <string_view>
#include <vector>

#include "base/field_rule.h"

namespace gearcap {

// The field table of the main window or of one dialog.
struct DialogFields {
    std::string_view key;     // names the dialog in a qualified symbol: "serviceLife.R2"
    std::string_view caption; // the window's caption, "Service life calculation"
    FieldTable fields;
};

// The tables of the main window and of all dialogs, in the order a case replays them: the gearing
// first, as it resets every input, the hypothesis last.
const std::vector<DialogFields>& allFieldTables();

// The rule of `symbol`: the first of that symbol in the order of the tables, or for "KEY.SYMBOL"
// the one of the dialog KEY (a field that two dialogs show); null when there is none.
const FieldRule* findFieldRule(std::string_view symbol);

// The dialog that holds `rule`, or null.
const DialogFields* dialogOf(const FieldRule& rule);

// `text` given to `rule` as the windows let a user give it: while the modal service life dialog is
// open, only its own fields and those of the spectrum dialog it opens take a value.
Accept enterField(const FieldRule& rule, GearPair& g, UserPort& ui, std::string_view text);

} // namespace gearcap
