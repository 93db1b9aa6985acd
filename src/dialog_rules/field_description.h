// What a field takes, in words: for the input listing of gearcap-cli, its refusal notes and the tool
// tips of the dialogs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/field_rule.h"

namespace gearcap {

// The values the rule accepts: its choices as "1 External, 2 Internal", "0 or 1" for a check box,
// "1 presses it" for a command, else the range of its description.
std::string acceptedValues(const FieldRule& rule);

// One input of the main window or of a dialog, as gearcap-cli --describe-inputs lists it; a field
// that two dialogs show is KEY.SYMBOL in the second.
struct InputDescription {
    std::string symbol;
    std::string_view unit;
    std::string accepts;
    std::string value; // as --set takes it, to the last bit
    std::string shown; // as its field shows it to a person
    std::string_view dialog;
};

std::vector<InputDescription> describeInputs(const GearPair& g);

// Every input of the main window and of the dialogs, one line each, the fields separated by tabs:
// symbol, unit, accepted values, current value (as its field shows it), dialog; a first line names
// the columns after "#".
std::string inputDescriptions(const GearPair& g);

} // namespace gearcap
