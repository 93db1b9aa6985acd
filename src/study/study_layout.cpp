// The columns of a study's table and the cells of a row.
#include "study/study_layout.h"

#include "base/full_precision.h"
#include "base/number_text.h"
#include "study/study_columns.h"

namespace gearcap {

namespace {

// A message's "\r" line breaks become blanks, so that every row stays one line; a field with a
// comma or a quote is quoted.
void appendCsvField(std::string& line, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        line += text;
        return;
    }
    const bool quoted = text.find_first_of(",\"") != std::string_view::npos;
    if (quoted) line += '"';
    for (char c : text) {
        if (c == '"') line += '"';
        line += c == '\r' || c == '\n' ? ' ' : c;
    }
    if (quoted) line += '"';
}

} // namespace

StudyLayout::StudyLayout(StudyPlan plan, Requirement requirement)
    : plan_(std::move(plan)), requirement_(requirement) {
    const auto add = [this](std::string name, Kind kind, std::size_t at = 0) {
        names_.push_back(std::move(name));
        columns_.push_back({kind, at});
    };
    add("variant", Kind::Variant);
    for (std::size_t k = 0; k < plan_.variations.size(); ++k)
        add(plan_.variations[k].symbol, Kind::Input, k);
    add("state", Kind::State);
    add("message", Kind::Message);
    const auto& results = studyResultColumns();
    for (std::size_t k = 0; k < results.size(); ++k)
        add(std::string(results[k].name), Kind::Result, k);
    if (requirement_.given) add("passes", Kind::Passes);
    strides_.assign(plan_.variations.size(), 1);
    for (std::size_t k = plan_.variations.size(); k-- > 1;)
        strides_[k - 1] = strides_[k] * plan_.variations[k].values.size();
}

std::optional<std::size_t> StudyLayout::columnIndex(std::string_view name) const {
    for (std::size_t k = 0; k < names_.size(); ++k)
        if (names_[k] == name) return k;
    return std::nullopt;
}

const std::string& StudyLayout::inputText(std::uint64_t index, std::size_t variation) const {
    const std::vector<std::string>& values = plan_.variations[variation].values;
    return values[static_cast<std::size_t>(index / strides_[variation] % values.size())];
}

std::string StudyLayout::text(const VariantRow& row, std::size_t column) const {
    const Column& c = columns_[column];
    switch (c.kind) {
    case Kind::Variant:
        return std::to_string(row.index + 1);
    case Kind::Input:
        return inputText(row.index, c.at);
    case Kind::State:
        return std::string(stateText(row.state));
    case Kind::Message:
        return row.message;
    case Kind::Result:
        if (row.state != VariantState::Valid) return {};
        return row.hidden[c.at] ? "----" : fullPrecision(row.results[c.at]);
    case Kind::Passes:
        return passes(row) ? "yes" : "no";
    }
    return {};
}

std::optional<double> StudyLayout::number(const VariantRow& row, std::size_t column) const {
    const Column& c = columns_[column];
    switch (c.kind) {
    case Kind::Variant:
        return static_cast<double>(row.index + 1);
    case Kind::Input:
        return parseReal(inputText(row.index, c.at));
    case Kind::Result:
        if (row.state != VariantState::Valid || row.hidden[c.at]) return std::nullopt;
        return row.results[c.at];
    case Kind::Passes:
        return passes(row) ? 1.0 : 0.0;
    case Kind::State:
    case Kind::Message:
        return std::nullopt;
    }
    return std::nullopt;
}

bool StudyLayout::numeric(std::size_t column) const {
    return columns_[column].kind != Kind::State && columns_[column].kind != Kind::Message;
}

void StudyLayout::appendCsvHeader(std::string& line) const {
    for (std::size_t k = 0; k < names_.size(); ++k) {
        if (k) line += ',';
        appendCsvField(line, names_[k]);
    }
    line += '\n';
}

void StudyLayout::appendCsvLine(const VariantRow& row, std::string& line) const {
    line += std::to_string(row.index + 1);
    for (std::size_t k = 0; k < plan_.variations.size(); ++k) {
        line += ',';
        appendCsvField(line, inputText(row.index, k));
    }
    line += ',';
    line += stateText(row.state);
    line += ',';
    appendCsvField(line, row.message);
    const bool valid = row.state == VariantState::Valid;
    for (std::size_t k = 0; k < kStudyResultCount; ++k) {
        line += ',';
        if (!valid) continue;
        if (row.hidden[k])
            line += "----";
        else
            appendFullPrecision(line, row.results[k]);
    }
    if (requirement_.given) line += passes(row) ? ",yes" : ",no";
    line += '\n';
}

} // namespace gearcap
