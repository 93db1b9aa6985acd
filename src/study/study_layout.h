// The columns of a study's table: the variant number, the varied inputs, the state and first
// message, the results and, with a requirement, whether the variant passes; and the cells of one
// row in them. The table, the CSV writer on the study threads and the window all read a row so.
// A sizing's table has the candidate's module, pinion teeth, helix angle and face width ratio as its
// inputs, then its wheel teeth and what the sizing chose (x1, x2, u, the shift split), and after
// the results the mass of both bodies, the smallest safety margin, whether it passes and the
// inputs that give it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "study/requirement.h"
#include "study/sizing_space.h"
#include "study/study_plan.h"
#include "study/variant_row.h"

namespace gearcap {

class StudyLayout {
  public:
    StudyLayout(StudyPlan plan, Requirement requirement);
    // The table of a sizing; `required` holds every factor's required value.
    StudyLayout(SizingSpace sizing, Requirement required);

    const std::vector<std::string>& columnNames() const { return names_; }
    std::optional<std::size_t> columnIndex(std::string_view name) const;
    const StudyPlan& plan() const { return plan_; }
    const Requirement& requirement() const { return requirement_; }
    // The sizing whose table this is, or null for a study.
    const SizingSpace* sizing() const { return sizing_ ? &*sizing_ : nullptr; }

    // The cell as the table and the CSV file show it: reals with 17 significant digits, "----"
    // for a hidden safety factor, empty for the results of a variant that did not run through.
    std::string text(const VariantRow& row, std::size_t column) const;
    // The cell as the Variants window shows it to a person: a result with the decimals the main window
    // shows it with ("121.999999999859" is 122.000 mm), the rest as text() has it.
    std::string shownText(const VariantRow& row, std::size_t column) const;
    // The unit of the column's values ("mm", "MPa"), empty for a number without one or a text.
    std::string_view unit(std::size_t column) const;
    // The cell as a number, for sorting and plotting; nothing for an empty, hidden or text cell.
    std::optional<double> number(const VariantRow& row, std::size_t column) const;
    // The state and the message hold text; every other column numbers.
    bool numeric(std::size_t column) const;
    // A valid variant that meets the requirement.
    bool passes(const VariantRow& row) const { return meetsRequirement(row, requirement_); }

    // The CSV line of the column names and of a row, each with its line break, appended to `line`.
    void appendCsvHeader(std::string& line) const;
    void appendCsvLine(const VariantRow& row, std::string& line) const;

  private:
    enum class Kind {
        Variant,
        Input,
        State,
        Message,
        Result,
        Passes,
        Candidate, // mn, z1, Beta, bd, z2 of a sized candidate
        Choice,    // x1, x2, u
        Split,
        Mass,
        Margin,
        Inputs,
    };
    struct Column {
        Kind kind;
        std::size_t at; // the input's variation, the result's position, the candidate's value
    };

    void add(std::string name, Kind kind, std::size_t at = 0);
    void addResults();
    std::string candidateText(const VariantRow& row, std::size_t at) const;
    std::optional<double> choice(const VariantRow& row, std::size_t at) const;
    void appendCell(const VariantRow& row, std::size_t column, std::string& line) const;

    // The value text of variation `variation` in variant `index`.
    const std::string& inputText(std::uint64_t index, std::size_t variation) const;

    StudyPlan plan_;
    Requirement requirement_;
    std::optional<SizingSpace> sizing_;
    std::vector<std::string> names_;
    std::vector<Column> columns_;
    // The variants from one value of each variation to its next: the product of the later counts.
    std::vector<std::uint64_t> strides_;
    // Whether every value of the variation goes into the CSV as it is (no comma, quote or line break).
    std::vector<bool> plainInputs_;
    // The most bytes of a CSV line but its message.
    std::size_t lineBytes_ = 0;
};

} // namespace gearcap
