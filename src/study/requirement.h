// The minimum safety factors a variant must reach: "SF=1.4,SH=1.2" for both gears, or one gear's
// factor alone ("SF1=1.5").
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "base/gear_pair.h"
#include "study/variant_row.h"

namespace gearcap {

struct Requirement {
    // Minimum SF1, SF2, SH1, SH2; 0 for no requirement on that factor.
    std::array<double, 4> minimum{};
    // The factors the text named; the others may take the design's own (withDesignMinimums).
    std::array<bool, 4> named{};
    bool given = false;
};

// The error text says what is wrong.
std::variant<Requirement, std::string> parseRequirement(std::string_view text);

// `requirement` with the factors it does not name required as the design requires them: SFmin for
// SF1 and SF2, SHmin for SH1 and SH2.
Requirement withDesignMinimums(Requirement requirement, const GearPair& design);

// A valid variant whose required safety factors are shown and reach their minimums.
bool meetsRequirement(const VariantRow& row, const Requirement& requirement);

} // namespace gearcap
