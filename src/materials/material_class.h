// Groups of the material abbreviations of ISO 6336-5 that select the life factors, knee points,
// exponents and relative factors of the S-N courses.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

namespace gearcap {

// The material abbreviations of ISO 6336-5 that the formulas tell apart.
enum class MaterialCode { St, V, GG, GGG, GGGp, GGGb, GGGf, GTS, Eh, IF, NT, NV, NVc, Other };

// The abbreviations with their codes.
inline constexpr std::pair<std::string_view, MaterialCode> kMaterialCodes[] = {
    {"St", MaterialCode::St},     {"V", MaterialCode::V},       {"GG", MaterialCode::GG},
    {"GGG", MaterialCode::GGG},   {"GGGp", MaterialCode::GGGp}, {"GGGb", MaterialCode::GGGb},
    {"GGGf", MaterialCode::GGGf}, {"GTS", MaterialCode::GTS},   {"Eh", MaterialCode::Eh},
    {"IF", MaterialCode::IF},     {"NT", MaterialCode::NT},     {"NV", MaterialCode::NV},
    {"NVc", MaterialCode::NVc}};

// The code of `abbreviation`; Other for one that is none of them. Formulas that tell several groups
// apart take the code once instead of comparing the text with each group.
inline MaterialCode materialCode(std::string_view abbreviation) {
    for (const auto& [text, code] : kMaterialCodes)
        if (abbreviation == text) return code;
    return MaterialCode::Other;
}

// True when `code` is one of `group`.
constexpr bool codeIn(MaterialCode code, std::initializer_list<MaterialCode> group) {
    for (MaterialCode member : group)
        if (code == member) return true;
    return false;
}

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
