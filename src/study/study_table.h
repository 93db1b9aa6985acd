// The rows of a study as a table: the variant number, the varied inputs, the state and first
// message, the results and, with a requirement, whether the variant passes. The window's table,
// its plot and the CSV file all read it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "study/requirement.h"
#include "study/study_plan.h"
#include "study/variant_row.h"

namespace gearcap {

class StudyTable {
  public:
    StudyTable(StudyPlan plan, Requirement requirement, std::vector<VariantRow> rows);

    const std::vector<std::string>& columnNames() const { return names_; }
    std::optional<std::size_t> columnIndex(std::string_view name) const;
    std::size_t rowCount() const { return rows_.size(); }
    const VariantRow& row(std::size_t row) const { return rows_[row]; }
    const StudyPlan& plan() const { return plan_; }
    const Requirement& requirement() const { return requirement_; }

    // The cell as the table and the CSV file show it: reals with 17 significant digits, "----"
    // for a hidden safety factor, empty for the results of a variant that did not run through.
    std::string text(std::size_t row, std::size_t column) const;
    // The cell as a number, for sorting and plotting; nothing for an empty, hidden or text cell.
    std::optional<double> number(std::size_t row, std::size_t column) const;
    // A valid variant that meets the requirement.
    bool passes(std::size_t row) const;

    // Orders the rows by the column, numbers before empty cells in either direction, equal cells
    // by variant number.
    void sortBy(std::size_t column, bool descending);
    // Keeps only the passing rows.
    void keepPassing();

  private:
    enum class Kind { Variant, Input, State, Message, Result, Passes };
    struct Column {
        Kind kind;
        std::size_t at; // the input's variation or the result's position
    };

    StudyPlan plan_;
    Requirement requirement_;
    std::vector<VariantRow> rows_;
    std::vector<std::string> names_;
    std::vector<Column> columns_;
};

} // namespace gearcap
