// The results report in its approximate and full forms.
#include "files/results_report.h"

#include <cmath>
#include <vector>

#include "base/number_text.h"
#include "factors/applied_load_factors.h"
#include "files/report_header.h"
#include "files/text_bytes.h"
#include "presentation/result_columns.h"
#include "presentation/validity_texts.h"

namespace gearcap {

namespace {

// The column at which the second value of a line begins (when the first value keeps its width).
constexpr std::size_t kSecondColumn = 30;
// The count includes the piece after the last break, which is dropped, so a message gives at most
// five lines of text.
constexpr int kMaxMessagePieces = 6;

std::string S(std::string_view text) {
    return std::string(text);
}

// A line of two labelled values; the second label starts at the second column.
std::string pairLine(std::string_view label1, double value1, std::string_view label2, double value2,
                     int width, int decimals) {
    // The subtraction is unsigned, so label and width together must stay within 30 characters. The
    // label " YdeltarelT1= " has 14 and its value 5, which leaves 11 spaces. The gap counts the
    // nominal width, so a value whose text runs longer moves the second label right by the excess.
    const std::size_t gap = kSecondColumn - label1.size() - static_cast<std::size_t>(width);
    return S(label1) + fixed(value1, width, decimals) + std::string(gap, ' ') + S(label2) +
           fixed(value2, width, decimals);
}

// Five characters hold a factor below 10 with its three decimals, such as 1.250; 12.500 needs six.
std::string factorLine(std::string_view label1, double value1, std::string_view label2, double value2) {
    return pairLine(label1, value1, label2, value2, 5, 3);
}

// Six characters hold a stress up to 9999.9 with its one decimal.
std::string stressLine(std::string_view label1, double value1, std::string_view label2, double value2) {
    return pairLine(label1, value1, label2, value2, 6, 1);
}

// loadAsForce selects both the nominal load and the equivalent loads, so one report shows either
// forces or torques and never a mixture. The Ka values have no unit and print in both cases.
void addApproximateForm(TextLines& out, const GearPair& g, std::string_view fileName,
                        const ReportStamp& stamp) {
    // Any method other than ApproximateHaibach gets the Miner title, so this form relies on
    // resultsReportBytes having tested approximateMethod first.
    out.add(S(g.spectrumMethod == SpectrumMethod::ApproximateHaibach ? kApproximateHaibachTitle
                                                                     : kApproximateMinerTitle));
    out.add(std::string(84, '-'));
    out.blank();
    addReportStamp(out, fileName, stamp);
    out.blank();
    out.add(g.loadAsForce ? "Nominal force Ftjm= " + fixed(g.Ftjm, 6, 1) + "[N]"
                          : "Nominal torque Tjm= " + fixed(g.Tjm, 6, 1) + "[N·m]");
    out.blank();
    out.add("     Approximate equivalent loads  ");
    out.add(std::string(38, '-'));
    out.blank();
    // The unit stands between the first value and the gap, so pairLine does not fit here. With
    // six-character values the second label begins after 10 + 6 + 4 + 11 = 31 characters for a
    // force and after 9 + 6 + 6 + 11 = 32 for a torque.
    const std::string gap(11, ' ');
    if (g.loadAsForce) {
        out.add(" FtF1ekv= " + fixed(g.FtFe[1], 6, 1) + " [N]" + gap + "FtF2ekv= " + fixed(g.FtFe[2], 6, 1) +
                "[N]");
        out.add(" FtH1ekv= " + fixed(g.FtHe[1], 6, 1) + " [N]" + gap + "FtH2ekv= " + fixed(g.FtHe[2], 6, 1) +
                "[N]");
    } else {
        out.add(" TF1ekv= " + fixed(g.TFe[1], 6, 1) + " [N·m]" + gap + "TF2ekv= " + fixed(g.TFe[2], 6, 1) +
                "[N·m]");
        out.add(" TH1ekv= " + fixed(g.THe[1], 6, 1) + " [N·m]" + gap + "TH2ekv= " + fixed(g.THe[2], 6, 1) +
                "[N·m]");
    }
    out.blank();
    out.blank();
    out.add("          Approximate values of factors Ka  ");
    out.add(std::string(50, '-'));
    out.blank();
    // A width of 1 is less than three decimals need, so no padding is asked for and the place of
    // the second label follows the length of the number.
    out.add(" KaF1ekv= " + fixed(g.KaFekv[1], 1, 3) + " [-]" + gap + "KaF2ekv= " + fixed(g.KaFekv[2], 1, 3) +
            "[-]");
    out.add(" KaH1ekv= " + fixed(g.KaHekv[1], 1, 3) + " [-]" + gap + "KaH2ekv= " + fixed(g.KaHekv[2], 1, 3) +
            "[-]");
    out.blank();
}

// A calculated life: load cycles, or hours at the pinion speed (the wheel's from its own cycles).
std::string lifeText(const GearPair& g, double cycles, int gear) {
    if (g.lifeInCycles) return formatCycles(cycles);
    // Dividing by 60 turns the cycles per minute of n1 into cycles per hour: 6,000,000 cycles at
    // n1 = 1000 give 100 hours. A speed of zero gives 0 hours instead of a division by zero.
    const double pinionHours = g.n1 != 0 ? cycles / 60 / g.n1 : 0;
    // The wheel turns slower than the pinion by the ratio of the teeth, so the same number of
    // cycles lasts it longer: with 20 and 60 teeth, 100 pinion hours become 300. The absolute
    // value keeps the hours positive when z[2] is negative, and without pinion teeth the pinion
    // hours are printed unconverted.
    const bool wheel = gear == 2 && g.z[1] != 0;
    return fixed(wheel ? std::abs(g.z[2]) * pinionHours / g.z[1] : pinionHours, 1, 1);
}

// Both blocks of addServiceLife print these same fields, as the required factors in one and as the
// calculated ones in the other.
void addServiceLifeFactors(TextLines& out, const GearPair& g) {
    out.add(factorLine(" SF1= ", g.SFreq[1], "SH1= ", g.SHreq[1]));
    out.add(factorLine(" SF2= ", g.SFreq[2], "SH2= ", g.SHreq[2]));
}

void addServiceLife(TextLines& out, const GearPair& g) {
    const std::string unit = g.lifeInCycles ? "cycles" : "hours";
    const std::string gap(19, ' ');
    // The title follows lifeForGivenSF alone, while each block below tests its own flag. With both
    // flags set, both blocks print under the service life title.
    out.add(g.lifeForGivenSF ? " Calculation of service life for given safety factor"
                             : " Calculation of safety factor for given service life");
    if (g.lifeForGivenSF) {
        out.add("          Required safety factor");
        addServiceLifeFactors(out, g);
        out.blank();
        out.add(" Calculated service life in " + unit + " for given safety factor");
        out.add(" LF1= " + lifeText(g, g.LF[1], 1) + gap + "LH1= " + lifeText(g, g.LH[1], 1));
        out.add(" LF2= " + lifeText(g, g.LF[2], 2) + gap + "LH2= " + lifeText(g, g.LH[2], 2));
        out.blank();
    }
    if (g.sfForGivenLife) {
        // The required life is printed as it is held, from NL in cycles or from NLh in hours; only
        // the calculated lives go through the conversion in lifeText.
        out.add("          Required service life in " + unit);
        if (g.lifeInCycles)
            out.add(" NL1= " + formatCycles(g.NL[1]) + gap + "NL2= " + formatCycles(g.NL[2]));
        else
            out.add(" NL1h= " + fixed(g.NLh[1], 1, 1) + gap + "NL2h= " + fixed(g.NLh[2], 1, 1));
        out.blank();
        out.add(" Calculated safety factor for given service life");
        addServiceLifeFactors(out, g);
        out.blank();
    }
    out.add(" Next results are for equivalent values which");
    out.add(" came from the input spectrum of service life calculation.");
}

// The stress lines of one kind ('F' bending, 'H' contact); a spectrum or an equivalent load labels
// the first three "ekv".
void addStresses(TextLines& out, const GearPair& g, char kind, const PerGear<double>& sigma,
                 const PerGear<double>& permissible, const PerGear<double>& safety,
                 const PerGear<double>& reference, const PerGear<double>& statical,
                 const PerGear<double>& maximum) {
    // The suffix goes only to the stress, the permissible stress and the safety factor; the later
    // lines carry "ref", "stat" or "max" under every loading.
    const std::string ekv = oneLevelLoading(g) ? "" : "ekv";
    const std::string k(1, kind);
    // The gear number stands between name and suffix: the lead " ", the name "SigmaHP", gear 1 and
    // "ref" give " SigmaHP1ref= ". The lead is a space for the first value of a line and empty for
    // the second, which pairLine places.
    auto label = [&](std::string_view lead, std::string_view name, int gear, std::string_view suffix) {
        return S(lead) + S(name) + std::to_string(gear) + S(suffix) + "= ";
    };
    out.add(stressLine(label(" ", "Sigma" + k, 1, ekv), sigma[1], label("", "Sigma" + k, 2, ekv), sigma[2]));
    out.add(stressLine(label(" ", "Sigma" + k + "P", 1, ekv), permissible[1],
                       label("", "Sigma" + k + "P", 2, ekv), permissible[2]));
    out.add(factorLine(label(" ", "S" + k, 1, ekv), safety[1], label("", "S" + k, 2, ekv), safety[2]));
    // Any letter other than 'F' counts as contact here, while the labels print the letter as
    // given.
    const StressKind stressKind = kind == 'F' ? StressKind::Bending : StressKind::Contact;
    // The required safety is asked for by kind and not by gear, so one value stands for both
    // gears.
    out.add(" S" + k + "min= " + fixed(requiredSafety(g, stressKind), 5, 3));
    out.add(stressLine(label(" ", "Sigma" + k + "P", 1, "ref"), reference[1],
                       label("", "Sigma" + k + "P", 2, "ref"), reference[2]));
    out.add(stressLine(label(" ", "Sigma" + k + "P", 1, "stat"), statical[1],
                       label("", "Sigma" + k + "P", 2, "stat"), statical[2]));
    out.add(stressLine(label(" ", "Sigma" + k, 1, "max"), maximum[1], label("", "Sigma" + k, 2, "max"),
                       maximum[2]));
}

void addSectionHead(TextLines& out, std::string_view title) {
    out.add(S(title));
    out.add(std::string(50, '-'));
    out.add("          Stress in MPa and safety factors");
}

void addOtherFactorsHead(TextLines& out) {
    out.blank();
    out.blank();
    out.add("             Other factors");
}

void addBending(TextLines& out, const GearPair& g) {
    addSectionHead(out, "                     BENDING  ");
    // The letter and the six arrays must belong to the same kind. addStresses takes the labels and
    // the required safety from the letter and the numbers from the arrays, and has no means to
    // notice a mismatch.
    addStresses(out, g, 'F', g.SigmaF, g.SigmaFP, g.SF, g.SigmaFPref, g.SigmaFPstat, g.SigmaFmax);
    addOtherFactorsHead(out);
    // Kv comes from appliedKv here and in the contact section, so both sections show the same
    // value. The KFalfa and KFbeta below are likewise asked from functions, while KF is read
    // directly from the data set.
    out.add(factorLine(" KF= ", g.KF, "Kv= ", appliedKv(g)));
    out.add(factorLine(" KFalfa= ", appliedKFalfa(g), "KFbeta= ", appliedKFbeta(g)));
    out.add(factorLine(" YDT= ", g.YDT, "Ybeta= ", g.Ybeta));
    out.add(factorLine(" YF1= ", g.YF[1], "YF2= ", g.YF[2]));
    out.add(factorLine(" YS1= ", g.YS[1], "YS2= ", g.YS[2]));
    out.add(factorLine(" YSg1= ", g.YSg[1], "YSg2= ", g.YSg[2]));
    out.add(factorLine(" YB1= ", g.YB[1], "YB2= ", g.YB[2]));
    out.add(" fepsilon= " + fixed(g.fepsilon, 5, 3));
    out.add(factorLine(" YN1= ", g.YN[1], "YN2= ", g.YN[2]));
    out.add(factorLine(" YdeltarelT1= ", g.YdeltarelT[1], "YdeltarelT2= ", g.YdeltarelT[2]));
    out.add(factorLine(" YRrelT1= ", g.YRrelT[1], "YRrelT2= ", g.YRrelT[2]));
    out.add(factorLine(" YX1= ", g.YX[1], "YX2= ", g.YX[2]));
    out.blank();
}

void addContact(TextLines& out, const GearPair& g) {
    addSectionHead(out, "                     CONTACT");
    addStresses(out, g, 'H', g.SigmaH, g.SigmaHP, g.SH, g.SigmaHPref, g.SigmaHPstat, g.SigmaHmax);
    addOtherFactorsHead(out);
    out.add(factorLine(" KH= ", g.KH, "Kv= ", appliedKv(g)));
    out.add(factorLine(" KHalfa= ", appliedKHalfa(g), "KHbeta= ", appliedKHbeta(g)));
    out.add(" KA= " + fixed(g.KA, 5, 3));
    out.add(factorLine(" Zepsilon= ", g.Zepsilon, "Zbeta= ", g.Zbeta));
    // The two values differ in their decimals, which pairLine cannot do, so the gap is written
    // out: 5 characters of label, 5 of value and 20 spaces reach the second column at 30.
    out.add(" ZE= " + fixed(g.ZE, 5, 1) + std::string(20, ' ') + "ZH= " + fixed(g.ZH, 5, 3));
    out.add(factorLine(" ZB= ", g.ZB, "ZD= ", g.ZD));
    out.add(" fZCa= " + fixed(g.fZCa, 5, 3));
    out.add(factorLine(" ZN1= ", g.ZN[1], "ZN2= ", g.ZN[2]));
    out.add(factorLine(" ZW1= ", g.ZW[1], "ZW2= ", g.ZW[2]));
    out.add(factorLine(" ZL1= ", g.ZL[1], "ZL2= ", g.ZL[2]));
    out.add(factorLine(" ZR1= ", g.ZR[1], "ZR2= ", g.ZR[2]));
    out.add(factorLine(" ZV1= ", g.ZV[1], "ZV2= ", g.ZV[2]));
    out.blank();
    out.blank();
}

void addValidity(TextLines& out, const GearPair& g) {
    out.add("    Validity restrictions for the calculation by ISO 6336");
    out.add(std::string(61, '-'));
    out.blank();
    // This return also keeps a negative count from the cast to std::size_t below, which would turn
    // -1 into a huge loop limit.
    if (g.validityWarnings <= 0) {
        out.add("   Gears are error-free at the input according ISO 6336");
        return;
    }
    // The first validityWarnings raised texts; a missing one prints as an empty message.
    const std::vector<std::string> texts = validityTexts(g);
    // The count decides how many messages print, not the number of texts: with a count of 3 and
    // two texts, the third message is just a blank line and a rule, and texts beyond the count are
    // left out.
    for (std::size_t k = 0; k < static_cast<std::size_t>(g.validityWarnings); ++k)
        for (std::string& line : validityMessageLines(k < texts.size() ? texts[k] : std::string()))
            out.add(std::move(line));
}

void addFullForm(TextLines& out, const GearPair& g, std::string_view fileName, const ReportStamp& stamp) {
    out.add(" Results of the gears load capacity calculation by ISO 6336");
    out.add(std::string(60, '-'));
    out.blank();
    addReportStamp(out, fileName, stamp);
    out.blank();
    // The service life goes ahead of the stresses because its closing lines speak of the results
    // that follow.
    if (g.serviceLifeOn) addServiceLife(out, g);
    out.blank();
    addBending(out, g);
    addContact(out, g);
    addValidity(out, g);
}

} // namespace

// The message is cut at its carriage returns, and whatever follows the last cut is dropped:
// "a\rb\rc" gives "a", "b", a blank line and the rule. A message without a carriage return
// therefore gives only the blank line and the rule.
std::vector<std::string> validityMessageLines(std::string_view message) {
    std::vector<std::string> lines;
    while (static_cast<int>(lines.size()) < kMaxMessagePieces - 1) {
        const std::size_t lineBreak = message.find('\r');
        if (lineBreak == std::string_view::npos) break;
        lines.emplace_back(message.substr(0, lineBreak));
        message.remove_prefix(lineBreak + 1);
    }
    lines.emplace_back();
    lines.emplace_back(40, '_');
    return lines;
}

// Both forms collect their lines in the same TextLines, and bytes() turns them into the file's
// contents at the end. Nothing is written to disk here; saveData hands the bytes on with the rest
// of the set.
std::string resultsReportBytes(const GearPair& g, std::string_view fileName, const ReportStamp& stamp) {
    TextLines out;
    if (approximateMethod(g))
        addApproximateForm(out, g, fileName, stamp);
    else
        addFullForm(out, g, fileName, stamp);
    return out.bytes();
}

} // namespace gearcap
