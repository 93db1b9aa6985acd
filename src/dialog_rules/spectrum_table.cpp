// Spectrum tables.
#include "dialog_rules/spectrum_table.h"

#include <algorithm>
#include <cctype>

#include "base/gear_symbol.h"
#include "base/number_text.h"
#include "base/text_lines.h"
#include "dialog_rules/spectrum_dialog_rules.h"

namespace gearcap {

namespace {

// Besides blanks this strips a trailing carriage return and the quotes some spreadsheets put
// around cells. It serves whole lines as well as single cells.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\"");
    // Text made up only of stripped characters ends here, before npos could be used as a position.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\"");
    return text.substr(first, last - first + 1);
}

// Empty cells are kept: "a;;b" gives three cells and "a;" gives two. The row width check in
// readSpectrumTable depends on this, because dropping an empty cell would shift the later ones
// into the wrong columns.
std::vector<std::string> cells(std::string_view line, char separator) {
    std::vector<std::string> result;
    for (std::size_t start = 0;;) {
        const auto end = line.find(separator, start);
        result.emplace_back(trimmed(line.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) return result;
        start = end + 1;
    }
}

std::string lowered(std::string_view text) {
    std::string result(text);
    // The cast through unsigned char is needed because bytes of characters such as the middle dot
    // in "N·m" can be negative as plain char, which tolower does not accept.
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// The unit in brackets of a header cell ("torque [N·m]" gives "n·m"), empty without one.
std::string unitOf(const std::string& name) {
    const auto open = name.find('[');
    // Without an opening bracket this search starts at npos and finds nothing either.
    const auto close = name.find(']', open);
    if (open == std::string::npos || close == std::string::npos) return {};
    return std::string(trimmed(std::string_view(name).substr(open + 1, close - open - 1)));
}

enum class Column { None, Torque, Force, Cycles, Hours, Speed };

struct HeaderCell {
    Column column = Column::None;
    bool cumulative = false;
    // Stays true for a name that matches no column, so that readHeader reports an unknown column
    // and not a wrong unit.
    bool unitFits = true;
};

// Loads and speeds are recognised by how the name starts, times by a word anywhere in it, the unit
// included: "time [hours]" is an hours column. The units below are in lower case because the name
// is lowered first.
HeaderCell headerCell(const std::string& text) {
    const std::string name = lowered(text);
    const std::string unit = unitOf(name);
    const auto fits = [&](std::initializer_list<std::string_view> units) {
        // A header cell without a unit is accepted and taken to be in the column's own unit.
        return unit.empty() || std::find(units.begin(), units.end(), unit) != units.end();
    };
    HeaderCell cell;
    cell.cumulative = name.find("cumulative") != std::string::npos;
    if (name.starts_with("torque")) {
        cell.column = Column::Torque;
        cell.unitFits = fits({"n·m", "nm", "n*m", "n.m"});
    } else if (name.starts_with("force")) {
        cell.column = Column::Force;
        cell.unitFits = fits({"n"});
    } else if (name.find("cycles") != std::string::npos) {
        cell.column = Column::Cycles;
        cell.unitFits = fits({"cycles", "-"});
    } else if (name.find("hours") != std::string::npos) {
        cell.column = Column::Hours;
        cell.unitFits = fits({"h", "hours"});
    } else if (name.starts_with("speed") || name.starts_with("n1")) {
        cell.column = Column::Speed;
        cell.unitFits = fits({"rev/min", "1/min", "min-1", "rpm"});
    }
    return cell;
}

std::string lineError(int line, const std::string& text) {
    return "line " + std::to_string(line) + ": " + text;
}

constexpr std::string_view kColumns =
    "the header names a load column \"torque [N·m]\" or \"force [N]\", a time column \"cycles\" or "
    "\"hours\" (\"cumulative cycles\" for sums from level 1) and may name \"speed [rev/min]\"";

// The positions of the table's columns, from its header.
struct Header {
    // Positions count from 0, so -1 means not found. After a successful readHeader load and time
    // are valid indexes, while speed may still be -1.
    int load = -1;
    int time = -1;
    int speed = -1;
};

// A second column of one kind (two load, time or speed columns) is refused naming both.
bool takeColumn(int& position, int k, const std::vector<std::string>& names, std::string_view kind, int line,
                std::string& error) {
    if (position >= 0) {
        error = lineError(line, "two " + std::string(kind) + " columns, \"" + names[position] + "\" and \"" +
                                    names[k] + "\"; a table has one");
        return false;
    }
    position = k;
    return true;
}

// Finds the column positions and, on the way, sets the load form, time unit and cumulative flags
// of the table. After an error the table may be partly filled, so the caller must drop it.
std::optional<Header> readHeader(const std::vector<std::string>& names, int line, SpectrumTable& table,
                                 std::string& error) {
    Header header;
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
        const HeaderCell cell = headerCell(names[k]);
        if (!cell.unitFits) {
            error = lineError(line, "the unit of \"" + names[k] + "\" is not the column's; " +
                                        std::string(kColumns));
            return std::nullopt;
        }
        switch (cell.column) {
        case Column::Torque:
        case Column::Force:
            if (!takeColumn(header.load, k, names, "load", line, error)) return std::nullopt;
            table.asForce = cell.column == Column::Force;
            break;
        case Column::Cycles:
        case Column::Hours:
            if (!takeColumn(header.time, k, names, "time", line, error)) return std::nullopt;
            table.inHours = cell.column == Column::Hours;
            // Only the time column decides this; the word "cumulative" in another column's name
            // has no effect.
            table.cumulative = cell.cumulative;
            break;
        case Column::Speed:
            if (!takeColumn(header.speed, k, names, "speed", line, error)) return std::nullopt;
            table.withSpeeds = true;
            break;
        case Column::None:
            error =
                lineError(line, "\"" + names[k] + "\" is no column of a spectrum; " + std::string(kColumns));
            return std::nullopt;
        }
    }
    if (header.load < 0 || header.time < 0) {
        error = lineError(line, std::string(header.load < 0 ? "no load column" : "no time column") + "; " +
                                    std::string(kColumns));
        return std::nullopt;
    }
    return header;
}

std::string linesError(int first, int second, const std::string& text) {
    return "lines " + std::to_string(first) + " and " + std::to_string(second) + ": " + text;
}

// What the spectrum dialog's O&k would refuse only after all levels were entered, told with the
// lines it comes from: two levels of one load (the levels are sorted by load), and cumulative
// counts that do not rise from line to line. Cells that are no numbers are left to the dialog's
// cells, which refuse them on their own lines.
bool checkLevels(const SpectrumTable& table, std::string& error) {
    const auto& levels = table.levels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto load = parseReal(levels[i].load);
        // Loads are compared as numbers, so "100" and "100.0" count as the same load. A cell that
        // is no number has no value to compare and is passed over.
        for (std::size_t k = i + 1; load && k < levels.size(); ++k) {
            if (parseReal(levels[k].load) != load) continue;
            error = linesError(levels[i].line, levels[k].line,
                               "the same load " + levels[i].load +
                                   " on two levels; each level needs a load of its own");
            return false;
        }
        // The sums are checked in the order of the file, before any sorting, and the first one has
        // no predecessor.
        if (!table.cumulative || i == 0) continue;
        const auto before = parseReal(levels[i - 1].time);
        const auto sum = parseReal(levels[i].time);
        // Equal sums are refused too, since the later level would then have no cycles of its own.
        if (before && sum && !(*sum > *before)) {
            error = linesError(levels[i - 1].line, levels[i].line,
                               "the cumulative cycles " + levels[i - 1].time + " and " + levels[i].time +
                                   " do not rise; each sum must be greater than the one before it");
            return false;
        }
    }
    return true;
}

// Guards the dereferences in sortedLevels. Speeds are left out because neither the sorting nor the
// differences use them.
bool allNumbers(const SpectrumTable& table) {
    return std::all_of(table.levels.begin(), table.levels.end(), [](const SpectrumTable::Level& level) {
        return parseReal(level.load) && parseReal(level.time);
    });
}

// The levels in the order of falling load; a cumulative table that must be reordered gives the
// counts of each level (the dialog sums them up again). Tables with a cell that is no number stay
// as they are, so that the dialog refuses that cell on its line.
std::vector<SpectrumTable::Level> sortedLevels(const SpectrumTable& table, bool& perLevel) {
    std::vector<SpectrumTable::Level> levels = table.levels;
    perLevel = !table.cumulative;
    if (!allNumbers(table)) return levels;
    const auto falling = [](const SpectrumTable::Level& a, const SpectrumTable::Level& b) {
        return *parseReal(a.load) > *parseReal(b.load);
    };
    // A table already in falling order leaves here with its cumulative sums exactly as typed.
    if (std::is_sorted(levels.begin(), levels.end(), falling)) return levels;
    if (table.cumulative) {
        // Runs from the last level back, so that the sum before is still a sum when it is
        // subtracted: 100, 300, 600 become 100, 200, 300. Going forward would take 200 from 600.
        // It must also precede the sort, since the sums follow the order of the file.
        for (std::size_t i = levels.size(); i-- > 1;)
            levels[i].time = shortestReal(*parseReal(levels[i].time) - *parseReal(levels[i - 1].time));
        perLevel = true;
    }
    // Whole levels move, so each keeps its line number and a refused cell is still reported on the
    // line it came from.
    std::stable_sort(levels.begin(), levels.end(), falling);
    return levels;
}

} // namespace

