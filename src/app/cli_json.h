// gearcap-cli --json: the outcome of a run as one JSON object for programs.
#pragma once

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
};

// {"status", "state", "messages", "validity", "results" | "schematization", "notFinite"}: each value
// with its unit, the result fields with the text the window shows ("----" at the static limit) and
// whether it draws them red. The raised validity restrictions are listed after a valid run.
std::string resultsJson(const GearPair& g, const RunReport& run);

// The same head with "fields": every field of the data set with its value (booleans as true/false,
// texts as stored, angles in radians) and its unit where the field tables or the result columns
// know it.
std::string dumpJson(const GearPair& g, const RunReport& run);

} // namespace gearcap
