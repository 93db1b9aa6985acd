// The counts of sized pairs.
#include "study/sizing_objectives.h"

#include <algorithm>
#include <limits>

namespace gearcap {

namespace {

// Reduces a row to the three figures a sizing compares, with paretoPoint drawing on pairMass and
// smallestMargin; a row that is not valid yields nothing from them.
constexpr std::string_view kFactorColumns[] = {"SF1", "SF2", "SH1", "SH2"};

} // namespace

Requirement sizingRequirement(const Requirement& given, const GearPair& design) {
    Requirement required = withDesignMinimums(given, design);
    required.given = true;
    return required;
}

std::optional<double> smallestMargin(const VariantRow& row, const Requirement& required) {
    if (row.state != VariantState::Valid) return std::nullopt;
    double margin = std::numeric_limits<double>::infinity();
    for (int k = 0; k < 4; ++k) {
        if (!(required.minimum[k] > 0)) continue;
        const std::size_t column = studyResultIndex(kFactorColumns[k]);
        if (row.hidden[column]) return 0.0;
        // SF1 2.1 against 1.4 gives 1.5 and SH1 1.2 against 1 gives 1.2, so the margin is 1.2;
        // below 1 a requirement is missed.
        margin = std::min(margin, row.results[column] / required.minimum[k]);
    }
    return margin;
}

std::optional<double> pairMass(const VariantRow& row) {
    if (row.state != VariantState::Valid) return std::nullopt;
    static const std::size_t mass1 = studyResultIndex("mass1");
    static const std::size_t mass2 = studyResultIndex("mass2");
    return row.results[mass1] + row.results[mass2];
}

std::optional<ParetoPoint> paretoPoint(const VariantRow& row, const Requirement& required) {
    const std::optional<double> mass = pairMass(row);
    if (!mass) return std::nullopt;
    static const std::size_t aw = studyResultIndex("aw");
    // smallestMargin can be dereferenced untested: it is empty only for a state other than Valid,
    // for which pairMass has already returned nothing.
    return ParetoPoint{*mass, row.results[aw], *smallestMargin(row, required), row.index};
}

} // namespace gearcap
