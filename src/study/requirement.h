// The minimum safety factors a variant must reach: "SF=1.4,SH=1.2" for both gears, or one gear's
// factor alone ("SF1=1.5").
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "study/variant_row.h"

namespace gearcap {

struct Requirement {
    // Minimum SF1, SF2, SH1, SH2; 0 for no requirement on that factor.
    std::array<double, 4> minimum{};
    bool given = false;
};

// The error text says what is wrong.
std::variant<Requirement, std::string> parseRequirement(std::string_view text);

// A valid variant whose required safety factors are shown and reach their minimums.
bool meetsRequirement(const VariantRow& row, const Requirement& requirement);

} // namespace gearcap
