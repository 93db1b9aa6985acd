// The material kinds of ISO 6336-5 and their typical values.
#include "materials/material_kinds.h"

#include <array>

#include "materials/sn_class_parameters.h"

namespace gearcap {

namespace {

// The lower ends of the ISO 6336-5 ranges of each kind (ML quality).
constexpr KindDefaults kSt{300, 119, 110, 110, 206000, 367, "wrought", "HWB", "ML, MQ"};
constexpr KindDefaults kGTS{328, 123, 135, 135, 173000, 452, "cast", "HWB", "ML, MQ"};
// Shared by the perlitic and the ferritic entry, so a change here affects both.
constexpr KindDefaults kGGG{462, 180, 175, 175, 173000, 589, "cast", "HWB", "ML, MQ"};
constexpr KindDefaults kGG{287, 46, 150, 150, 118000, 504, "cast", "HWB", "ML, MQ"};
constexpr KindDefaults kV{413, 137, 135, 135, 206000, 326, "wrought", "HV", "ML"};
// The only set whose core hardness differs from the flank hardness, matching coreHardnessEnabled,
// which asks for a core value for "Eh" alone.
constexpr KindDefaults kEh{1300, 312, 600, 250, 206000, 780, "wrought", "HV", "ML"};
constexpr KindDefaults kIF{961, 224, 485, 485, 206000, 560, "wrought", "HV", "ML"};
constexpr KindDefaults kNT{1125, 270, 650, 650, 206000, 432, "wrought", "HV", "ML"};
constexpr KindDefaults kNV{788, 258, 450, 450, 206000, 412, "wrought", "HV", "ML"};
constexpr KindDefaults kNVc{650, 224, 300, 300, 206000, 246, "wrought", "HV", "ML"};

// The position in this array is the number stored in materialKind, so inserting or reordering
// entries changes the meaning of stored indices. "Other material" has to stay at index 11 to agree
// with kOtherMaterialKind.
constexpr std::array<MaterialKind, 12> kKinds{{
    {"Wrought normalized low carbon steels - St", "St", "Wrought normalized low carbon steels", &kSt},
    {"Black malleable cast iron -GTS", "GTS", "Black malleable cast iron", &kGTS},
    {"Nodular cast iron (perlitic, bainitic) - GGGp", "GGGp", "Nodular cast iron (perlitic)", &kGGG},
    {"Nodular cast iron (ferrtic) - GGGf", "GGGf", "Nodular cast iron (ferritic)", &kGGG},
    {"Grey cast iron - GG", "GG", "Grey cast iron", &kGG},
    {"Through-hardened steel(carbon, alloy) - V", "V", "Through-hardened steel(carbon, alloy)", &kV},
    {"Case-hardened steel - Eh", "Eh", "Case-hardened steel", &kEh},
    {"Flame or induction hardened steel - IF", "IF", "Flame or induction hardened steel", &kIF},
    {"Nitrided nitriding steel - NT", "NT", "Nitrided nitriding steel", &kNT},
    {"Nitrided through-hardening steel - NV", "NV", "Nitrided through-hardening steel", &kNV},
    {"Nitrocarburized through-hardening st.- NVc", "NVc", "Nitrocarburized through-hardening steel", &kNVc},
    {"Other material", "0", "Other material", nullptr},
}};

// Overwrites whatever was entered for the gear. Hardness values and their unit have to change
// together, since the numbers only make sense in the scale of the same set.
void applyKindDefaults(GearPair& g, int gear, const KindDefaults& d) {
    g.SigmaHlim[gear] = d.SigmaHlim;
    g.SigmaFlim[gear] = d.SigmaFlim;
    g.hardness[gear] = d.hardness;
    g.coreHardness[gear] = d.coreHardness;
    g.E[gear] = d.E;
    g.Rm[gear] = d.Rm;
    g.Re[gear] = 0; // no yield limit given yet
    g.materialForm[gear] = d.form;
    g.hardnessUnit[gear] = d.hardnessUnit;
    g.qualityGrade[gear] = d.qualityGrade;
}

// What every choice of a kind resets: Poisson's ratio, remark, pitting switch, lubricant, density and
// the directly entered relative factors of the gear.
void resetMaterialDependentFactors(GearPair& g, int gear) {
    g.Ny[gear] = 0.3;
    g.materialDesignation[gear].clear();
    // The switch is turned off through setPittingAllowed rather than by writing the flag, and only
    // when it is on.
    if (g.pittingAllowed[gear]) setPittingAllowed(g, gear, false);
    // The lubricant values are not held per gear, so choosing a kind for either gear resets them
    // for the pair.
    g.nu40 = 170;
    g.nu50 = 98.53;
    g.viscosityAt50 = false;
    // Reads the class code, so chooseMaterialKind must have stored the new one before this runs.
    g.ro_steel[gear] = materialDensity(g.materialType[gear]);

    g.directZLref[gear] = g.directZVref[gear] = g.directZRref[gear] = false;
    g.directYdeltarelTst[gear] = g.directYdeltarelTref[gear] = false;
    g.directYRrelTref[gear] = g.directYXref[gear] = false;
    // These two flags have no gear index and are cleared by a choice for either gear, while their
    // values return to 1 only with the wheel's choice.
    g.directZW2ref = g.directZW2stat = false;
    g.YdeltarelTst[gear] = g.YdeltarelTref[gear] = g.YRrelTref[gear] = g.YXref[gear] = 1;
    // For the pinion the reset ends here: its direct entry flags are cleared, but the contact
    // factors keep their numbers.
    if (gear != 2) return;
    // The wheel's choice also returns the contact factors of both gears to 1.
    for (int each : {1, 2})
        g.ZLref[each] = g.ZVref[each] = g.ZRref[each] = 1;
    g.ZW2ref = g.ZW2stat = 1;
}

} // namespace

std::span<const MaterialKind> materialKinds() {
    return kKinds;
}

// The match is exact, so a code without an entry of its own, such as "GGGb", gives -1 even though
// material_class.h knows it.
int materialKindIndex(std::string_view abbreviation) {
    for (int kind = 0; kind < static_cast<int>(kKinds.size()); ++kind)
        if (kKinds[kind].abbreviation == abbreviation) return kind;
    return -1;
}

double materialDensity(std::string_view abbreviation) {
    if (abbreviation == "GTS") return 7400;
    if (abbreviation == "GG") return 7200;
    if (abbreviation == "GGGp" || abbreviation == "GGGb" || abbreviation == "GGGf") return 7150;
    // The fallback covers all steels and also "0" and unknown codes.
    return 7830;
}

void chooseMaterialKind(GearPair& g, int gear, int kind) {
    // at() throws std::out_of_range for an index outside 0..11, including the -1 of
    // materialKindIndex, before anything in the data set has changed.
    const MaterialKind& chosen = kKinds.at(kind);
    g.materialKind[gear] = kind;
    g.materialType[gear] = chosen.abbreviation;
    g.materialName[gear] = chosen.className;
    // "Other material" has no defaults, so stresses, hardness, modulus and strengths of the
    // previous kind remain as a starting point. The resets and the class parameters below still
    // apply to it.
    if (chosen.defaults) applyKindDefaults(g, gear, *chosen.defaults);
    resetMaterialDependentFactors(g, gear);
    // Comes last, when the new class code and the typical values are in place.
    applySnClassParameters(g, gear);
}

} // namespace gearcap
