// Data-set symbols of per-gear and per-level fields: "#" in a field's symbol stands for the gear
// number, "(i)" after it for the level.
#pragma once

#include <string>
#include <string_view>

namespace gearcap {

// The symbol of `gear` (1 or 2) from a pattern such as "SigmaH0#" (gives "SigmaH01", "SigmaH02").
inline std::string gearSymbol(std::string_view pattern, int gear) {
    std::string symbol(pattern);
    auto hash = symbol.find('#');
    if (hash != std::string::npos) symbol.replace(hash, 1, std::to_string(gear));
    return symbol;
}

// The symbol of level `level` of a per-level field, such as "spectrumX(3)".
inline std::string levelSymbol(std::string_view field, int level) {
    return std::string(field) + "(" + std::to_string(level) + ")";
}

} // namespace gearcap
