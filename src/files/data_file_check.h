// The values of a read data file given to the rules of the dialog fields that edit them, so that a
// file carries no value into the calculation that the dialogs would refuse.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "base/gear_pair.h"
#include "files/data_file.h"

namespace gearcap {

// A value of the file that a dialog field edits: its line and the field's symbol.
struct ReadInput {
    int line = 0;
    std::string symbol;
};

// The first of `inputs` whose rule refuses the value `read` holds, given as typed into the field of
// the data set refreshed as Load data refreshes it; read when none is refused. A refusal counts
// when the rule says why (a rule that refuses in silence has no field open for the value), and when
// the rule refuses the value also beside `defaults()`, the program's defaults with the file's
// switches: a value that clashes only with another value of the file (a yield limit above a tensile
// strength lowered later) is a pair that the dialogs leave behind until one of them is edited.
// A number refused only within 1e-12 of its limit lies on it. A value of 0 is the program's mark of a
// value not entered or cleared, and not checked; nor are check boxes, which hold no number of their
// own: a tick that another switch overrides (a moment of inertia entered while the ISO method gives
// the reduced mass) is one the calculation resolves.
DataFileReading firstRefusedInput(const GearPair& read, std::span<const ReadInput> inputs,
                                  const std::function<GearPair()>& defaults);

} // namespace gearcap
