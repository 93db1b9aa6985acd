// A study or a sizing run for Python: its rows kept as columns (numbers in one block of doubles, the
// state and the text columns as codes of their texts), so that a DataFrame is made of them without
// a Python object per cell. The numbers are taken out of each row on the study threads, as the CSV
// lines are.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/gear_pair.h"
#include "study/requirement.h"
#include "study/row_sink.h"
#include "study/sizing_plan.h"
#include "study/study_layout.h"
#include "study/variant_slice.h"

namespace gearcap::python {

// A column of texts: each row's code, and the texts in the order they came.
struct TextColumn {
    std::size_t column = 0; // by its place in the names
    std::vector<std::int32_t> codes;
    std::vector<std::string> texts;
};

struct StudyColumns {
    std::vector<std::string> names;         // every column, in the CSV's order
    std::vector<std::size_t> numericColumn; // the columns of `numbers`, by their place in `names`
    std::vector<double> numbers;            // row after row, NaN for an empty or hidden cell
    std::vector<std::int64_t> variants;     // the variant numbers, from 1
    std::vector<std::int8_t> states;        // by VariantState
    std::vector<TextColumn> textColumns;    // the message, and a sizing's rule and case
    std::vector<std::uint8_t> passes;       // with a requirement only
    std::optional<std::size_t> passesColumn;
};

class ColumnSink : public RowSink {
  public:
    explicit ColumnSink(const StudyLayout& layout);

    void format(const VariantRow& row, std::string& text) const override;
    bool take(const VariantRow& row, std::string_view text) override;

    StudyColumns columns() &&;

  private:
    const StudyLayout& layout_;
    StudyColumns columns_;
    std::vector<std::size_t> valueColumns_; // numeric columns but the variant and passes
    std::vector<std::unordered_map<std::string, std::int32_t>> codes_; // of each text column
};

// Runs the study of `plan` (part `slice` of it) on `jobs` threads (0: every thread of the machine)
// with copies of `base`; `resume` answers the Resume/New entry question of every variant. Every few
// tenths of a second `interrupted` is asked whether to stop: the rows evaluated before the first
// variant left out are then kept, and `stopped` tells so.
StudyColumns runStudy(const GearPair& base, const StudyPlan& plan, const Requirement& requirement,
                      Slice slice, int jobs, bool resume, const std::function<bool()>& interrupted,
                      bool& stopped);

// Runs the sizing of `plan` on `base` as runStudy runs a study: the rows of the Pareto front alone
// with `pareto`, every candidate not left out otherwise, the lightest first as gearcap-cli --size
// writes them. `required` holds every factor's required value.
StudyColumns runSizing(const GearPair& base, SizingPlan plan, const Requirement& required, bool pareto,
                       int jobs, bool resume, const std::function<bool()>& interrupted, bool& stopped);

} // namespace gearcap::python
