// The material lines of ISO 6336-5, Table 1, and what picking one writes into the data set.
#include "materials/material_table.h"

#include <array>
#include <charconv>
#include <cmath>

#include "materials/material_class.h"
#include "materials/material_kinds.h"
#include "materials/sn_class_parameters.h"

namespace gearcap {

namespace {

using Line = std::array<std::string_view, kMaterialColumns>;

// The entries follow the same column order as the cells of kLines. The carriage returns break a
// heading into two lines.
constexpr std::array<std::string_view, kMaterialColumns> kHeader{
    "  No.",
    "Material",
    " Abbre-\rviation",
    "Type",
    "Figure",
    "Quality",
    "Hardness\r(contact)",
    "Hardness\r(bending)",
    "Allowable\r   stress\r(contact)",
    "Allowable\r   stress\r(bending)",
};

// The order of the rows carries meaning: lineMaterial, lineModulus, lineStrength, lineForm,
// lineQuality and pickMaterialLine all decide by the row number counted from 1, so a row inserted
// or moved here requires their ranges to be adapted. The padding matters as well. In columns 6 to
// 9 the lower value has to end within the first four characters, as in " 110 - 210" or "1300",
// because leadingNumber reads no further. The abbreviation column is for display; the code that is
// stored comes from lineMaterial.
constexpr std::array<Line, kMaterialLines> kLines{{
    {"1, 5", "Normalized low carbon steels", "St", "wrought", "1a,  2a", "ML MQ", " 110 - 210", " 110 - 210",
     " 300 - 400", " 119 - 164"},
    {"2, 6", "Normalized low carbon steels", "St", "wrought", "1a,  2a", "ME", " 110 - 210", " 110 - 210",
     " 417 - 569", " 189 - 228"},
    {"3, 7", "Normalized low carbon steels", "St", "cast", "1b,  2b", "ML MQ", " 140 - 210", " 140 - 210",
     " 269 - 338", " 106 - 127"},
    {"4, 8", "Normalized low carbon steels", "St", "cast", "1b,  2b", "ME", " 140 - 210", " 140 - 210",
     " 397 - 477", " 172 - 190"},
    {"9, 15", "Cast iron materials", "GTSp", "black malleable cast iron", "3a,  4a", "ML MQ", " 135 - 250",
     " 135 - 250", " 328 - 486", " 123 - 163"},
    {"10, 16", "Cast iron materials", "GTSp", "black malleable cast iron", "3a,  4a", "ME", " 175 - 250",
     " 175 - 250", " 198 - 229", " 198 - 229"},
    {"11, 17", "Cast iron materials", "GGGp,f", "nodular cast iron", "3b,  4b", "ML MQ", " 175 - 300",
     " 175 - 300", " 462 - 641", " 180 - 224"},
    {"12, 18", "Cast iron materials", "GGGp,f", "nodular cast iron", "3b,  4b", "ME", " 200 - 300",
     " 200 - 300", " 550 - 700", " 210 - 248"},
    {"13, 19", "Cast iron materials", "GG", "grey cast iron", "3c,  4c", "ML MQ", " 150 - 240", " 150 - 240",
     " 287 - 380", "  46 - 69"},
    {"14, 20", "Cast iron materials", "GG", "grey cast iron", "3c,  4c", "ME", " 175 - 275", " 175 - 275",
     " 378 - 525", "  88 - 108"},
    {"21, 27", "Through hardened wrought steels", "V", "carbon steels", "5,  6", "ML", " 135 - 210",
     " 115 - 215", " 413 - 485", " 137 - 162"},
    {"22, 28", "Through hardened wrought steels", "V", "carbon steels", "5,  6", "MQ", " 135 - 210",
     " 115 - 215", " 485 - 554", " 190 - 214"},
    {"23, 29", "Through hardened wrought steels", "V", "carbon steels", "5,  6", "ME", " 135 - 210",
     " 115 - 215", " 545 - 608", " 234 - 263"},
    {"24, 30", "Through hardened wrought steels", "V", "alloy steels", "5,  6", "ML", " 200 - 360",
     " 200 - 360", " 450 - 660", " 188 - 256"},
    {"25, 31", "Through hardened wrought steels", "V", "alloy steels", "5,  6", "MQ", " 200 - 360",
     " 200 - 360", " 635 - 845", " 272 - 340"},
    {"26, 32", "Through hardened wrought steels", "V", "alloy steels", "5,  6", "ME", " 200 - 390",
     " 200 - 390", " 702 - 1123", " 302 - 370"},
    {"33, 37", "Through hardened cast steels", "V", "carbon steels", "7,  8", "ML MQ", " 130 - 215",
     " 130 - 215", " 408 - 478", " 146 - 165"},
    {"34, 38", "Through hardened cast steels", "V", "carbon steels", "7,  8", "ME", " 130 - 215",
     " 130 - 215", " 468 - 549", " 204 - 228"},
    {"35, 39", "Through hardened cast steels", "V", "alloy steels", "7,  8", "ML MQ", " 200 - 360",
     " 200 - 360", " 553 - 757", " 234 - 292"},
    {"36, 40", "Through hardened cast steels", "V", "alloy steels", "7,  8", "ME", " 200 - 360", " 200 - 360",
     " 626 - 842", " 257 - 314"},
    {"41, 44", "Case hardened wrought steels", "Eh", "", "9, 10", "ML", " 600 - 800", " 300 - 400", "1300",
     " 312"},
    {"42,45-47", "Case hardened wrought steels", "Eh", "", "9, 10", "MQ", " 660 - 800", " 330 - 400", "1500",
     " 425 - 500"},
    {"43, 48", "Case hardened wrought steels", "Eh", "", "9, 10", "ME", " 660 - 800", " 330 - 400", "1650",
     " 525"},
    {"49, 52", "Flame or induction hardened steels", "IF", "contour hardening", "11, 12", "ML", " 485 - 615",
     " 240 - 305", " 961 - 1057", " 224 - 263"},
    {"50,53-54", "Flame or induction hardened steels", "IF", "contour hardening", "11, 12", "MQ",
     " 500 - 615", " 250 - 305", "1152 - 1214", " 359 - 375"},
    {"51, 55", "Flame or induction hardened steels", "IF", "contour hardening", "11, 12", "ME", " 500 - 615",
     " 250 - 305", "1265 - 1323", " 372 - 403"},
    {"56, 62", "Nitrided wrought steels", "NT", "nitriding steels", "13a, 14a", "ML", " 650 - 900",
     " 320 - 450", "1125", " 270"},
    {"57, 63", "Nitrided wrought steels", "NT", "nitriding steels", "13a, 14a", "MQ", " 650 - 900",
     " 320 - 450", "1250", " 420"},
    {"58, 64", "Nitrided wrought steels", "NT", "nitriding steels", "13a, 14a", "ME", " 650 - 900",
     " 320 - 450", "1450", " 468"},
    {"59, 65", "Nitrided wrought steels", "NV", "through-hardening steels", "13b, 14b", "ML", " 450 - 650",
     " 220 - 320", " 788", " 258"},
    {"60, 66", "Nitrided wrought steels", "NV", "through-hardening steels", "13b, 14b", "MQ", " 450 - 650",
     " 220 - 320", " 998", " 363"},
    {"61, 67", "Nitrided wrought steels", "NV", "through-hardening steels", "13b, 14b", "ME", " 450 - 650",
     " 220 - 320", "1217", " 432"},
    {"68, 71", "Wrought steels nitrocarburized", "NVc", "through-hardening steels", "15, 16", "ML",
     " 300 - 650", " 220 - 320", " 650", " 224"},
    {"69, 72", "Wrought steels nitrocarburized", "NVc", "through-hardening steels", "15, 16", "MQ ME",
     " 300 - 450", " 150 - 220", " 775 - 950", " 290 - 388"},
    {"70, 73", "Wrought steels nitrocarburized", "NVc", "through-hardening steels", "15, 16", "MQ ME",
     " 450 - 650", " 220 - 320", " 950", " 388"},
}};

// The integer in the first four characters of a cell (the lower end of its range).
double leadingNumber(std::string_view cell) {
    // Four characters hold the lower end only: " 702 - 1123" is cut to " 702" and gives 702. A
    // shorter cell is taken whole.
    std::string_view digits = cell.substr(0, 4);
    // std::from_chars does not skip leading blanks; without this loop "  46" would fail to parse
    // and give 0.
    while (!digits.empty() && digits.front() == ' ')
        digits.remove_prefix(1);
    // Stays 0 when the cell does not start with a number, since std::from_chars leaves the value
    // untouched on failure and its result is not checked here.
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// The class code and class text that a table row writes into the data set, in place of the row's
// own wording.
struct LineMaterial {
    std::string_view abbreviation;
    std::string_view className;
};

// The ranges are tested in rising order and the first match wins: row 22 fails every test up to 20
// and is caught by the limit 23, giving "Eh". Each limit is the last row of its group in kLines.
LineMaterial lineMaterial(int line) {
    if (line <= 4) return {"St", "Wrought normalized low carbon steels"};
    if (line <= 6) return {"GTS", "Black malleable cast iron"};
    // The table lists perlitic and ferritic nodular iron together as "GGGp,f"; both rows are
    // stored as "GGGp", so "GGGf" is reached only through the list of kinds.
    if (line <= 8) return {"GGGp", "Nodular cast iron (perlitic)"};
    if (line <= 10) return {"GG", "Grey cast iron"};
    if (line <= 20) return {"V", "Through-hardened carbon steel"};
    if (line <= 23) return {"Eh", "Case-hardened steel"};
    if (line <= 26) return {"IF", "Flame or induction hardened steel"};
    if (line <= 29) return {"NT", "Nitrided nitriding steel"};
    if (line <= 32) return {"NV", "Nitrided through-hardening steel"};
    return {"NVc", "Nitrocarburized through-hardening steel"};
}

// Young's modulus, MPa: cast steels, malleable and nodular iron, grey iron, else wrought steel.
double lineModulus(int line) {
    // Rows 3 and 4 are the cast low carbon steels, rows 17 to 20 the cast through-hardened steels.
    if (line == 3 || line == 4 || (line >= 17 && line <= 20)) return 202000;
    if (line >= 5 && line <= 8) return 173000;
    if (line == 9 || line == 10) return 118000;
    return 206000;
}

// Tensile strength, MPa, truncated: from the hardness for the irons and through-hardened steels,
// from the static bending strength of the test gear for the surface-hardened steels.
double lineStrength(const GearPair& g, int gear, int line) {
    // Row 1 with hardness 110 gives 3.402 · 110 - 6.274 = 367.946, truncated to 367, the same
    // strength that the "St" kind loads from the list. The hardness must already be that of the
    // picked row and in Brinell.
    if (line <= 10) return std::trunc(3.402 * g.hardness[gear] - 6.274);
    // Row 11 with hardness 135 gives 3.424 · 135 - 67.076 = 395.164, truncated to 395. These rows
    // hold Vickers values.
    if (line <= 20) return std::trunc(3.424 * g.hardness[gear] - 67.076);
    // Uses SigmaFlim and the gear's life factor, so the new stress and class code have to be
    // stored before the call.
    return std::trunc(staticBendingLifeFactor(g, gear) * g.SigmaFlim[gear] * g.YST[gear]);
}

std::string_view lineForm(int line) {
    // The three flame or induction hardened rows are the only ones not tied to one form, whereas
    // choosing "IF" in the list of kinds sets "wrought".
    if (line >= 24 && line <= 26) return "both";
    if ((line >= 3 && line <= 10) || (line >= 17 && line <= 20)) return "cast";
    return "wrought";
}

std::string_view lineQuality(int line) {
    // Repeats the quality column of kLines by row number, but with a comma between two grades: "ML
    // MQ" in the table becomes "ML, MQ", the form that tickQuality also builds. The two have to be
    // kept in step by hand.
    switch (line) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 9:
    case 17:
    case 19:
        return "ML, MQ";
    case 11:
    case 14:
    case 21:
    case 24:
    case 27:
    case 30:
    case 33:
        return "ML";
    case 12:
    case 15:
    case 22:
    case 25:
    case 28:
    case 31:
        return "MQ";
    case 34:
    case 35:
        return "MQ, ME";
    // Takes the rows with ME alone, such as 2, 13 and 32.
    default:
        return "ME";
    }
}

} // namespace

std::string_view materialHeader(int column) {
    // A column outside the table throws std::out_of_range.
    return kHeader.at(column);
}

std::string_view materialHeaderSubline(int column, int subline) {
    // The ranges are the numbers of the "No." column, not row numbers. Numbers 1 to 20 fill the
    // first ten rows, which is why pickMaterialLine switches from Brinell to Vickers after row 10.
    // Any subline other than 1 gives the Vickers text.
    if (column == 6 || column == 7) return subline == 1 ? "HBW 1-20" : "HV 21 - 73";
    // The two stress columns give their subscript whatever the subline.
    if (column == 8) return "Hlim";
    if (column == 9) return "Flim";
    return {};
}

std::string_view materialCell(int line, int column) {
    // Rows count from 1 and columns from 0. Row 0 becomes a huge unsigned index and throws like
    // any other row outside the table.
    return kLines.at(line - 1).at(column);
}

std::string_view materialTableCaption(int gear) {
    // Any gear number other than 1 is captioned as the wheel.
    return gear == 1 ? "Choice of material properties    (ISO 6336-5, tab.1)             PINION"
                     : "Choice of material properties    (ISO 6336-5, tab.1)             WHEEL";
}

void pickMaterialLine(GearPair& g, int gear, int line) {
    // An invalid row throws here, before the data set is touched.
    const Line& cells = kLines.at(line - 1);
    auto [abbreviation, className] = lineMaterial(line);
    // Each range enters with its lower end: row 1 gives a contact stress of 300, a bending stress
    // of 119 and a hardness of 110, the same figures as the "St" defaults in the list of kinds.
    g.SigmaHlim[gear] = leadingNumber(cells[8]);
    g.SigmaFlim[gear] = leadingNumber(cells[9]);
    g.hardness[gear] = leadingNumber(cells[6]);
    g.coreHardness[gear] = leadingNumber(cells[7]);
    g.E[gear] = lineModulus(line);
    // Stored ahead of lineStrength, which passes the gear on to staticBendingLifeFactor.
    g.materialType[gear] = abbreviation;
    g.materialName[gear] = className;
    // Keeps the list of kinds in step with the picked row; every code that lineMaterial returns
    // has an entry there, so the index is never -1.
    g.materialKind[gear] = materialKindIndex(abbreviation);
    // Must follow the hardness and SigmaFlim assignments above; moved before them it would compute
    // the strength from the previous material.
    g.Rm[gear] = lineStrength(g, gear, line);
    g.materialForm[gear] = lineForm(line);
    g.qualityGrade[gear] = lineQuality(line);
    g.hardnessUnit[gear] = line <= 10 ? "HWB" : "HV";
    g.NFlim[gear] = 3e6;
    // Of the codes a row can store, "GG", "NT", "NV" and "NVc" get 2e6 and the others 5e7.
    g.NHlim[gear] = contactLongKnee(abbreviation) ? 5e7 : 2e6;
    g.ro_steel[gear] = materialDensity(abbreviation);
    // The table has no yield limit, so the old material's value is dropped rather than carried
    // over.
    g.Re[gear] = 0;
    g.materialDesignation[gear].clear();
    // As in chooseMaterialKind, the class parameters come after the material's own values. Unlike
    // there, the lubricant, Poisson's ratio and the directly entered relative factors are not
    // reset by this function itself.
    applySnClassParameters(g, gear);
}

} // namespace gearcap
