// The input report, sections A to K.
#include "files/input_report.h"

#include <array>
#include <cmath>

#include "base/angles.h"
#include "base/number_text.h"
#include "files/report_header.h"
#include "files/text_bytes.h"

namespace gearcap {

namespace {

// Index of the last entry of kMaterialKindNames. kindName uses it as the upper bound of a valid
// kind and addMaterials uses it to recognise a material without a quality grade, so a name added
// to the table has to move this number too.
constexpr int kOtherMaterial = 11;

// The position in this table is the material kind number stored in the gear pair, so the order
// must not change: kind 0 is the normalized steel and kind 6 is "Case-hardened steel". New kinds
// also need the array size and kOtherMaterial adjusted.
constexpr std::array<std::string_view, 12> kMaterialKindNames = {
    "Wrought normalized low carbon steels",
    "Black malleable cast iron",
    "Nodular cast iron (perlitic)",
    "Nodular cast iron (ferritic)",
    "Grey cast iron",
    "Through-hardened steel(carbon, alloy)",
    "Case-hardened steel",
    "Flame or induction hardened steel",
    "Nitrided nitriding steel",
    "Nitrided through-hardening steel",
    "Nitrocarburized through-hardening steel",
    "Other material",
};

// The report's lines; a heading stands over its rule of minus signs.
class InputLines : public TextLines {
  public:
    // The rule is passed in by the caller and is not derived from the title, so a changed title
    // does not change the length of its rule. The two lines must be added in this order.
    void heading(std::string title, std::string rule) {
        add(std::move(title));
        add(std::move(rule));
    }
};

std::string F(double value, int width, int decimals) {
    return fixed(value, width, decimals);
}
// Makes an owning string out of a literal or a view. Most lines start from one because two
// literals, or a literal and the result of a ?: between literals, cannot be joined with +.
std::string S(std::string_view text) {
    return std::string(text);
}

// A kind outside 0 to 11 gives an empty name instead of reading past the table; the range is
// checked before the cast, since a negative kind would turn into a huge index. The caller still
// prints its line, with nothing in that gear's place.
std::string kindName(int kind) {
    return kind >= 0 && kind <= kOtherMaterial ? S(kMaterialKindNames[static_cast<std::size_t>(kind)]) : "";
}

// A ratio of the spectrum's axis Y; 0 without a reference load.
double ratio(double numerator, double denominator) {
    return denominator != 0 ? numerator / denominator : 0;
}

// Hours of `cycles` at `speed` rev/min; 0 without a speed.
double hours(double cycles, double speed) {
    // One load cycle is taken as one revolution, and 60 turns minutes into hours: 1,200,000 cycles
    // at 1000 rev/min are 1,200,000 / 60,000 = 20 hours.
    return speed != 0 ? cycles / (60 * speed) : 0;
}

// Title, stamp and method lines. The gearing type and the Kv method are given only for the precise
// method; the approximate spectrum methods put their own title between those two places.
void addHeader(InputLines& out, const GearPair& g, std::string_view fileName, const ReportStamp& stamp) {
    out.add(" Input data for the gears load capacity calculation by ISO 6336");
    out.add("----------------------------------------------------------------");
    out.blank();
    addReportStamp(out, fileName, stamp);
    out.blank();
    if (preciseMethod(g)) out.add(S("Gearing - ") + (internalGearing(g) ? "Internal" : "External"));
    if (g.spectrumMethod == SpectrumMethod::ApproximateHaibach) out.add(S(kApproximateHaibachTitle));
    if (g.spectrumMethod == SpectrumMethod::ApproximateMiner) out.add(S(kApproximateMinerTitle));
    if (preciseMethod(g))
        out.add(kvByMethodC(g) ? "Calculation method of factor Kv - ISO 6336 - C "
                               : "Calculation method of factor Kv - ISO 6336 - B ");
    out.blank();
}

// Prints the tooth data as pairs. Throughout the report index 1 of a per-gear value is the pinion
// and index 2 the wheel. The spaces inside the literals set the columns by hand, so a changed
// width or label shifts the wheel's half of that line.
void addGeometry(InputLines& out, const GearPair& g) {
    out.heading(" Geometry", "-----------");
    out.add(" z1= " + F(g.z[1], 4, 1) + "             z2= " + F(g.z[2], 4, 1));
    out.add(" x1= " + F(g.x[1], 6, 4) + "           x2= " + F(g.x[2], 6, 4));
    out.add(" da1= " + F(g.da[1], 7, 3) + "[mm]     da2= " + F(g.da[2], 7, 3) + "[mm]");
    out.add(" mn= " + F(g.mn, 6, 3) + "[mm]       a = " + F(g.aw, 7, 3) + "[mm]");
    // The angles are held in radians and converted only for printing: 0.349066 appears as 20.000
    // degrees. The gear pair keeps its radians.
    out.add(" Alfan= " + F(radToDeg(g.Alfan), 6, 3) + "[°]     Beta= " + F(radToDeg(g.Beta), 6, 3) + "[°]");
    out.blank();
    out.add("    Basic rack tooth profile");
    out.add(" haP1*= " + F(g.haPStar[1], 6, 4) + "         haP2*= " + F(g.haPStar[2], 6, 4));
    out.add(" caP1*= " + F(g.caPStar[1], 6, 4) + "         caP2*= " + F(g.caPStar[2], 6, 4));
    out.add(" RofP1*= " + F(g.RofPStar[1], 6, 4) + "       RofP2*= " + F(g.RofPStar[2], 6, 4));
    out.blank();
    out.add("    Tip and root relief");
    out.add(" ca1= " + F(g.ca[1], 6, 1) + "[µm]       ca2= " + F(g.ca[2], 6, 1) + "[µm]");
    out.add(" cf1= " + F(g.cf[1], 6, 1) + "[µm]       cf2= " + F(g.cf[2], 6, 1) + "[µm]");
    out.blank();
    out.add("    Span measurement, measured teeth");
    out.add(" Wk1= " + F(g.Wk[1], 6, 3) + "[mm]       Wk2= " + F(g.Wk[2], 6, 3) + "[mm]");
    out.add(" zW1= " + F(g.zW[1], 3, 0) + "              zW2= " + F(g.zW[2], 3, 0));
    out.blank();
    // doubleHelical is a number and not a flag, and the smaller values mean yes: 0.5 prints "Yes"
    // and 1 prints "No".
    out.add(S(" Double helical gear -") + (g.doubleHelical < 0.6 ? " Yes" : " No"));
    out.blank();
}

// Builds both hardness rows of the materials section: letter 'V' for g.hardness, 'J' for
// g.coreHardness. The label is put together from the letter, the unit and the gear number, so
// letter 'V' with unit "HWB" on the pinion gives " VHB1= ". Each gear's unit is looked up
// separately, which lets one row show HB for the pinion and HV for the wheel. A unit other than
// "HWB" is labelled as V.
std::string hardnessLine(const GearPair& g, const PerGear<double>& values, char letter) {
    auto label = [&](int gear, std::string_view lead) {
        return S(lead) + letter + "H" + (g.hardnessUnit[gear] == "HWB" ? "B" : "V") + std::to_string(gear) +
               "= ";
    };
    return label(1, " ") + F(values[1], 3, 0) + label(2, "                   ") + F(values[2], 3, 0);
}

// Only the exact lower-case text "wrought" gives "Wrought"; an empty or unknown form is reported
// as "Cast".
std::string formName(const std::string& form) {
    return form == "wrought" ? "Wrought" : "Cast";
}

// The one section that takes the gear pair without const, because it clears quality grades in it.
// That is why inputReportLines and inputReportBytes need a changeable gear pair as well.
void addMaterials(InputLines& out, GearPair& g) {
    out.heading(" Materials of the pinion and the wheel", "---------------------------------------");
    out.add(" " + g.materialDesignation[1] + "                      " + g.materialDesignation[2]);
    out.add(" " + kindName(g.materialKind[1]) + "         " + kindName(g.materialKind[2]));
    if (g.pittingAllowed[1]) out.add(" Certain degree of pinion pitting is permissible");
    if (g.pittingAllowed[2]) out.add(" Certain degree of wheel pitting is permissible");
    // The kind "Other material" has no quality grade, so a grade still held for it is erased. This
    // has to happen before the next line prints the grades. It changes the caller's gear pair and
    // not a copy, so the grade stays empty after the report is made.
    for (int gear : {1, 2})
        if (g.materialKind[gear] == kOtherMaterial) g.qualityGrade[gear].clear();
    out.add(" " + formName(g.materialForm[1]) + " " + g.qualityGrade[1] + "                  " +
            formName(g.materialForm[2]) + " " + g.qualityGrade[2]);
    out.add(" SigmaHlim1 = " + F(g.SigmaHlim[1], 6, 1) + "[MPa]    SigmaHlim2 = " + F(g.SigmaHlim[2], 6, 1) +
            "[MPa]");
    out.add(" SigmaFlim1 = " + F(g.SigmaFlim[1], 6, 1) + "[MPa]    SigmaFlim2 = " + F(g.SigmaFlim[2], 6, 1) +
            "[MPa]");
    out.add(hardnessLine(g, g.hardness, 'V'));
    out.add(hardnessLine(g, g.coreHardness, 'J'));
    out.add(" Rm1= " + F(g.Rm[1], 6, 1) + "[MPa]            Rm2= " + F(g.Rm[2], 6, 1) + "[MPa]");
    // A yield value of exactly 0 counts as not given and is shown as dashes. The pinion's dashes
    // take six characters, the width used for its number, so that the wheel's half keeps its
    // column; the wheel's need no padding because only the unit follows.
    out.add(" Re1= " + (g.Re[1] == 0 ? S(" ---- ") : F(g.Re[1], 6, 1)) +
            "[MPa]            Re2= " + (g.Re[2] == 0 ? S(" ----") : F(g.Re[2], 6, 1)) + "[MPa]");
    out.add(" RzH1= " + F(g.RzH[1], 4, 1) + "                  RzH2= " + F(g.RzH[2], 4, 1));
    out.add(" RzF1= " + F(g.RzF[1], 4, 1) + "                  RzF2= " + F(g.RzF[2], 4, 1));
    out.add(" E1= " + scientific(g.E[1], 1) + "[MPa]             E2= " + scientific(g.E[2], 1) + "[MPa]");
    out.add(" Ny1= " + F(g.Ny[1], 5, 3) + "                  Ny2= " + F(g.Ny[2], 5, 3));
    out.add(" ro_steel1= " + F(g.ro_steel[1], 5, 1) + "       ro_steel2= " + F(g.ro_steel[2], 5, 1));
    out.add(" NHlim1= " + scientific(g.NHlim[1], 1) + "                NHlim2= " + scientific(g.NHlim[2], 1));
    out.add(" NFlim1= " + scientific(g.NFlim[1], 1) + "                NFlim2= " + scientific(g.NFlim[2], 1));
    out.add(" qH1= " + F(g.qH[1], 5, 3) + "                 qH2= " + F(g.qH[2], 5, 3));
    out.add(" qF1= " + F(g.qF[1], 5, 3) + "                  qF2= " + F(g.qF[2], 5, 3));
    out.add(S(" Used hypothesis - ") + (haibach(g) ? "Haibach" : "Miner "));
    // The exponents qF_ and qH_ are shown only under Haibach's hypothesis. Under Miner's the row
    // keeps its labels with dashes, whatever numbers the gear pair still holds.
    auto exponent = [&](double q, std::string_view missing) { return haibach(g) ? F(q, 5, 3) : S(missing); };
    out.add(" qF_1= " + exponent(g.qF_[1], "----  ") + "                qF_2= " + exponent(g.qF_[2], "----"));
    out.add(" qH_1= " + exponent(g.qH_[1], "----  ") + "                qH_2= " + exponent(g.qH_[2], "----"));
    out.blank();
}

// A line of a pinion value and a wheel value, the wheel part left out for the internal wheel.
std::string dimensionLine(const GearPair& g, std::string_view name, const PerGear<double>& values) {
    // The gear number is appended to the name, so "bs" gives the labels " bs1= " and "bs2= ".
    // Names are passed without a number for this reason.
    std::string line = " " + S(name) + "1= " + F(values[1], 4, 1);
    if (!internalGearing(g)) line += "             " + S(name) + "2= " + F(values[2], 4, 1);
    return line;
}

// The face widths and sR are printed for both gears in either gearing, while bs, sd and dh go
// through dimensionLine and lose the wheel's half when the gearing is internal.
void addDimensions(InputLines& out, const GearPair& g) {
    out.heading(" Dimensions of the pinion and the wheel -[mm]",
                "---------------------------------------------");
    out.add(" b1= " + F(g.faceWidth[1], 4, 1) + "              b2= " + F(g.faceWidth[2], 4, 1));
    out.add(dimensionLine(g, "bs", g.bs));
    out.add(" sR1= " + F(g.sR[1], 4, 1) + "             sR2= " + F(g.sR[2], 4, 1));
    out.add(dimensionLine(g, "sd", g.sd));
    out.add(dimensionLine(g, "dh", g.dh));
    // Here db is the label of wheelOffset, a single value for the pair, which is why it has no
    // gear number.
    out.add(" db= " + F(g.wheelOffset, 4, 1));
    out.add(S(" Direct input of c´     - ") + (g.directC ? "Yes" : "No"));
    // The stiffness, like the moments of inertia below, is printed only when it was entered
    // directly. Otherwise the "No" line stands alone, so that a leftover number does not look like
    // an input.
    if (g.directC) out.add(" c´= " + F(g.cPrime, 5, 2) + "[N/(mm·µm)]");
    out.add(S(" Direct input of J1,2   - ") + (g.directJ ? "Yes" : "No"));
    if (g.directJ) out.add(" J1= " + F(g.J[1], 5, 2) + "[kg·mm2]     J2= " + F(g.J[2], 5, 2) + "[kg·mm2]");
    out.add(S(" Calculation of mred    - ") + (g.isoMred ? "by ISO method" : "using J1,2"));
    out.blank();
}

// A pair of measured deviations: the pinion's label and value or blanks, then the wheel's.
void addMeasuredPair(InputLines& out, const PerGear<bool>& byGrade, const PerGear<double>& measured,
                     std::string_view pinionLabel, std::string_view pinionBlanks,
                     std::string_view wheelLabel) {
    // byGrade set for a gear means that its deviation follows from the accuracy grade and there is
    // no measured value to show. With both set the row is dropped. With only the pinion's set, its
    // blanks stand in front of the wheel's label and value; with only the wheel's set, the line
    // ends after the pinion.
    if (byGrade[1] && byGrade[2]) return;
    std::string line = byGrade[1] ? S(pinionBlanks) : S(pinionLabel) + F(measured[1], 4, 1);
    if (!byGrade[2]) line += S(wheelLabel) + F(measured[2], 4, 1);
    out.add(line);
}

void addAccuracy(InputLines& out, const GearPair& g) {
    out.heading(" Gears accuracy and deviations - ISO 1328-1  (2013)",
                "----------------------------------------------------");
    out.add(" IT1=" + F(g.IT[1], 2, 0) + "                 IT2=" + F(g.IT[2], 2, 0));
    out.blank();
    out.add("    Allowable deviations -[µm]");
    out.add(" fpT1= " + F(g.fpb[1], 4, 1) + "              fpT2= " + F(g.fpb[2], 4, 1));
    out.add(" fHbetaT1= " + F(g.fHbetaT[1], 4, 1) + "          fHbetaT2= " + F(g.fHbetaT[2], 4, 1));
    out.add(" ffalfaT1= " + F(g.ffalfaT[1], 4, 1) + "          ffalfaT2= " + F(g.ffalfaT[2], 4, 1));
    out.blank();
    // True as soon as one of the six flags is off, which is exactly when at least one of the three
    // addMeasuredPair calls below prints a row. The subtitle therefore appears together with rows
    // and not without them. A further measured deviation has to be added to this condition as well
    // as to the calls.
    const bool anyMeasured = !(g.fpTByGrade[1] && g.fpTByGrade[2] && g.fHbetaTByGrade[1] &&
                               g.fHbetaTByGrade[2] && g.ffalfaTByGrade[1] && g.ffalfaTByGrade[2]);
    if (anyMeasured) out.add("    Actual (measured) deviations -[µm]");
    addMeasuredPair(out, g.fpTByGrade, g.fpTact, " fpT1act= ", "            ", "           fpT2act= ");
    addMeasuredPair(out, g.fHbetaTByGrade, g.fHbetaTact, " fHbetaT1act= ", "               ",
                    "        fHbetaT2act= ");
    addMeasuredPair(out, g.ffalfaTByGrade, g.ffalfaTact, " ffalfaT1act= ", "          ",
                    "             ffalfaT2act= ");
    out.blank();
}

// The equivalent load leaves the switch and shares the return after it, so a value outside the
// enumerators also gets a text and no path ends without a result. The missing default lets
// compilers warn about a new enumerator that is not handled here.
std::string_view loadInputName(LoadInput method) {
    switch (method) {
    case LoadInput::OneLevel:
        return "One level loading (static)";
    case LoadInput::Spectrum:
        return "Multilevel loading (spectrum)";
    case LoadInput::EquivalentLoad:
        break;
    }
    return "Direct input of equivalent load";
}

// Built like loadInputName: Haibach falls out of the switch to the last return, which also serves
// a value outside the enumerators.
std::string_view spectrumMethodName(SpectrumMethod method) {
    switch (method) {
    case SpectrumMethod::ApproximateHaibach:
        return "Approximate calculation of an equivalent load and a factor Ka by ISO 6336/6 - fig. A.3";
    case SpectrumMethod::ApproximateMiner:
        return "Approximate calculation of an equivalent load and a factor Ka by ISO 6336/6 - equation A.2";
    case SpectrumMethod::Miner:
        return "Precise calculation of an equivalent load and stress by Miner";
    case SpectrumMethod::Haibach:
        break;
    }
    return "Precise calculation of an equivalent load and stress by Haibach";
}

// The load of a spectrum level as the report shows it: absolute, or the ratio of its kind.
std::string spectrumLoad(const GearPair& g, int level) {
    // The levels are held as loads even when the user works with ratios; the ratio is worked out
    // here for printing. With Tmax = 500, a level of 400 gives 0.800 as j / max and 1.250 as max /
    // j; with Tmin = 200 it gives 2.000 as j / min. The first flag that is set decides, and j /
    // min is what remains. A zero in the denominator prints as 0.000.
    const double y = g.spectrumY[level];
    if (g.absoluteY) return F(y, 6, 1);
    const double maximum = g.loadAsForce ? g.Ftmax : g.Tmax;
    const double minimum = g.loadAsForce ? g.Ftmin : g.Tmin;
    if (g.ratioJMax) return F(ratio(y, maximum), 1, 3);
    if (g.ratioMaxJ) return F(ratio(maximum, y), 1, 3);
    return F(ratio(y, minimum), 1, 3);
}

// Describes both axes and then lists the levels. The unit follows loadAsForce and is used for the
// reference load and, with absolute values, for the column heading; ratios are headed "[-]".
void addSpectrum(InputLines& out, const GearPair& g) {
    const std::string unit = g.loadAsForce ? "[N]" : "[N·m]";
    out.add(" Description of the axis Y of the spectrum");
    if (g.absoluteY) {
        out.add("  Input of loads - absolute values");
    } else {
        // The heading is chosen by ratioJMax and ratioMaxJ, with j / min as the remainder, while
        // the reference load below is chosen by ratioJMin. The two lines agree when exactly one of
        // the three flags is set.
        out.add(S("  Input of load -") + (g.ratioJMax   ? " ratio  j / max"
                                          : g.ratioMaxJ ? " ratio  max / j"
                                                        : " ratio  j / min"));
        if (g.loadAsForce)
            out.add(g.ratioJMin ? "  Min. force Ftmin = " + F(g.Ftmin, 6, 1) + unit
                                : "  Max. force Ftmax = " + F(g.Ftmax, 6, 1) + unit);
        else
            out.add(g.ratioJMin ? "  Min. moment Tmin = " + F(g.Tmin, 6, 1) + unit
                                : "  Max. moment Tmax = " + F(g.Tmax, 6, 1) + unit);
    }
    out.add("  Number of levels  p = " + std::to_string(g.p));
    out.blank();
    out.add(" Description of the axis X of the spectrum");
    // lifeInCycles and cumulativeX change only the wording here; the X values are listed as they
    // are stored, without summing or converting them.
    out.add(S(g.lifeInCycles ? "Cycles" : "Hours") +
            (g.cumulativeX ? " input - Cummulative values" : " input - Class values"));
    out.blank();
    out.add("  Level      Ax. y " + (g.absoluteY ? unit : S("[-]")) + "     Ax. x" +
            (g.lifeInCycles ? "[cyc]" : "[h]") + "        RPM");
    // Levels are counted from 1, so element 0 of the level arrays is not read, and p has to stay
    // within those arrays. With p = 0 only the column headings appear.
    for (int level = 1; level <= g.p; ++level) {
        const std::string x =
            g.lifeInCycles ? scientific(g.spectrumX[level], 3) : F(g.spectrumX[level], 5, 2);
        // From level 10 on there is one leading blank less, so the last digits of the level
        // numbers stay under each other.
        out.add((level < 10 ? "     " : "    ") + std::to_string(level) + "         " +
                spectrumLoad(g, level) + "         " + x + "         " + F(g.levelSpeed[level], 1, 1));
    }
    out.blank();
}

// Cycles come from NL and hours from NLh. Neither is converted into the other here, so the field
// that matches lifeInCycles must be up to date before the report is made. The callers pass the
// gaps because their neighbouring lines use different columns.
std::string requiredLife(const GearPair& g, std::string_view cyclesGap, std::string_view hoursGap) {
    if (g.lifeInCycles)
        return " NL1= " + scientific(g.NL[1], 3) + S(cyclesGap) + "NL2= " + scientific(g.NL[2], 3);
    return " NL1= " + F(g.NLh[1], 5, 1) + "[hrs]" + S(hoursGap) + "NL2= " + F(g.NLh[2], 5, 1) + "[hrs]";
}

// Prints the equivalent loads first, if they were entered, as forces or torques for each gear.
// Then comes the block of the load input method, with the speed, KA and R.
void addLoadValues(InputLines& out, const GearPair& g) {
    if (equivalentLoadInput(g)) {
        if (g.loadAsForce) {
            out.add(" FtFe1= " + F(g.FtFe[1], 1, 1) + "[N]     FtHe1= " + F(g.FtHe[1], 1, 1) + "[N]");
            out.add(" FtFe2= " + F(g.FtFe[2], 1, 1) + "[N]     FtHe2= " + F(g.FtHe[2], 1, 1) + "[N]");
        } else {
            out.add(" TFe1= " + F(g.TFe[1], 1, 1) + "[N·m]     THe1= " + F(g.THe[1], 1, 1) + "[N·m]");
            out.add(" TFe2= " + F(g.TFe[2], 1, 1) + "[N·m]     THe2= " + F(g.THe[2], 1, 1) + "[N·m]");
        }
    }
    switch (g.loadInputMethod) {
    case LoadInput::OneLevel:
        out.add(g.loadAsForce ? " Ftjm= " + F(g.Ftjm, 6, 1) + "[N]       n1= " + F(g.n1, 4, 0) + "[rev/min]"
                              : " Tjm= " + F(g.Tjm, 6, 1) + "[N·m]       n1= " + F(g.n1, 4, 0) + "[rev/min]");
        out.add(requiredLife(g, "            ", "     "));
        out.add(" R1= " + F(g.R[1], 5, 3) + "             R2= " + F(g.R[2], 5, 3));
        out.add(" KA= " + F(g.KA, 5, 3));
        break;
    case LoadInput::Spectrum:
        // For a spectrum the speed n1 is labelled as an equivalent one, since each level has its
        // own speed in the table. There is no required life line either; the lives are on the
        // table's X axis.
        out.add(" KA= " + F(g.KA, 5, 3) + "             n1ekv= " + F(g.n1, 4, 0) + "[rev/min]");
        out.add(" R1= " + F(g.R[1], 5, 3) + "            R2= " + F(g.R[2], 5, 3));
        break;
    // Direct input of the equivalent load ends up here. Its loads were already printed above, so
    // only KA, the speed, the life and R are left.
    default:
        out.add(" KA= " + F(g.KA, 5, 3) + "             n1= " + F(g.n1, 4, 0) + "[rev/min]");
        out.add(requiredLife(g, "             ", "      "));
        out.add(" R1= " + F(g.R[1], 5, 3) + "             R2= " + F(g.R[2], 5, 3));
        break;
    }
    out.blank();
}

// Section F; false when the report ends with it (the approximate method of fig. A.3).
bool addLoading(InputLines& out, const GearPair& g) {
    const bool spectrum = spectrumLoading(g);
    out.heading(" Gears loading data", "--------------------");
    out.add(" Method of load input - " + S(loadInputName(g.loadInputMethod)));
    if (spectrum) {
        out.add(" Used calculation methodics - ");
        out.add("  " + S(spectrumMethodName(g.spectrumMethod)));
    }
    if (preciseMethod(g))
        out.add(S(" calculation of safety factor - ") +
                (haibach(g) ? "determined by Haibach's hypothesis" : "determined by Miner's hypothesis"));
    out.blank();
    // The nominal load is shown only for a spectrum with an approximate method, and before the
    // spectrum itself.
    if (spectrum && approximateMethod(g)) {
        out.add(g.loadAsForce ? "Nominal force Ftjm= " + F(g.Ftjm, 6, 1) + "[N]"
                              : "Nominal torque Tjm= " + F(g.Tjm, 6, 1) + "[N·m]");
        out.blank();
    }
    if (spectrum) addSpectrum(out, g);
    // The caller also skips everything after this section on false, so for this method the load
    // values, service life, level factors, KHbeta, notches and optional factors are all missing
    // from the report. The test must stay after addSpectrum, or the spectrum table would be lost
    // too.
    if (g.spectrumMethod == SpectrumMethod::ApproximateHaibach) return false;
    addLoadValues(out, g);
    return true;
}

// A service life in cycles, or in hours at the pinion speed (the wheel's scaled to its own cycles).
std::string life(const GearPair& g, double cycles, int gear) {
    if (g.lifeInCycles) return formatCycles(cycles);
    // The wheel turns slower than the pinion by z1 / z2, so the same number of cycles lasts longer
    // on it. With n1 = 1000, z1 = 20 and z2 = -60, 1,200,000 wheel cycles are 20 hours at the
    // pinion speed, times 60 / 20 = 60.0 hours. The absolute value keeps the hours positive for a
    // negative tooth number. With z1 = 0 the pinion hours are used to avoid dividing by zero, and
    // with n1 = 0 the result is 0.
    const double pinionHours = hours(cycles, g.n1);
    return F(gear == 1 || g.z[1] == 0 ? pinionHours : std::abs(g.z[2]) * pinionHours / g.z[1], 1, 1);
}

void addSafetyFactors(InputLines& out, const GearPair& g) {
    out.add(" SF1= " + F(g.SFreq[1], 5, 3) + "                   SH1= " + F(g.SHreq[1], 5, 3));
    out.add(" SF2= " + F(g.SFreq[2], 5, 3) + "                   SH2= " + F(g.SHreq[2], 5, 3));
}

// The two blocks depend on separate flags. With both set, both are printed under the title chosen
// by lifeForGivenSF; with neither, the title stands alone.
void addServiceLife(InputLines& out, const GearPair& g) {
    const std::string unit = g.lifeInCycles ? "cycles" : "hours";
    out.add(g.lifeForGivenSF ? " Calculation of service life for given safety factor"
                             : " Calculation of safety factor for given service life ");
    if (g.lifeForGivenSF) {
        out.add("          Required safety factor");
        addSafetyFactors(out, g);
        out.blank();
        out.add(" Calculated service life in " + unit + " for given safety factor");
        out.add(" LF1= " + life(g, g.LF[1], 1) + "                   LH1= " + life(g, g.LH[1], 1));
        out.add(" LF2= " + life(g, g.LF[2], 2) + "                   LH2= " + life(g, g.LH[2], 2));
        out.blank();
    }
    if (g.sfForGivenLife) {
        out.add("          Required service life in  " + unit);
        // The required life is read from NL or NLh as it was given, whereas the calculated lives
        // above are held in cycles and converted by life().
        if (g.lifeInCycles)
            out.add(" NL1= " + formatCycles(g.NL[1]) + "                   NL2= " + formatCycles(g.NL[2]));
        else
            out.add(" NL1h= " + F(g.NLh[1], 1, 1) + "                   NL2h= " + F(g.NLh[2], 1, 1));
        out.blank();
        out.add(" Calculated safety factor for given service life");
        addSafetyFactors(out, g);
        out.blank();
    }
}

// One row per level from 1 to p, then the row "Ekv" for the equivalent load. That last row has its
// own fields and is not computed from the levels here. noLevelFactors changes only the title: the
// table is printed for entered and for calculated factors alike.
void addLevelFactors(InputLines& out, const GearPair& g) {
    out.add(S(" Factors on individual levels") +
            (g.noLevelFactors ? " - direct input" : " - determined by calculation"));
    out.add(" Level    KHbeta    KHalfa    KFalfa      Kv      KFbeta");
    for (int level = 1; level <= g.p; ++level)
        out.add((level < 10 ? "    " : "   ") + std::to_string(level) + "      " +
                F(g.KHbetaLevel[level], 1, 3) + "     " + F(g.KHalfaLevel[level], 1, 3) + "     " +
                F(g.KFalfaLevel[level], 1, 3) + "     " + F(g.KvLevel[level], 1, 3) + "     " +
                F(g.KFbetaLevel[level], 1, 3) + " ");
    out.add("  Ekv      " + F(g.KHbetaekv, 1, 3) + "     " + F(g.KHalfaekv, 1, 3) + "     " +
            F(g.KFalfaekv, 1, 3) + "     " + F(g.Kvekv, 1, 3) + "     " + F(g.KFbetaekv, 1, 3));
}

// Codes 2 and 3 share one text, and code 1 is covered by the default. addMethodC tests the same
// codes to decide which sizes to print, so a new code has to be added in both places.
std::string_view helixModificationName(int code) {
    switch (code) {
    case 2:
    case 3:
        return "central crowning";
    case 4:
        return "helix correction";
    case 5:
        return "helix correction + central crowning";
    case 6:
        return "end relief";
    default:
        return "none";
    }
}

// The variant letter selects the inputs to list: "a" the contact position, arrangement and shaft
// dimensions, "c" the single deformations, and "b" only its description.
void addMethodC(InputLines& out, const GearPair& g) {
    const std::string& variant = g.methodCVariant;
    out.add(" Calculation by Method \"C\" (ISO 6336 - 1, pgs.45-62)");
    if (variant == "a")
        out.add("   (Calculation using position of contact, arrangement and pinion modification)");
    if (variant == "b") out.add("   (Calculation for the gear pair with well designed end-relief )");
    if (variant == "c") out.add("   (calculation with an inclusion of all influences (deformations))");
    if (variant == "a") {
        out.add(" Position of a contact  (ISO 6336 - 1,Fig.12)   - " + g.contactPosition);
        out.add(" Arrangement (ISO 6336 - 1,Fig.13)   - " + g.arrangement);
        out.add(S(" Influence of a contact position (ISO 6336 - 1,Fig.12)  - ") +
                (g.contactInfluence == "compensatory" ? "compensatory" : "additive"));
        out.add("  Arrangement dimensions [mm]");
        out.add("      s1   = " + F(g.s1, 3, 1));
        out.add("      l1   = " + F(g.l1, 3, 1));
        out.add("      dsh1 = " + F(g.dsh1, 3, 1));
    }
    if (variant == "c") {
        out.add(" Bending and twisting of the pinion and shaft fsh  = " + F(g.fsh, 3, 1) + " [µm]");
        out.add(" Mesh misalignment (manufacturing deviations) fma  = " + F(g.fma, 3, 1) + " [µm]");
        out.add(" Bending and twisting of the wheel and shaft  fsh2 = " + F(g.fsh2, 3, 1) + " [µm]");
        out.add(" Case deformation                             fca  = " + F(g.fca, 3, 1) + " [µm]");
        out.add(" Bearing clearances and deflections           fbe  = " + F(g.fbe, 3, 1) + " [µm]");
    }
    // Variant "b" already states a well designed end relief, so the helix modification lines are
    // left out for it.
    if (variant == "b") return;
    const int code = g.helixModification;
    out.add(" Helix modification (ISO 6336 - 1,tab.8) - " + S(helixModificationName(code)));
    if (code != 1 && code != 4) out.add("  Size of the  modification -");
    // The codes with crowning (2, 3 and 5) have one size, cbeta. End relief, code 6, needs an
    // amount and a length. Code 4 is a pure correction and has no size line.
    if (code == 2 || code == 3 || code == 5) out.add("      cbeta = " + F(g.cbeta, 5, 3) + " [µm]");
    if (code == 6)
        out.add("      cI(II) = " + F(g.cIII, 5, 3) + " [µm]" + "     bred = " + F(g.bred, 5, 3) + " [mm]");
}

void addFaceLoad(InputLines& out, const GearPair& g) {
    // When the level factors are entered directly, KHbeta is already in the level table, so it
    // gets a heading of its own only for one level loading.
    const bool ownSection = oneLevelLoading(g) || !g.noLevelFactors;
    out.blank();
    if (ownSection) {
        out.heading(" Factor KHbeta", "---------------");
    }
    // The three sources of KHbeta are tested one after another and not as alternatives, so each
    // line depends on its own condition alone. The direct value needs both the flag that it was
    // given and the choice of direct input.
    if (g.KHbetaGiven && KHbetaDirectInput(g)) out.add(" Direct input of KHbeta= " + F(g.KHbeta, 5, 3));
    if (KHbetaFromContactPattern(g))
        out.add(" Calculation from the contact pattern length bcal= " + F(g.bcal, 4, 1) + "[mm]");
    if (KHbetaByMethodC(g)) addMethodC(out, g);
    if (!spectrumLoading(g) || !g.noLevelFactors) out.blank();
}

std::string fZCaText(double fZCa) {
    // Compared with a tolerance because a double that was read or calculated may miss 1.0 or 1.2
    // by a rounding error. A value that fits none of the descriptions is printed as a number, for
    // example 1.1 as "fZCa=1.100".
    if (std::abs(fZCa - 1.0) < 0.00001) return "gears with very good modification, fZCa=1.0";
    if (fZCa > 1.00699 && fZCa < 1.07001) return "gears with not so good modification, fZCa=1.07";
    if (std::abs(fZCa - 1.2) < 0.00001) return "gears without modification, fZCa=1.2";
    return "fZCa=" + F(fZCa, 1, 3);
}

void addNotchesAndObligatory(InputLines& out, const GearPair& g) {
    out.heading(" Dimensions of grinding notches [mm]", "-------------------------------------");
    out.add(" tg1= " + F(g.tg[1], 6, 3) + "           tg2= " + F(g.tg[2], 6, 3));
    out.add(" Rog1= " + F(g.Rog[1], 6, 3) + "          Rog2= " + F(g.Rog[2], 6, 3));
    out.blank();
    out.heading(" Other obligatory factors and inputs", "-------------------------------------");
    // viscosityAt50 selects the value and the temperature named behind it; both choices have to
    // use the same flag or the line would pair a viscosity with the wrong temperature.
    out.add(" Oil viscosity = " + F(g.viscosityAt50 ? g.nu50 : g.nu40, 5, 3) + "[mm^2/sec] for " +
            (g.viscosityAt50 ? "50" : "40") + "°C");
    out.blank();
    out.add(" Calculation refinement of Zb,Zd (fZCa) - " + fZCaText(g.fZCa));
    out.blank();
}

// A row of a directly entered pinion and wheel factor: the pinion's label and value or as many
// blanks, then the wheel's when it is direct; no row when neither is.
void addFactorPair(InputLines& out, std::string_view pinionLabel, bool pinionDirect, double pinion,
                   std::string_view wheelLabel, bool wheelDirect, double wheel) {
    if (!pinionDirect && !wheelDirect) return;
    std::string line =
        pinionDirect ? S(pinionLabel) + F(pinion, 5, 3) : std::string(pinionLabel.size() + 5, ' ');
    if (wheelDirect) line += S(wheelLabel) + F(wheel, 5, 3);
    out.add(line);
}

// For factors held per gear under one name. The longer overload is called directly where the two
// halves come from different fields, as with KFalfa and KFbeta or ZB and ZD.
void addFactorPair(InputLines& out, std::string_view pinionLabel, std::string_view wheelLabel,
                   const PerGear<bool>& direct, const PerGear<double>& values) {
    addFactorPair(out, pinionLabel, direct[1], values[1], wheelLabel, direct[2], values[2]);
}

void addOptionalFactors(InputLines& out, const GearPair& g) {
    out.heading(" Optional input data and factors", "---------------------------------");
    // With a spectrum whose level factors were entered directly, the K factors are already listed
    // for each level by addLevelFactors, so they are not repeated here.
    if (!(spectrumLoading(g) && g.noLevelFactors)) {
        addFactorPair(out, " KFalfa= ", g.directKFalfa, g.KFalfa, "          KFbeta= ", g.directKFbeta,
                      g.KFbeta);
        if (g.directKHalfa || g.KHbetaGiven)
            out.add((g.directKHalfa ? " KHalfa= " + F(g.KHalfa, 5, 3) : S("              ")) +
                    (g.KHbetaGiven ? "          KHbeta= " + F(g.KHbeta, 5, 3) : S("              ")));
        // Unlike the rows around it, this one is added even without a direct value, as a line of
        // blanks, so the block keeps its line for Kv.
        out.add(g.directKv ? " KFv= " + F(g.Kv, 5, 3) : S("           "));
    }
    addFactorPair(out, " YF1= ", "             YF2= ", g.directYF, g.YF);
    addFactorPair(out, " YS1= ", "             YS2= ", g.directYS, g.YS);
    addFactorPair(out, " YSg1= ", "            YSg2= ", g.directYSg, g.YSg);
    addFactorPair(out, " YdeltarelT1ref= ", "  YdeltarelT2ref= ", g.directYdeltarelTref, g.YdeltarelTref);
    addFactorPair(out, " YdeltarelT1st= ", "   YdeltarelT2st= ", g.directYdeltarelTst, g.YdeltarelTst);
    addFactorPair(out, " YRrelT1ref= ", "      YRrelT2ref= ", g.directYRrelTref, g.YRrelTref);
    addFactorPair(out, " YX1ref= ", "          YX2ref= ", g.directYXref, g.YXref);
    addFactorPair(out, " ZB= ", g.directZB, g.ZB, "              ZD= ", g.directZD, g.ZD);
    addFactorPair(out, " ZL1ref= ", "          ZL2ref= ", g.directZLref, g.ZLref);
    addFactorPair(out, " ZR1ref= ", "          ZR2ref= ", g.directZRref, g.ZRref);
    addFactorPair(out, " ZV1ref= ", "          ZV2ref= ", g.directZVref, g.ZVref);
    // ZW2 exists for the wheel only; the leading blanks move it towards the wheel's column.
    if (g.directZW2stat) out.add("                        ZW2stat = " + F(g.ZW2stat, 5, 3));
    if (g.directZW2ref) out.add("                        ZW2ref= " + F(g.ZW2ref, 5, 3));
}

// Puts the sections together in their fixed order. The precise method gets the full report;
// without it geometry, dimensions and accuracy are left out. addLoading then decides whether
// anything follows the load section. The service life is added only when it is switched on, and
// the level factors only for a spectrum. Every section appends to the same InputLines and reads
// the same gear pair, so the order of the calls is the order of the text.
InputLines inputReportLines(GearPair& g, std::string_view fileName, const ReportStamp& stamp) {
    InputLines out;
    const bool fullReport = preciseMethod(g);
    addHeader(out, g, fileName, stamp);
    if (fullReport) addGeometry(out, g);
    addMaterials(out, g);
    if (fullReport) {
        addDimensions(out, g);
        addAccuracy(out, g);
    }
    if (addLoading(out, g)) {
        if (g.serviceLifeOn) addServiceLife(out, g);
        if (spectrumLoading(g)) addLevelFactors(out, g);
        addFaceLoad(out, g);
        addNotchesAndObligatory(out, g);
        addOptionalFactors(out, g);
    }
    return out;
}

} // namespace

// The only entry point from outside the file. It returns the finished report as bytes and leaves
// writing them to the caller. The gear pair may come back changed: addMaterials empties the
// quality grade of a gear made of "Other material".
std::string inputReportBytes(GearPair& g, std::string_view fileName, const ReportStamp& stamp) {
    return inputReportLines(g, fileName, stamp).bytes();
}

} // namespace gearcap
