// Safety margins of sized pairs.
#include "study/sizing_margin.h"

#include <algorithm>
#include <limits>

namespace gearcap {

namespace {

// Completes the required safety factors from the design and takes the smallest ratio of a valid
// row's factors to them; position k means the same factor here as in Requirement::minimum.
constexpr std::string_view kFactorColumns[] = {"SF1", "SF2", "SH1", "SH2"};

} // namespace

Requirement sizingRequirement(const Requirement& given, const GearPair& design) {
    Requirement required = withDesignMinimums(given, design);
    required.given = true;
    return required;
}

std::optional<double> smallestMargin(const VariantRow& row, const Requirement& required) {
    if (row.state != VariantState::Valid) return std::nullopt;
    // Stays infinite when no factor has a minimum above 0: nothing then limits the margin.
    double margin = std::numeric_limits<double>::infinity();
    for (int k = 0; k < 4; ++k) {
        if (!(required.minimum[k] > 0)) continue;
        const std::size_t column = studyResultIndex(kFactorColumns[k]);
        if (row.hidden[column]) return 0.0;
        margin = std::min(margin, row.results[column] / required.minimum[k]);
    }
    return margin;
}

} // namespace gearcap