std::optional<SpectrumTable> readSpectrumTable(std::string_view text, std::string& error) {
    SpectrumTable table;
    std::optional<Header> header;
    char separator = ',';
    int number = 0;
    std::size_t columns = 0;
    for (const std::string_view whole : textLines(text)) {
        // Blank lines and comments are counted too, which keeps the numbers in messages equal to
        // those of the text.
        ++number;
        const std::string_view line = trimmed(whole);
        if (line.empty() || line.front() == '#') continue;
        if (!header) {
            // The header settles the separator for the whole table. One semicolon in it is enough,
            // and commas then stay inside their cells.
            separator = line.find(';') != std::string_view::npos ? ';' : ',';
            const std::vector<std::string> names = cells(line, separator);
            table.headerLine = number;
            header = readHeader(names, number, table, error);
            if (!header) return std::nullopt;
            columns = names.size();
            continue;
        }
        const std::vector<std::string> row = cells(line, separator);
        // The positions in the header index each row below without a further check, so a row of
        // another width must not get past this point.
        if (row.size() != columns) {
            error = lineError(number, std::to_string(row.size()) + " cells where the header names " +
                                          std::to_string(columns));
            return std::nullopt;
        }
        table.levels.push_back({number, row[header->load], row[header->time],
                                header->speed >= 0 ? row[header->speed] : std::string()});
    }
    if (!header) {
        error = "no header line; " + std::string(kColumns);
        return std::nullopt;
    }
    if (!checkLevels(table, error)) return std::nullopt;
    return table;
}

