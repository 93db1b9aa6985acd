// The inputs of a data set as a case: "SYMBOL=VALUE" lines that gearcap-cli --set and --case accept,
// in the order in which, applied to the program start, they give the same data set again. The
// human-readable counterpart of the data file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/gear_pair.h"

namespace gearcap {

struct CaseLine {
    int line = 0; // the line of the case file; 0 for a line not read from a file
    std::string symbol;
    std::string value;

    friend bool operator==(const CaseLine&, const CaseLine&) = default;
};

// The lines of the data set's inputs, dialog after dialog in the order of the field tables: each
// field the case holds in this state whose value differs from what the lines before it leave of the
// program start (a field that two dialogs show once, in the first), and the commands that open and
// confirm the dialogs it needs.
std::vector<CaseLine> caseLines(const GearPair& g);

// The same lines, each with the caption of its dialog.
struct CaseEntry {
    std::string_view dialog;
    CaseLine line;
};
std::vector<CaseEntry> caseEntries(const GearPair& g);

// The case as a text: a comment with the caption before the lines of each dialog.
std::string caseText(const GearPair& g);

// The "SYMBOL=VALUE" lines of a case text; "#" starts a comment to the end of the line, blank
// lines are skipped, blanks around symbol and value are dropped; a byte-order mark and any line ends
// (textLines) are taken as an editor writes them. Nothing, with the reason in
// `error` ("line 3: ..."), for a line that is no assignment.
std::optional<std::vector<CaseLine>> parseCase(std::string_view text, std::string& error);

} // namespace gearcap
