// The quantities of the inputs, by their symbols without the gear's digit or the level.
#include "dialog_rules/field_names.h"

#include "base/shown_texts.h"

#include <array>
#include <utility>

namespace gearcap {

namespace {

using Name = std::pair<std::string_view, std::string_view>;

// A symbol of one quantity of the pair, or of a gear with its digit left out ("z" for z1 and z2).
constexpr Name kQuantities[] = {
    // Main window
    {"gearingType", "gearing, external or internal"},
    {"kvByIsoC", "method of the dynamic factor Kv, ISO 6336-1 method B or C"},
    {"haibach", "damage hypothesis, Miner or Haibach"},
    {"SFmin", "required safety factor against tooth breakage"},
    {"SHmin", "required safety factor against pitting"},
    // Gearing geometry
    {"z", "number of teeth"},
    {"mn", "normal module"},
    {"Beta", "helix angle"},
    {"Alfan", "normal pressure angle"},
    {"haP*", "addendum factor of the basic rack"},
    {"caP*", "bottom clearance factor of the basic rack"},
    {"RofP*", "root radius factor of the basic rack"},
    {"z0", "number of teeth of the pinion-type cutter"},
    {"x0", "profile shift coefficient of the pinion-type cutter"},
    {"aw", "centre distance"},
    {"x", "profile shift coefficient"},
    {"da", "tip diameter"},
    {"spr", "residual protuberance of the tool"},
    {"ca", "tip relief"},
    {"cf", "root relief"},
    {"Wk", "span measurement"},
    {"zW", "number of teeth spanned"},
    {"doubleHelical", "double helical gear"},
    // Dimensions
    {"fullPinion", "solid pinion, its web as wide as its face"},
    {"fullWheel", "solid wheel, its web as wide as its face"},
    {"isoMred", "reduced mass by ISO 6336-1"},
    {"directJ", "moments of inertia entered"},
    {"directC", "single stiffness entered"},
    {"b", "face width"},
    {"db", "axial offset of the wheel's face against the pinion's"},
    {"bs", "web width"},
    {"dh", "shaft bore diameter"},
    {"sR", "rim thickness"},
    {"sd", "hub wall thickness between bore and rim"},
    {"J", "moment of inertia"},
    {"c'", "single stiffness"},
    // Accuracy
    {"IT", "accuracy grade by ISO 1328-1"},
    {"fpTact", "measured single pitch deviation"},
    {"ffalfaTact", "measured profile form deviation"},
    {"fHbetaTact", "measured helix slope deviation"},
    // Materials
    {"materialKind", "kind of material"},
    {"materialLine", "line of the ISO 6336-5 material table"},
    {"hardnessUnit", "unit of hardness"},
    {"materialForm", "wrought or cast"},
    {"qualityGrade", "material quality grade by ISO 6336-5"},
    {"qualityML", "material quality ML"},
    {"qualityMQ", "material quality MQ"},
    {"qualityME", "material quality ME"},
    {"pittingAllowed", "some pitting permissible"},
    {"SigmaHlim", "endurance limit for contact stress"},
    {"SigmaFlim", "nominal stress number for bending"},
    {"hardness", "surface hardness"},
    {"coreHardness", "core hardness"},
    {"Rm", "tensile strength"},
    {"Re", "yield point"},
    {"RzH", "mean peak-to-valley roughness of the flank"},
    {"RzF", "mean peak-to-valley roughness of the root"},
    {"E", "modulus of elasticity"},
    {"Ny", "Poisson's ratio"},
    {"NHlim", "load cycles at the knee of the contact S-N course"},
    {"NFlim", "load cycles at the knee of the bending S-N course"},
    {"qH", "exponent of the contact S-N course"},
    {"qF", "exponent of the bending S-N course"},
    {"qH_", "exponent of the contact S-N course beyond the knee (Haibach)"},
    {"qF_", "exponent of the bending S-N course beyond the knee (Haibach)"},
    {"ro_steel", "density"},
    {"materialDesignation", "material designation"},
    // Face load factor
    {"directInputBox", "KHβ entered"},
    {"contactPatternBox", "KHβ from the contact pattern"},
    {"arrangementBox", "KHβ from the kinematic arrangement"},
    {"methodCBox", "KHβ by ISO 6336-1 method C"},
    {"KHbeta", "face load factor for the contact stress"},
    {"bcal", "length of the contact pattern"},
    {"kinematicArrangement", "kinematic arrangement of the pinion"},
    {"methodCApproach", "approach of method C"},
    {"contactPosition", "position of the contact pattern, ISO 6336-1 fig. 12"},
    {"arrangement", "arrangement of the pinion on its shaft"},
    {"helixModification", "helix modification, ISO 6336-1 table 8"},
    {"shrinkFit", "shrink fitted pinion"},
    {"s1", "distance of the pinion from the middle of its bearings"},
    {"l1", "bearing span of the pinion shaft"},
    {"dsh1", "outside diameter of the pinion shaft"},
    {"modificationSize", "size of the helix modification"},
    {"bred", "length of the end relief"},
    {"fsh", "bending and twisting of the pinion and its shaft"},
    {"fma", "mesh misalignment by manufacturing deviations"},
    {"fsh2", "bending and twisting of the wheel and its shaft"},
    {"fca", "case deformation"},
    {"fbe", "bearing clearances and deflections"},
    // Other factors and inputs
    {"tg", "depth of the grinding notch"},
    {"Rog", "radius of the grinding notch"},
    {"oilTemperature", "oil viscosity at 40 °C or at 50 °C"},
    {"nu", "kinematic viscosity of the oil"},
    {"fZCa", "factor of the quality of the tip relief"},
    {"KFalfa", "transverse load factor for the tooth root stress"},
    {"KFbeta", "face load factor for the tooth root stress"},
    {"KHalfa", "transverse load factor for the contact stress"},
    {"otherKHbeta", "face load factor for the contact stress"},
    {"Kv", "dynamic factor"},
    {"YF", "tooth form factor"},
    {"YS", "stress correction factor"},
    {"YSg", "stress correction factor with the grinding notch"},
    {"YdeltarelTref", "relative notch sensitivity factor at the knee"},
    {"YdeltarelTst", "relative notch sensitivity factor, static"},
    {"YRrelTref", "relative surface factor at the knee"},
    {"YXref", "size factor for the tooth root stress at the knee"},
    {"YMref", "mean stress factor at the knee"},
    {"YMstat", "mean stress factor, static"},
    {"ZB", "single pair tooth contact factor of the pinion"},
    {"ZD", "single pair tooth contact factor of the wheel"},
    {"ZLref", "lubricant factor at the knee"},
    {"ZRref", "roughness factor at the knee"},
    {"ZVref", "velocity factor at the knee"},
    {"ZWstat", "work hardening factor, static"},
    {"ZWref", "work hardening factor at the knee"},
    {"notchGear", "gear of the grinding notch"},
    {"rhoa0g", "tip radius of the grinding disk"},
    // Loading data
    {"loadInputMethod", "method of load input"},
    {"spectrumMethod", "calculation method of the spectrum"},
    {"loadAsForce", "loads as tangential forces or as pinion torques"},
    {"lifeInCycles", "life in load cycles or in hours"},
    {"n1", "pinion speed"},
    {"Ftjm", "nominal tangential force"},
    {"Tjm", "nominal pinion torque"},
    {"P1", "transmitted power"},
    {"NL", "required life in load cycles"},
    {"NLh", "required life in hours"},
    {"R", "stress ratio"},
    {"KA", "application factor"},
    {"FtFe", "equivalent tangential force for bending"},
    {"FtHe", "equivalent tangential force for contact"},
    {"TFe", "equivalent pinion torque for bending"},
    {"THe", "equivalent pinion torque for contact"},
    // Load spectrum
    {"p", "number of load levels"},
    {"cumulativeX", "cycles or hours summed from the first level"},
    {"axisY", "loads of the levels as values or as ratios"},
    {"Ftmax", "largest tangential force of the spectrum"},
    {"Ftmin", "smallest tangential force of the spectrum"},
    {"Tmax", "largest pinion torque of the spectrum"},
    {"Tmin", "smallest pinion torque of the spectrum"},
    {"spectrumX", "load cycles or hours"},
    {"spectrumY", "load or load ratio"},
    {"levelSpeed", "pinion speed"},
    {"KHbeta()", "face load factor for the contact stress"},
    {"KHalfa()", "transverse load factor for the contact stress"},
    {"KFalfa()", "transverse load factor for the tooth root stress"},
    {"Kv()", "dynamic factor"},
    // Service life
    {"lifeForGivenSF", "service life for the required safety factors, or the safety factors of the life"},
    {"serviceLifeHypothesis", "damage hypothesis of the service life"},
    {"n1ekv", "equivalent pinion speed of the spectrum"},
    {"SFreq", "required safety factor against tooth breakage"},
    {"SHreq", "required safety factor against pitting"},
};

// Greek letters spelled out in the data set's symbols, longest first where one holds another.
constexpr std::array<Name, 11> kGreek{{
    {"ro_steel", "ρ"},
    {"Ny", "ν"},
    {"Sigma", "σ"},
    {"Epsilon", "ε"},
    {"epsilon", "ε"},
    {"Rof", "ρf"},
    {"Alfa", "α"},
    {"alfa", "α"},
    {"Beta", "β"},
    {"beta", "β"},
    {"delta", "δ"},
}};

// Exact, case-sensitive search from the top of kQuantities. The result views a string literal of
// the table, not the argument, and so stays valid after a temporary stem is gone. An empty view
// means no entry; inputQuantity then goes on to its next way of reading the symbol.
std::string_view quantityOf(std::string_view stem) {
    for (const auto& [symbol, quantity] : kQuantities)
        if (symbol == stem) return quantity;
    return {};
}

} // namespace

// Tries three readings in a fixed order: the whole symbol, a cell of a spectrum level, and a
// gear's symbol with its digit taken out. The whole symbol must come first because some entries
// own their digit: "n1" is "pinion speed". "z1" has no entry of its own, so it reaches the last
// step, becomes "z" and gives "number of teeth of the pinion".
std::string inputQuantity(std::string_view symbol) {
    // The dialog key before the first dot plays no part in the meaning: "serviceLife.R2" goes on
    // as "R2". Only the local view is narrowed.
    if (const auto dot = symbol.find('.'); dot != std::string_view::npos) symbol.remove_prefix(dot + 1);
    // A match here returns with no gear added. "fsh2" thus keeps its own wording, which already
    // names the wheel, instead of getting the pinion's text of "fsh" with "of the wheel" behind
    // it.
    if (const auto found = quantityOf(symbol); !found.empty()) return std::string(found);
    // A cell of a spectrum level: "spectrumX(3)".
    if (const auto open = symbol.find('('); open != std::string_view::npos && symbol.back() == ')') {
        // The text between the parentheses. The last character is the closing one, so the length
        // cannot drop below zero: "spectrumX(3)" has 12 characters with "(" at index 9, which
        // leaves 12 - 9 - 2 = 1 character, "3". It is copied into the result without a check that
        // it is a number.
        const std::string_view level = symbol.substr(open + 1, symbol.size() - open - 2);
        // Cells must be handled before the gear digits are tried. The gear search would cut the 1
        // out of "Kv(1)", find "Kv()" and call level 1 the pinion.
        std::string_view stem = symbol.substr(0, open);
        // Entries ending in "()" belong to the levels and win over the plain symbol: "Kv(2)" is
        // looked up as "Kv()" and gives "dynamic factor of level 2".
        std::string_view quantity = quantityOf(std::string(stem) + "()");
        // Other cells are listed bare: "spectrumX()" is not in the table, "spectrumX" is.
        if (quantity.empty()) quantity = quantityOf(stem);
        if (quantity.empty()) return {};
        return std::string(quantity) + " of level " + std::string(level);
    }
    // A quantity of each gear: its digit left out names it.
    for (std::size_t at = symbol.size(); at-- > 1;) {
        // The index runs from the last character down to 1, so a symbol cannot lose its first
        // character, and an empty or one-letter symbol skips the loop. Only 1 and 2 stand for a
        // gear; other digits are passed over.
        if (symbol[at] != '1' && symbol[at] != '2') continue;
        // A new copy on each turn, so that exactly one digit is missing from the stem. The digit
        // may stand inside the symbol: "haP1*" becomes "haP*".
        std::string stem(symbol);
        stem.erase(at, 1);
        // A digit that leads to no entry is not final; the loop goes on to the left. The first
        // stem found decides, and the digit taken out of it names the gear.
        if (const auto found = quantityOf(stem); !found.empty())
            return std::string(found) + (symbol[at] == '1' ? " of the pinion" : " of the wheel");
    }
    // Commands such as "geometryOk" end here, since none of the three readings finds an entry.
    return {};
}

// Changes only the spelling and does not ask whether the symbol names an input. Unlike
// inputQuantity, it does not cut off a dialog key before a dot.
std::string printedSymbol(std::string_view symbol) {
    // Compared as a whole, because the entries of kGreek are replaced wherever they occur; as an
    // entry there, "nu" would also change a longer symbol holding these two letters.
    if (symbol == "nu") return "ν";
    // Digits and the other letters stay: "YdeltarelTref" becomes "YδrelTref". Capital and small
    // spellings need entries of their own, as "Alfan" and "KHalfa" show.
    return replacedEverywhere(std::string(symbol), kGreek);
}

} // namespace gearcap
