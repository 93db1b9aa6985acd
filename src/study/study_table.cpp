// The table of a study's rows.
#include "study/study_table.h"

#include <algorithm>

#include "base/number_text.h"
#include "presentation/field_listing.h"

namespace gearcap {

// Lays out the columns once, as parallel lists of names and of kinds with a position, and works
// out each cell on demand from the row, the plan and the requirement. Sorting and filtering change
// rows_ itself, so a row's position holds only until the next sortBy or keepPassing. The index
// inside the row goes on naming its variant, and the input cells are decoded from it.
StudyTable::StudyTable(StudyPlan plan, Requirement requirement, std::vector<VariantRow> rows)
    : plan_(std::move(plan)), requirement_(requirement), rows_(std::move(rows)) {
    const auto add = [this](std::string name, Kind kind, std::size_t at = 0) {
        names_.push_back(std::move(name));
        columns_.push_back({kind, at});
    };
    // The order of these calls is the order of the columns for columnNames, columnIndex, text and
    // number alike.
    add("variant", Kind::Variant);
    for (std::size_t k = 0; k < plan_.variations.size(); ++k)
        add(plan_.variations[k].symbol, Kind::Input, k);
    add("state", Kind::State);
    add("message", Kind::Message);
    const auto& results = studyResultColumns();
    for (std::size_t k = 0; k < results.size(); ++k)
        add(std::string(results[k].name), Kind::Result, k);
    // Added last, so that the other columns have the same positions with and without a
    // requirement.
    if (requirement_.given) add("passes", Kind::Passes);
}

std::optional<std::size_t> StudyTable::columnIndex(std::string_view name) const {
    for (std::size_t k = 0; k < names_.size(); ++k)
        if (names_[k] == name) return k;
    return std::nullopt;
}

bool StudyTable::passes(std::size_t row) const {
    return meetsRequirement(rows_[row], requirement_);
}

std::string StudyTable::text(std::size_t row, std::size_t column) const {
    const VariantRow& r = rows_[row];
    const Column& c = columns_[column];
    switch (c.kind) {
    case Kind::Variant:
        return std::to_string(r.index + 1);
    case Kind::Input:
        // Decoded from the row's own index, not from its place in the table, so it stays right
        // after sorting, filtering or running only a slice.
        return plan_.variations[c.at].values[valuePositions(plan_, r.index)[c.at]];
    case Kind::State:
        return std::string(stateText(r.state));
    case Kind::Message:
        return r.message;
    case Kind::Result:
        // The results of the other states still hold their initial zeros, which would read as real
        // values.
        if (r.state != VariantState::Valid) return {};
        return r.hidden[c.at] ? "----" : fullPrecision(r.results[c.at]);
    case Kind::Passes:
        return passes(row) ? "yes" : "no";
    }
    return {};
}

std::optional<double> StudyTable::number(std::size_t row, std::size_t column) const {
    const VariantRow& r = rows_[row];
    const Column& c = columns_[column];
    switch (c.kind) {
    case Kind::Variant:
        return static_cast<double>(r.index + 1);
    case Kind::Input:
        // An input is kept as text, so it is parsed here; one that parseReal cannot read gives an
        // empty cell and sorts behind the numbers.
        return parseReal(text(row, column));
    case Kind::Result:
        if (r.state != VariantState::Valid || r.hidden[c.at]) return std::nullopt;
        return r.results[c.at];
    case Kind::Passes:
        return passes(row) ? 1.0 : 0.0;
    case Kind::State:
    case Kind::Message:
        return std::nullopt;
    }
    return std::nullopt;
}

void StudyTable::sortBy(std::size_t column, bool descending) {
    struct Key {
        std::optional<double> number;
        std::string text;
        VariantRow row;
    };
    const bool numeric = columns_[column].kind != Kind::State && columns_[column].kind != Kind::Message;
    std::vector<Key> keys;
    keys.reserve(rows_.size());
    // Each key is computed once per row, not in each comparison. The members of the braces are
    // initialized from left to right, so both cells are read before the row is moved out.
    for (std::size_t k = 0; k < rows_.size(); ++k)
        keys.push_back({numeric ? number(k, column) : std::nullopt, numeric ? std::string() : text(k, column),
                        std::move(rows_[k])});
    std::stable_sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (numeric) {
            // Decided before the direction is looked at: 2, empty, 5 in descending order become 5,
            // 2, empty.
            if (a.number.has_value() != b.number.has_value()) return a.number.has_value();
            // Two empty cells count as equal here, which also keeps the lines below from reading a
            // missing number.
            if (!a.number || *a.number == *b.number) return a.row.index < b.row.index;
            return descending ? *a.number > *b.number : *a.number < *b.number;
        }
        if (a.text == b.text) return a.row.index < b.row.index;
        return descending ? a.text > b.text : a.text < b.text;
    });
    for (std::size_t k = 0; k < rows_.size(); ++k)
        rows_[k] = std::move(keys[k].row);
}

// Tests each row before moving it and keeps the order of those that pass. The others are gone from
// the table for good.
void StudyTable::keepPassing() {
    std::vector<VariantRow> kept;
    for (std::size_t k = 0; k < rows_.size(); ++k)
        if (passes(k)) kept.push_back(std::move(rows_[k]));
    rows_ = std::move(kept);
}

} // namespace gearcap
