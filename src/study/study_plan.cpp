// Numbering of the variants of a study.
#include "study/study_plan.h"

namespace gearcap {

// Reads a variant's index as a number with one digit per variation, each digit counting in the
// size of that variation's list and the last digit being the lowest. The decoding functions trust
// their caller: they check neither that the index is below variantCount nor that the lists hold
// values. An empty list would make them divide by zero.
std::optional<std::uint64_t> variantCount(const StudyPlan& plan) {
    std::uint64_t count = 1;
    for (const Variation& variation : plan.variations) {
        const std::uint64_t values = variation.values.size();
        // Testing before multiplying keeps the product within kMaxVariants, so it cannot overflow,
        // and the test for 0 must come first as it guards the division.
        if (values == 0 || count > kMaxVariants / values) return std::nullopt;
        count *= values;
    }
    return count;
}

std::vector<std::size_t> valuePositions(const StudyPlan& plan, std::uint64_t index) {
    std::vector<std::size_t> positions(plan.variations.size());
    fillValuePositions(plan, index, positions);
    return positions;
}

void fillValuePositions(const StudyPlan& plan, std::uint64_t index, std::vector<std::size_t>& positions) {
    // With lists of 2 and 3 values, index 4 gives 4 % 3 = 1 for the last, then 4 / 3 = 1 and 1 % 2
    // = 1 for the first.
    for (std::size_t k = plan.variations.size(); k-- > 0;) {
        const std::uint64_t values = plan.variations[k].values.size();
        positions[k] = static_cast<std::size_t>(index % values);
        index /= values;
    }
}

std::vector<std::string> variantValues(const StudyPlan& plan, std::uint64_t index) {
    const std::vector<std::size_t> positions = valuePositions(plan, index);
    std::vector<std::string> values;
    for (std::size_t k = 0; k < positions.size(); ++k)
        values.push_back(plan.variations[k].values[positions[k]]);
    return values;
}

} // namespace gearcap
