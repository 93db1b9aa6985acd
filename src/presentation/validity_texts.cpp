// The warning texts of the validity slots, built from the values of the moment.
#include <string>

#include "base/number_text.h"
#include "run/validity.h"
#include "factors/validity_quantities.h"

namespace gearcap {

namespace {

const std::string kRule(40, '_');

// An inserted number: three decimals, no leading blanks.
std::string num(double value) {
    return fixed(value, 0, 3);
}
std::string degrees(double radians) {
    return num(radToDeg(radians));
}

void setText(GearPair& g, int slot, int lines, std::string text) {
    ValiditySlot& s = validitySlot(g, slot);
    s.text = std::move(text);
    s.lines = lines;
}

// The pieces that follow the load input method.
struct LoadForm {
    bool spectrum;
    std::string S; // where the factor is entered directly
    std::string W; // "(some one) " in slots 21 to 25
    std::string I; // "(i)" in slots 21 and 22
    std::string L; // the level remark of slot 26
};

LoadForm loadForm(const GearPair& g) {
    const bool spectrum = g.loadInputMethod == kSpectrumLoading;
    return {spectrum, spectrum ? "(in spectrum inputs)" : "(window Other factors)",
            spectrum ? "(some one) " : "", spectrum ? "(i)" : "",
            spectrum ? " It is valid fore some levels." : ""};
}

const char* const kIso1Page1 = "See  ISO 6336/1 page 1.";

void geometryTexts(GearPair& g) {
    const std::string epsilons = num(g.Epsilonalfa);
    if (g.Beta == 0)
        setText(g, 1, 4,
                "Coefficient Epsilonalfa > 2.5 - formulae in ISO 6336 are not applicable.\rEpsilonalfa = " +
                    epsilons + "\r" + kIso1Page1 + "\r" + kRule);
    else
        setText(g, 1, 4,
                "Coefficient Epsilonalfan >= 2.5 - formulae in ISO 6336 are not applicable.\rEpsilonalfa = " +
                    epsilons + "        Epsilonalfan = " + num(g.Epsilonalfan) + "\r" + kIso1Page1 + "\r" +
                    kRule);
    setText(
        g, 2, 4,
        "Coefficient Epsilonalfa < 1 - formulae in ISO 6336 are not applicable.\rEpsilonalfa = " + epsilons +
            "              Epsilonbeta = " + num(g.Epsilonbeta) + "\r" + kIso1Page1 + "\r" + kRule);
    setText(g, 3, 4,
            "Normal working pressure angle Alfawn > 25°(< 15°) - Alfawn = " +
                degrees(normalWorkingPressureAngle(g)) + "°" + "\r" +
                "Results will need to be confirmed by experience." + "\r" + kIso1Page1 + "\r" + kRule);
    setText(g, 4, 4,
            "Helix angle at ref. cylinder Beta > 30° - Beta = " + degrees(g.Beta) + "°" + "\r" +
                "Results will need to be confirmed by experience." + "\r" + kIso1Page1 + "\r" + kRule);
    setText(g, 5, 4,
            "Pinion teeth are pointed - formulae in ISO 6336 are not applicable.\rsa1 = " + num(g.san[1]) +
                "\r" + kIso1Page1 + "\r" + kRule);
    setText(g, 6, 4,
            "Wheel teeth are pointed - formulae in ISO 6336 are not applicable.\rsa2 = " + num(g.san[2]) +
                "\r" + kIso1Page1 + "\r" + kRule);
    setText(g, 7, 4,
            "Insufficient pinion rim thickness - formulae in ISO 6336 are not applicable.\rsR1 <= ht1/2 (" +
                num(g.sR[1]) + " < " + num(g.ht[1] / 2) + ")" + "\r" + "See  ISO 6336/3 page 1." + "\r" +
                kRule);
    const std::string wheelRim =
        "Insufficient wheel rim thickness - formulae in ISO 6336 are not applicable.\r";
    if (internalGearing(g))
        setText(g, 8, 4,
                wheelRim + "sR2 <= 1.75 * mn (" + num(g.sR[2]) + " < " + num(1.75 * g.mn) + ")" + "\r" +
                    "See  ISO 6336/1 page 3." + "\r" + kRule);
    else
        setText(g, 8, 4,
                wheelRim + "sR2 <= ht2/2 (" + num(g.sR[2]) + " < " + num(g.ht[2] / 2) + ")" + "\r" +
                    "See  ISO 6336/3 page 1." + "\r" + kRule);
}

void bendingFactorTexts(GearPair& g) {
    setText(
        g, 9, 5,
        "Pinion root rounding radius rofP1 must be grater than 0.\rInvalid calculation of the factor YF1.\r"
        "Enter factor YF1 directly (window Other factors).\rSee  ISO 6336/3 page 14.\r" +
            kRule);
    setText(
        g, 10, 5,
        "Wheel root rounding radius rofP1 must be grater than 0.\rInvalid calculation of the factor YF2.\r"
        "Enter factor YF2 directly (window Other factors).\rSee  ISO 6336/3 page 14.\r" +
            kRule);
    for (int gear : {1, 2}) {
        const std::string n = std::to_string(gear);
        setText(g, 10 + gear, 5,
                "Value of qs" + n + " must lay in the range  1 <= qs" + n + " < 8.\rqs" + n + " = " +
                    num(g.qs[gear]) + " - invalid calculation of the factor YS" + n + "." + "\r" +
                    "Enter factor YS" + n + " directly (window Other factors)." + "\r" +
                    "See  ISO 6336/3 page 24." + "\r" + kRule);
        // The quotient is never formed without a notch radius.
        const std::string quotient = g.Rog[gear] != 0 ? num(g.tg[gear] / g.Rog[gear]) : "";
        setText(g, 12 + gear, 5,
                "Quotient   tg" + n + " / rog" + n + "   must be smaller than 4.\rtg" + n + " / rog" + n +
                    " = " + quotient + " - invalid calculation of the factor YSg" + n + "." + "\r" +
                    "Enter factor YSg" + n + " directly (window Other factors)." + "\r" +
                    "See  ISO 6336/3 page 25." + "\r" + kRule);
    }
}

void stiffnessAndHelixTexts(GearPair& g) {
    setText(g, 15, 5,
            "Helix angle at ref. cylinder Beta > 45° - invalid calculation of teeth stiffness.\rBeta = " +
                degrees(g.Beta) + "°" + "\r" + "Enter stiffness directly in the window Dimensions." + "\r" +
                "See  ISO 6336/1 page 72." + "\r" + kRule);
    setText(g, 16, 5,
            "Shifting coeff. are out of the range - invalid calculation of teeth stiffness.\r"
            "Apply x1 >= x2 and  -0.5 <= x1+x2 <= 2.0 simultaneously.\r"
            "Enter stiffness directly in the window Dimensions.\rSee  ISO 6336/1 page 73.\r" +
                kRule);
    setText(g, 17, 4,
            "Helix angle at ref. cylinder Beta > 25° - value of the factor Ybeta must be proved.\rBeta = " +
                degrees(g.Beta) + "°" + "\r" + "See  ISO 6336/3 page 26." + "\r" + kRule);
}

void dynamicFactorTexts(GearPair& g, const LoadForm& f) {
    const std::string vzu = num(velocityTerm(g, g.n1));
    const std::string velocity = "Value (v * z1)/100*sqrt(u * u/(1+u * u)) = " + vzu;
    const std::string smallVelocity =
        f.spectrum
            ? std::string("Pitch line velocity for calculation of Kv(i) on some levels is small - ") + "\r" +
                  "calculation of Kv by ISO-B is invalid."
            : "Pitch line velocity for calculation of Kv is small - calculation of Kv by ISO-B is invalid." +
                  std::string("\r") + velocity + " is smaller than 3.";
    setText(g, 20, 5,
            smallVelocity + "\r" + "Enter factor Kv directly " + f.S + ", or use method ISO-C." + "\r" +
                "See  ISO 6336/1 page 27." + "\r" + kRule);
    const std::string pinionSpeed = "Pinion speed " + f.W;
    const std::string pages = " See ISO 6336/1 page 27-38.";
    setText(g, 21, 3,
            pinionSpeed + "is one half of the resonance speed -" + "\r" + "factor Kv" + f.I +
                " can be greater than calculated one." + pages + "\r" + kRule);
    setText(g, 22, 3,
            pinionSpeed + "is one third of the resonance speed -" + "\r" + "factor Kv" + f.I +
                " can be greater than calculated one." + pages + "\r" + kRule);
    setText(g, 23, 3,
            pinionSpeed + "matches the resonance speed -" + "\r" +
                "operation in this speed should be avoided." + pages + "\r" + kRule);
    setText(g, 24, 3,
            pinionSpeed + "is in the main resonance range -" + "\r" +
                "operation in this range should be avoided." + pages + "\r" + kRule);
    setText(g, 25, 3,
            "Pinion sped " + f.W + "is an integer multiple of the resonance speed -" + "\r" +
                "Kv may be bigger one. See ISO 6336/1 page 27-38" + "\r" + kRule);
    setText(g, 26, 4,
            "Additional vibrations or eventually separation of working tooth flanks\rcan occur for this "
            "small load." +
                f.L + "\r" + "See ISO 6336/1 page 26." + "\r" + kRule);
    const std::string bigVelocity =
        f.spectrum
            ? std::string("Pitch line velocity for calculation of Kv(i) on some level is big -") + "\r" +
                  "calculation of Kv by ISO-C is invalid."
            : "Pitch line velocity for calculation of Kv is big - calculation of Kv by ISO-C is invalid." +
                  std::string("\r") + velocity + " is greater than 10.";
    const std::string methodB = "Enter factor Kv directly " + f.S + ", or use method ISO-B";
    const std::string page38 = "See ISO 6336/1 page 38.";
    setText(g, 27, 5, bigVelocity + "\r" + methodB + "." + "\r" + page38 + "\r" + kRule);
    setText(g, 28, 4,
            "Basic rack profile is not as specified in ISO 53 - calcul. of Kv by ISO-C is invalid.\r" +
                methodB + "\r" + page38 + "\r" + kRule);
    setText(g, 29, 4,
            "Helix angle at ref. cylinder Beta > 30° - calculation of Kv by ISO-C is invalid.\r" + methodB +
                "\r" + page38 + "\r" + kRule);
    setText(g, 30, 4,
            "Pinion teeth number is greater than 49 - calculation of Kv by ISO-C is invalid.\r" + methodB +
                "\r" + page38 + "\r" + kRule);
}

void transverseFactorText(GearPair& g, int slot, const std::string& factor, double value, const LoadForm& f) {
    const std::string epsilon = num(g.Epsilonalfa);
    const std::string head = f.spectrum
                                 ? "Factor " + factor + "(i) on all levels " + "\r" +
                                       "should not be greater than Epsilonalfa = " + epsilon
                                 : "Factor " + factor + " should not be greater than Epsilonalfa" + "\r" +
                                       factor + " = " + num(value) + " > Epsilonalfa = " + epsilon;
    setText(g, slot, 6,
            head + "\r" + "It is good to choose more accurate gears (smaller deviations of fp)," + "\r" +
                "or enter factor " + factor + " directly " + f.S + "." + "\r" + "See ISO 6336/1 page 65-68." +
                "\r" + kRule);
}

} // namespace

void BuildValidityTexts(GearPair& g) {
    const LoadForm form = loadForm(g);
    geometryTexts(g);
    bendingFactorTexts(g);
    stiffnessAndHelixTexts(g);
    dynamicFactorTexts(g, form);
    transverseFactorText(g, kSlotKHalfa, "KHalfa", g.KHalfa, form);
    transverseFactorText(g, kSlotKFalfa, "KFalfa", g.KFalfa, form);
}

} // namespace gearcap
