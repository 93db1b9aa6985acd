// Rows of runs.
#include "study/run_row.h"

#include <array>

#include "presentation/result_columns.h"

namespace gearcap {

namespace {

// Looks through the bending column first, then the contact column, and gives null for a symbol in
// neither. safetyColumns keeps the pointer for the rest of the program, so both columns must be
// views of fields that last as long.
const ResultField* resultField(std::string_view symbol) {
    for (auto column : {bendingColumn(), contactColumn()})
        for (const ResultField& field : column)
            if (field.symbol == symbol) return &field;
    return nullptr;
}

// A safety factor of the main window and its result column.
struct SafetyColumn {
    const ResultField* field = nullptr;
    std::size_t column = 0;
};

// SF1, SF2, SH1, SH2.
const std::array<SafetyColumn, 4>& safetyColumns() {
    // Filled on the first call and only read afterwards; the language runs this initialization
    // once even when several threads arrive together.
    static const std::array<SafetyColumn, 4> columns = [] {
        std::array<SafetyColumn, 4> found{};
        const char* symbols[] = {"SF1", "SF2", "SH1", "SH2"};
        for (std::size_t k = 0; k < found.size(); ++k)
            found[k] = {resultField(symbols[k]), studyResultIndex(symbols[k])};
        return found;
    }();
    return columns;
}

constexpr std::string_view kSchematizationOnly =
    "approximate spectrum method: only the schematization results, no stresses";

} // namespace

VariantRow runRow(std::uint64_t index, const GearPair& g, const CapturingPort& port, bool refused,
                  RunOutcome outcome) {
    VariantRow row;
    row.index = index;
    row.message = port.firstText();
    if (refused) {
        row.state = VariantState::Refused;
        return row;
    }
    // A run that ended with results still counts as stopped when calculationValid is unset, and no
    // results are copied.
    if (outcome != RunOutcome::Results || !g.calculationValid) {
        row.state = VariantState::Stopped;
        // What the port heard takes precedence; this text only fills an empty message.
        if (outcome == RunOutcome::Schematization && row.message.empty()) row.message = kSchematizationOnly;
        return row;
    }
    row.state = VariantState::Valid;
    const auto& columns = studyResultColumns();
    for (std::size_t k = 0; k < columns.size(); ++k)
        row.results[k] = columns[k].value(g);
    // One hidden factor is enough to hide Smin: with SH2 alone hidden, SF1, SF2 and SH1 stay shown
    // but Smin does not.
    bool anyHidden = false;
    for (const SafetyColumn& safety : safetyColumns()) {
        const bool hidden = safetyFactorHidden(*safety.field, g);
        row.hidden[safety.column] = hidden;
        anyHidden = anyHidden || hidden;
    }
    static const std::size_t smallest = studyResultIndex("Smin");
    row.hidden[smallest] = anyHidden;
    return row;
}

} // namespace gearcap
