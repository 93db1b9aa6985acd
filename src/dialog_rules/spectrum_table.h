// A load spectrum given as a table (CSV) for gearcap-cli --spectrum: its levels, and the lines that
// enter them into the spectrum dialog and press its "O&k", so that the dialog's own rules check
// every value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/gear_pair.h"
#include "dialog_rules/case_form.h"

namespace gearcap {

// The table as read: the kinds its header names and each level's cells as written, with its line.
struct SpectrumTable {
    bool asForce = false;    // "force [N]" rather than "torque [N·m]"
    bool inHours = false;    // "hours" rather than "cycles"
    bool cumulative = false; // "cumulative cycles" rather than the counts of each level
    bool withSpeeds = false; // a "speed [rev/min]" column
    int headerLine = 0;
    struct Level {
        int line = 0;
        std::string load;
        std::string time;
        std::string speed;
    };
    std::vector<Level> levels;
};

// Reads the header line (the columns in any order, separated by commas or semicolons; "#" lines
// and blank lines skipped; a byte-order mark and any line ends taken, textLines) and the levels.
// Nothing, with the reason in `error` ("line 1: ...", "lines 2 and 5: ..."), for a missing column,
// two columns of one kind, a unit other than the column's, a line with another number of cells, two
// levels of one load or cumulative cycles that do not rise.
std::optional<SpectrumTable> readSpectrumTable(std::string_view text, std::string& error);

// The lines that choose the spectrum with the table's load form and life unit, open the spectrum
// dialog, give the levels sorted by falling load (counts of each level re-summed when a cumulative
// table must be reordered), compute the level factors where the dialog shows them, and press "O&k".
// Each line carries the table's line it comes from; the commands on the whole table (the factors'
// computation, "O&k") carry 0. Nothing, with the reason, when the table has
// speeds but the spectrum method has none per level.
std::optional<std::vector<CaseLine>> spectrumTableLines(const SpectrumTable& table, const GearPair& g,
                                                        std::string& error);

} // namespace gearcap
