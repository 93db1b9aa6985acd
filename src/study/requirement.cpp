// Minimum safety factors of a study.
#include "study/requirement.h"

#include <vector>

#include "base/number_text.h"

namespace gearcap {

namespace {

// The factors (0 SF1, 1 SF2, 2 SH1, 3 SH2) a key names.
std::vector<int> factorsOf(std::string_view key) {
    if (key == "SF") return {0, 1};
    if (key == "SH") return {2, 3};
    constexpr std::string_view kSingle[] = {"SF1", "SF2", "SH1", "SH2"};
    for (int k = 0; k < 4; ++k)
        if (key == kSingle[k]) return {k};
    // An empty list marks an unknown key, which parseRequirement turns into its error text.
    return {};
}

// The result columns of SF1, SF2, SH1 and SH2, found once: every row of a study asks for them.
const std::array<std::size_t, 4>& factorColumns() {
    // The order must match the indices from factorsOf, because meetsRequirement uses one index for
    // both the minimum and the column.
    static const std::array<std::size_t, 4> kColumns{studyResultIndex("SF1"), studyResultIndex("SF2"),
                                                     studyResultIndex("SH1"), studyResultIndex("SH2")};
    return kColumns;
}

} // namespace

std::variant<Requirement, std::string> parseRequirement(std::string_view text) {
    Requirement requirement;
    requirement.given = true;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        // One trailing comma is accepted, as the rest is then empty and the loop ends; an empty
        // item before a comma is rejected as an unknown key.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const auto equals = item.find('=');
        const std::vector<int> factors = factorsOf(item.substr(0, equals));
        if (equals == std::string_view::npos || factors.empty())
            return "\"" + std::string(item) + "\" is not SF=, SH=, SF1=, SF2=, SH1= or SH2= with a number";
        const auto value = parseReal(item.substr(equals + 1));
        if (!value || *value < 0) return "\"" + std::string(item) + "\" needs a number not below 0";
        // Later items overwrite earlier ones: "SF=1.4,SF2=1.6" asks 1.4 and 1.6, while
        // "SF2=1.6,SF=1.4" asks 1.4 of both.
        for (int factor : factors) {
            requirement.minimum[factor] = *value;
            requirement.named[factor] = true;
        }
    }
    return requirement;
}

Requirement withDesignMinimums(Requirement requirement, const GearPair& design) {
    const double designMinimum[] = {design.SFmin, design.SFmin, design.SHmin, design.SHmin};
    // The test is on the named flag and not on the value, so an explicit "SH=0" stays 0 and is not
    // replaced by the design's minimum.
    for (int k = 0; k < 4; ++k)
        if (!requirement.named[k]) requirement.minimum[k] = designMinimum[k];
    return requirement;
}

bool meetsRequirement(const VariantRow& row, const Requirement& requirement) {
    if (row.state != VariantState::Valid) return false;
    for (int k = 0; k < 4; ++k) {
        // A minimum of 0 asks nothing, so the factor may even be hidden in the row.
        if (requirement.minimum[k] <= 0) continue;
        const std::size_t column = factorColumns()[static_cast<std::size_t>(k)];
        // A hidden result can not prove a demanded minimum, so the row fails. The negated >= makes
        // a NaN result fail too, which a plain < would let through.
        if (row.hidden[column] || !(row.results[column] >= requirement.minimum[k])) return false;
    }
    return true;
}

} // namespace gearcap
