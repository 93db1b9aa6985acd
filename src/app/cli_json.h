// gearcap-cli --json: the outcome of a run as one JSON object for programs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/gear_pair.h"
#include "run/calculation_run.h"

namespace gearcap {

// What the run ended with, besides the data set.
struct RunReport {
    int status = 0;    // the exit status
    std::string state; // "valid", "stopped", "incomplete", "schematization" or "refused"
    std::vector<std::string> messages;
    bool results = false; // the result columns are shown
    bool schematization = false;
    // A refused input: what was said of it, the option as the command line gave it and the symbol
    // of its field (empty when the refusal is no single field's).
    std::string message = {};
    std::string option = {};
    std::string symbol = {};
};

// {"status", "state", "messages", "validity", "results" | "schematization", "notFinite"}: each value
// with its unit, the result fields with the text the window shows ("----" at the static limit) and
// whether it draws them red. The raised validity restrictions are listed after a valid run.
std::string resultsJson(const GearPair& g, const RunReport& run);

// The same head with "fields": every field of the data set with its value (booleans as true/false,
// texts as stored, angles in radians) and its unit where the field tables or the result columns
// know it.
std::string dumpJson(const GearPair& g, const RunReport& run);

// A command line that cannot be used: {"status": 2, "state": "usage", "message", "option",
// "argument"} (the option and its argument null where there is none).
std::string usageJson(const std::string& message, const std::string& option,
                      const std::optional<std::string>& argument);

// The case of --inputs: {"status": 0, "state": "inputs", "inputs": [{"dialog", "symbol", "value"}]}
// in the order --case replays them.
std::string inputsJson(const GearPair& g);

// The listing of --describe-inputs: {"status": 0, "state": "inputs", "inputs": [{"symbol", "unit",
// "accepts", "value", "dialog"}]}.
std::string inputDescriptionsJson(const GearPair& g);

} // namespace gearcap
