// The material kinds of the material dialog's list (ISO 6336-5) with the typical values each kind
// loads, and what choosing a kind does to the data set.
#pragma once

#include <span>
#include <string_view>

#include "base/gear_pair.h"

namespace gearcap {

constexpr int kOtherMaterialKind = 11;

// Typical values of a kind: stresses and modulus in MPa, hardness in the kind's scale.
struct KindDefaults {
    double SigmaHlim;
    double SigmaFlim;
    double hardness;
    double coreHardness;
    double E;
    double Rm;
    std::string_view form;
    std::string_view hardnessUnit;
    std::string_view qualityGrade;
};

struct MaterialKind {
    std::string_view item;         // the text of the list
    std::string_view abbreviation; // the material class code of the S-N courses
    std::string_view className;
    const KindDefaults* defaults; // null for "Other material", which keeps its values
};

// The twelve kinds, indexed by materialKind (0..11).
std::span<const MaterialKind> materialKinds();

// The kind index of a material class code ("St" 0 ... "0" 11); -1 for an unknown code.
int materialKindIndex(std::string_view abbreviation);

// Density of a kind's material, kg/m³.
double materialDensity(std::string_view abbreviation);

// Choosing kind `kind` in the list of gear `gear`: code and class text, the kind's typical values,
// the values every choice resets, then the S-N class parameters.
void chooseMaterialKind(GearPair& g, int gear, int kind);

} // namespace gearcap
