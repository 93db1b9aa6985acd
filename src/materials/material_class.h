// Groups of the material abbreviations of ISO 6336-5 that select the life factors, knee points,
// exponents and relative factors of the S-N courses.
#pragma once

#include <initializer_list>
#include <string_view>

namespace gearcap {

// True when `abbreviation` is one of `group`.
inline bool materialIn(std::string_view abbreviation, std::initializer_list<std::string_view> group) {
    for (std::string_view member : group)
        if (abbreviation == member) return true;
    return false;
}

// Normalized, through-hardened and malleable or nodular materials: static bending life factor 2.5,
// static point at 10^4 cycles.
inline bool bendingClassA(std::string_view m) {
    return materialIn(m, {"St", "V", "GGGp", "GGGb", "GTS"});
}
// Case-hardened and flame or induction hardened steels.
inline bool bendingClassB(std::string_view m) {
    return materialIn(m, {"Eh", "IF"});
}
// Grey and ferritic nodular cast iron, nitrided steels.
inline bool bendingClassC(std::string_view m) {
    return materialIn(m, {"GG", "GGGf", "NT", "NV"});
}

// Surface-hardened steels (case, flame or induction hardened, nitrided, nitrocarburized).
inline bool surfaceHardened(std::string_view m) {
    return materialIn(m, {"Eh", "IF", "NT", "NV", "NVc"});
}

// The kinds whose hardness is held in Brinell.
inline bool brinellMaterial(std::string_view m) {
    return materialIn(m, {"St", "GG", "GGGp", "GGGb", "GTS", "GGGf"});
}

// The kinds for which the yield limit Re is needed (relative notch sensitivity, ISO 6336-3).
inline bool needsYieldLimit(std::string_view m) {
    return materialIn(m, {"St", "V", "GGGp", "GGGb", "GTS"});
}

// The kinds with a finite-life contact course to 5·10^7 cycles and a static contact life factor 1.6.
inline bool contactLongKnee(std::string_view m) {
    return materialIn(m, {"St", "V", "GGGp", "GGGb", "GTS", "Eh", "IF"});
}

} // namespace gearcap
