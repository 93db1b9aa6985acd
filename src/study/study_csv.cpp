// CSV of a study.
#include "study/study_csv.h"

#include <string>

namespace gearcap {

namespace {

// A message's "\r" line breaks become blanks, so that every row stays one line.
std::string csvField(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    if (text.find_first_of(",\"") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void writeLine(std::ostream& out, const std::vector<std::string>& fields) {
    for (std::size_t k = 0; k < fields.size(); ++k)
        out << (k ? "," : "") << csvField(fields[k]);
    out << '\n';
}

} // namespace

void writeCsv(const StudyTable& table, std::ostream& out, bool withHeader) {
    if (withHeader) writeLine(out, table.columnNames());
    std::vector<std::string> fields(table.columnNames().size());
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        for (std::size_t column = 0; column < fields.size(); ++column)
            fields[column] = table.text(row, column);
        writeLine(out, fields);
    }
}

} // namespace gearcap