std::optional<std::vector<CaseLine>> spectrumTableLines(const SpectrumTable& table, const GearPair& g,
                                                        std::string& error) {
    // The layout is asked of a copy already switched to spectrum loading, because the line that
    // makes the switch is only being written here and has not run yet.
    GearPair spectrum = g;
    spectrum.loadInputMethod = LoadInput::Spectrum;
    if (table.withSpeeds && !spectrumWideLayout(spectrum)) {
        error = "speeds per level need the spectrum method Miner or Haibach (spectrumMethod=3 or 4)";
        return std::nullopt;
    }
    bool perLevel = false;
    const std::vector<SpectrumTable::Level> levels = sortedLevels(table, perLevel);
    const int head = table.headerLine;
    // More levels than the dialog takes: the level count is refused on the line of the first too many.
    const int countLine =
        levels.size() > static_cast<std::size_t>(kMaxLevels) ? table.levels[kMaxLevels].line : head;
    // The order matters: load form, time unit, level count and kinds of axes come before the
    // cells, which are read according to them. Axis Y is set to 1 because the table gives absolute
    // loads.
    std::vector<CaseLine> lines = {
        {head, "loadInputMethod", std::to_string(switchCode(LoadInput::Spectrum))},
        {head, "loadAsForce", table.asForce ? "1" : "0"},
        {head, "lifeInCycles", table.inHours ? "0" : "1"},
        {head, "enterSpectrum", "1"},
        {countLine, "p", std::to_string(levels.size())},
        {head, "axisY", "1"},
        {head, "cumulativeX", perLevel ? "0" : "1"},
    };
    // Surplus levels get no cells, but "p" above still carries their full number, so the level
    // count refuses the table instead of shortening it unnoticed.
    for (std::size_t k = 0; k < levels.size() && k < static_cast<std::size_t>(kMaxLevels); ++k) {
        const int i = static_cast<int>(k) + 1;
        lines.push_back({levels[k].line, levelSymbol("spectrumX", i), levels[k].time});
        lines.push_back({levels[k].line, levelSymbol("spectrumY", i), levels[k].load});
        if (table.withSpeeds)
            lines.push_back({levels[k].line, levelSymbol("levelSpeed", i), levels[k].speed});
    }
    // Back to sums once all levels are in. Loads 50 and 100 with sums 1000 and 3000 were entered
    // as 100 with 2000 and 50 with 1000, and become 2000 and 3000.
    if (perLevel && table.cumulative) lines.push_back({head, "cumulativeX", "1"});
    if (spectrumWideLayout(spectrum)) lines.push_back({0, "computeFactors", "1"});
    // Last, because it checks and evaluates the spectrum as entered so far.
    lines.push_back({0, "spectrumOk", "1"});
    return lines;
}

} // namespace gearcap
