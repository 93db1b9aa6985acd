// The rows of gearcap-cli's CSV tables by column name, and the values of its --dump.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

using Row = std::map<std::string, std::string>;

// The fields of one CSV line; a quoted field may hold commas and doubled quotes.
inline std::vector<std::string> splitCsvLine(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const char c = line[k];
        if (quoted && c == '"' && k + 1 < line.size() && line[k + 1] == '"')
            fields.back() += line[++k];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// The rows of a CSV text, each by column name.
inline std::vector<Row> csvRows(const std::string& csv) {
    std::stringstream in(csv);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> names = splitCsvLine(line);
    std::vector<Row> rows;
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = splitCsvLine(line);
        EXPECT_EQ(fields.size(), names.size()) << line;
        Row row;
        for (std::size_t k = 0; k < names.size() && k < fields.size(); ++k)
            row[names[k]] = fields[k];
        rows.push_back(row);
    }
    return rows;
}

// The text printed for `symbol` by --dump.
inline std::string dumped(const CliRun& run, const std::string& symbol) {
    const std::string key = "\n" + symbol + " ";
    const auto at = ("\n" + run.out).find(key);
    if (at == std::string::npos) return "(none)";
    const auto start = at + key.size() - 1;
    return run.out.substr(start, run.out.find('\n', start) - start);
}

inline std::vector<std::string> with(std::vector<std::string> arguments,
                                     const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

} // namespace
