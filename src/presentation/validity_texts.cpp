// The warning texts of the validity slots, built from the current values of the data set.
#include "presentation/validity_texts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/validity_slots.h"
#include "factors/applied_load_factors.h"
#include "factors/validity_quantities.h"
#include "geometry/tip_interference.h"
#include "strength/generated_root_section.h"

namespace gearcap {

namespace {

// Turns the number of a validity slot into the warning shown to the user, with the values the gear
// pair holds at the moment of the call. validityText is the dispatcher: it sends a slot to the
// helper for its group, and a group helper picks the message by slot number, its last branch
// taking what is left over. The slots on dynamic and transverse load factors also get a LoadForm,
// whose pieces fit one sentence to direct or spectrum input. Whether a slot is raised is read by
// validityTexts and left to nextValiditySlot by NextValidityMessage.
const std::string kRule(40, '_');

// An inserted number: three decimals, no leading blanks.
std::string num(double value) {
    return fixed(value, 0, 3);
}
std::string degrees(double radians) {
    // Angles are held in radians and shown in degrees, so Beta = 0.5236 gives 30.000; the callers
    // add the degree sign.
    return num(radToDeg(radians));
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
    const bool spectrum = spectrumLoading(g);
    // The pieces are set by position, in the order S, W, I, L; as all four are strings, a changed
    // member order would still compile and put them into the wrong sentences.
    return {spectrum, spectrum ? "(in spectrum inputs)" : "(window Other factors)",
            spectrum ? "(some one) " : "", spectrum ? "(i)" : "",
            spectrum ? " It is valid fore some levels." : ""};
}

const char* const kIso1Page1 = "See  ISO 6336/1 page 1.";

std::string geometryText(const GearPair& g, int slot) {
    switch (slot) {
    case 1:
        if (g.Beta == 0)
            return "Coefficient Epsilonalfa > 2.5 - formulae in ISO 6336 are not applicable.\rEpsilonalfa "
                   "= " +
                   num(g.Epsilonalfa) + "\r" + kIso1Page1 + "\r" + kRule;
        return "Coefficient Epsilonalfan >= 2.5 - formulae in ISO 6336 are not applicable.\rEpsilonalfa = " +
               num(g.Epsilonalfa) + "        Epsilonalfan = " + num(g.Epsilonalfan) + "\r" + kIso1Page1 +
               "\r" + kRule;
    case 2:
        return "Coefficient Epsilonalfa < 1 - formulae in ISO 6336 are not applicable.\rEpsilonalfa = " +
               num(g.Epsilonalfa) + "              Epsilonbeta = " + num(g.Epsilonbeta) + "\r" + kIso1Page1 +
               "\r" + kRule;
    case 3:
        // One message serves both bounds, so the printed angle tells which of them was crossed:
        // 26.000 the upper, 14.000 the lower.
        return "Normal working pressure angle Alfawn > 25°(< 15°) - Alfawn = " +
               degrees(normalWorkingPressureAngle(g)) + "°" + "\r" +
               "Results will need to be confirmed by experience." + "\r" + kIso1Page1 + "\r" + kRule;
    case 4:
        return "Helix angle at ref. cylinder Beta > 30° - Beta = " + degrees(g.Beta) + "°" + "\r" +
               "Results will need to be confirmed by experience." + "\r" + kIso1Page1 + "\r" + kRule;
    case 5:
        return "Pinion teeth are pointed - formulae in ISO 6336 are not applicable.\rsa1 = " + num(g.san[1]) +
               "\r" + kIso1Page1 + "\r" + kRule;
    case 6:
        return "Wheel teeth are pointed - formulae in ISO 6336 are not applicable.\rsa2 = " + num(g.san[2]) +
               "\r" + kIso1Page1 + "\r" + kRule;
    case 7:
        return "Insufficient pinion rim thickness - formulae in ISO 6336 are not applicable.\rsR1 <= ht1/2 "
               "(" +
               num(g.sR[1]) + " < " + num(g.ht[1] / 2) + ")" + "\r" + "See  ISO 6336/3 page 1." + "\r" +
               kRule;
    default: {
        const std::string wheelRim =
            "Insufficient wheel rim thickness - formulae in ISO 6336 are not applicable.\r";
        // An annulus is measured against the module and a wheel against half its tooth height: mn
        // = 2 prints 3.500 as the limit, ht2 = 4.5 prints 2.250.
        if (internalGearing(g))
            return wheelRim + "sR2 <= 1.75 * mn (" + num(g.sR[2]) + " < " + num(1.75 * g.mn) + ")" + "\r" +
                   "See  ISO 6336/1 page 3." + "\r" + kRule;
        return wheelRim + "sR2 <= ht2/2 (" + num(g.sR[2]) + " < " + num(g.ht[2] / 2) + ")" + "\r" +
               "See  ISO 6336/3 page 1." + "\r" + kRule;
    }
    }
}

std::string bendingFactorText(const GearPair& g, int slot) {
    if (slot == 9)
        return "Pinion root rounding radius rofP1 must be grater than 0.\rInvalid calculation of the factor "
               "YF1.\r"
               "Enter factor YF1 directly (window Other factors).\rSee  ISO 6336/3 page 14.\r" +
               kRule;
    if (slot == 10)
        return "Wheel root rounding radius rofP1 must be grater than 0.\rInvalid calculation of the factor "
               "YF2.\r"
               "Enter factor YF2 directly (window Other factors).\rSee  ISO 6336/3 page 14.\r" +
               kRule;
    // Slots 11 and 12 stand for qs of gears 1 and 2, slots 13 and 14 for tg/rog of the same gears,
    // so 12 gives 12 - 10 = 2 and 13 gives 13 - 12 = 1. The number also indexes the arrays of g,
    // which makes slots 11 to 14 the precondition of this line.
    const int gear = slot <= 12 ? slot - 10 : slot - 12;
    const std::string n = std::to_string(gear);
    if (slot <= 12)
        return "Value of qs" + n + " must lay in the range  1 <= qs" + n + " < 8.\rqs" + n + " = " +
               num(g.qs[gear]) + " - invalid calculation of the factor YS" + n + "." + "\r" +
               "Enter factor YS" + n + " directly (window Other factors)." + "\r" +
               "See  ISO 6336/3 page 24." + "\r" + kRule;
    // The quotient is never formed without a notch radius.
    const std::string quotient = g.Rog[gear] != 0 ? num(g.tg[gear] / g.Rog[gear]) : "";
    // With Rog at zero the quotient is an empty string, and the message has a gap after the equals
    // sign instead of an infinite or undefined number.
    return "Quotient   tg" + n + " / rog" + n + "   must be smaller than 4.\rtg" + n + " / rog" + n + " = " +
           quotient + " - invalid calculation of the factor YSg" + n + "." + "\r" + "Enter factor YSg" + n +
           " directly (window Other factors)." + "\r" + "See  ISO 6336/3 page 25." + "\r" + kRule;
}

// Slots 15 and 17 both quote Beta but against different limits, 45° for the stiffness and 25° for
// Ybeta, so a helix of 50° is over both and its two messages ask for different things. Slot 16
// inserts no value, and the last return is slot 17.
std::string stiffnessAndHelixText(const GearPair& g, int slot) {
    if (slot == 15)
        return "Helix angle at ref. cylinder Beta > 45° - invalid calculation of teeth stiffness.\rBeta = " +
               degrees(g.Beta) + "°" + "\r" + "Enter stiffness directly in the window Dimensions." + "\r" +
               "See  ISO 6336/1 page 72." + "\r" + kRule;
    if (slot == 16)
        return "Shifting coeff. are out of the range - invalid calculation of teeth stiffness.\r"
               "Apply x1 >= x2 and  -0.5 <= x1+x2 <= 2.0 simultaneously.\r"
               "Enter stiffness directly in the window Dimensions.\rSee  ISO 6336/1 page 73.\r" +
               kRule;
    return "Helix angle at ref. cylinder Beta > 25° - value of the factor Ybeta must be proved.\rBeta = " +
           degrees(g.Beta) + "°" + "\r" + "See  ISO 6336/3 page 26." + "\r" + kRule;
}

std::string velocityText(const GearPair& g) {
    return "Value (v * z1)/100*sqrt(u * u/(1+u * u)) = " + num(velocityTerm(g, g.n1));
}

// Slots 20 and 27: the velocity of method B is small, that of method C big.
std::string velocityLimitText(const GearPair& g, int slot, const LoadForm& f) {
    // Slot 20 sends the user from method B to C and slot 27 from C to B; the printed bounds
    // differ, 3 and 10, so a term such as 5 breaks neither of them.
    if (slot == 20) {
        const std::string smallVelocity =
            f.spectrum
                ? std::string("Pitch line velocity for calculation of Kv(i) on some levels is small - ") +
                      "\r" + "calculation of Kv by ISO-B is invalid."
                : "Pitch line velocity for calculation of Kv is small - calculation of Kv by ISO-B is "
                  "invalid." +
                      std::string("\r") + velocityText(g) + " is smaller than 3.";
        return smallVelocity + "\r" + "Enter factor Kv directly " + f.S + ", or use method ISO-C." + "\r" +
               "See  ISO 6336/1 page 27." + "\r" + kRule;
    }
    const std::string bigVelocity =
        f.spectrum
            ? std::string("Pitch line velocity for calculation of Kv(i) on some level is big -") + "\r" +
                  "calculation of Kv by ISO-C is invalid."
            : "Pitch line velocity for calculation of Kv is big - calculation of Kv by ISO-C is invalid." +
                  std::string("\r") + velocityText(g) + " is greater than 10.";
    return bigVelocity + "\r" + "Enter factor Kv directly " + f.S + ", or use method ISO-B" + "." + "\r" +
           "See ISO 6336/1 page 38." + "\r" + kRule;
}

// Slots 21 to 26: the speed against the resonance speed, and the small load.
std::string resonanceText(int slot, const LoadForm& f) {
    // The piece W carries its own trailing blank: with a spectrum the line reads "Pinion speed
    // (some one) is one half", without one "Pinion speed is one half", with single blanks in both.
    const std::string pinionSpeed = "Pinion speed " + f.W;
    const std::string pages = " See ISO 6336/1 page 27-38.";
    switch (slot) {
    case 21:
        return pinionSpeed + "is one half of the resonance speed -" + "\r" + "factor Kv" + f.I +
               " can be greater than calculated one." + pages + "\r" + kRule;
    case 22:
        return pinionSpeed + "is one third of the resonance speed -" + "\r" + "factor Kv" + f.I +
               " can be greater than calculated one." + pages + "\r" + kRule;
    case 23:
        return pinionSpeed + "matches the resonance speed -" + "\r" +
               "operation in this speed should be avoided." + pages + "\r" + kRule;
    case 24:
        return pinionSpeed + "is in the main resonance range -" + "\r" +
               "operation in this range should be avoided." + pages + "\r" + kRule;
    case 25:
        return "Pinion sped " + f.W + "is an integer multiple of the resonance speed -" + "\r" +
               "Kv may be bigger one. See ISO 6336/1 page 27-38" + "\r" + kRule;
    default:
        return "Additional vibrations or eventually separation of working tooth flanks\rcan occur for this "
               "small load." +
               f.L + "\r" + "See ISO 6336/1 page 26." + "\r" + kRule;
    }
}

// Slots 28 to 30: method C outside its range.
std::string methodCText(int slot, const LoadForm& f) {
    const std::string methodB = "Enter factor Kv directly " + f.S + ", or use method ISO-B";
    const std::string page38 = "See ISO 6336/1 page 38.";
    switch (slot) {
    case 28:
        return "Basic rack profile is not as specified in ISO 53 - calcul. of Kv by ISO-C is invalid.\r" +
               methodB + "\r" + page38 + "\r" + kRule;
    case 29:
        return "Helix angle at ref. cylinder Beta > 30° - calculation of Kv by ISO-C is invalid.\r" +
               methodB + "\r" + page38 + "\r" + kRule;
    default:
        return "Pinion teeth number is greater than 49 - calculation of Kv by ISO-C is invalid.\r" + methodB +
               "\r" + page38 + "\r" + kRule;
    }
}

// The caller passes the name and the applied value of KHalfa or KFalfa, so one text serves both.
// The value is printed only without a spectrum: 1.8 against a contact ratio of 1.5 gives "KHalfa =
// 1.800 > Epsilonalfa = 1.500". With a spectrum the text speaks of all levels and ignores the
// value.
std::string transverseFactorText(const GearPair& g, const std::string& factor, double value,
                                 const LoadForm& f) {
    const std::string epsilon = num(g.Epsilonalfa);
    const std::string head = f.spectrum
                                 ? "Factor " + factor + "(i) on all levels " + "\r" +
                                       "should not be greater than Epsilonalfa = " + epsilon
                                 : "Factor " + factor + " should not be greater than Epsilonalfa" + "\r" +
                                       factor + " = " + num(value) + " > Epsilonalfa = " + epsilon;
    return head + "\r" + "It is good to choose more accurate gears (smaller deviations of fp)," + "\r" +
           "or enter factor " + factor + " directly " + f.S + "." + "\r" + "See ISO 6336/1 page 65-68." +
           "\r" + kRule;
}

// Slot 18: a tip meets the mate's flank below its root form circle; two lines for each such tip.
std::string tipInterferenceText(const GearPair& g) {
    const auto name = [&g](int gear) -> std::string {
        return gear == 1 ? "pinion" : internalGearing(g) ? "annulus" : "wheel";
    };
    std::string text;
    for (int gear : {1, 2}) {
        if (!tipInterference(g, gear)) continue;
        const int mate = otherGear(gear);
        const std::string k = std::to_string(gear);
        const double limit = g.daEffective[gear];
        std::string remedy;
        // An annulus tip points inwards, so it is shortened by a larger diameter and the bound
        // turns to >=; fabs drops the sign of the diameter for this. For a pinion in an annulus
        // the other way out is the cutter of the mate, for an external pair the profile shift of
        // the mate: with gear 1 interfering the text names da1 and x2.
        if (gear == 2 && internalGearing(g))
            remedy = "enter |da2| >= " + num(std::fabs(limit)) + " (a shorter addendum).";
        else if (internalGearing(g))
            remedy = "enter da1 <= " + num(limit) + " or another Fellow cutter (z0, x0).";
        else
            remedy =
                "enter da" + k + " <= " + num(limit) + " or a larger shift x" + std::to_string(mate) + ".";
        text += "Tip interference - the " + name(gear) + " tip meets the " + name(mate) +
                " below its root form circle dNf" + std::to_string(mate) + " = " +
                num(rootFormDiameter(g, mate)) + ".\rThe flanks mesh only up to da" + k +
                "eff = " + num(limit) + ": " + remedy + "\r";
    }
    // Without an interfering tip the text stays empty, with no closing rule, so that
    // validityTextLines counts 0 lines for it.
    if (text.empty()) return text;
    return text + "Epsilonalfa = " + num(g.Epsilonalfa) +
           " counts only the part of the path of contact on which the flanks mesh.\r" + kRule;
}

// Slot 19: the annulus's root departs from the form its cutter generates.
std::string annulusRootText(const GearPair& g) {
    const std::string standIn = "YF2 rests on the basic rack equivalent to the cutter (ISO 6336-3).";
    const std::string direct = "or enter factor YF2 directly (window Other factors).";
    std::string text;
    // There is no default branch, so a compiler that checks switches over enumerations can report
    // a departure added later; without a case of its own it would leave only an empty line and the
    // rule.
    switch (annulusRootDeparture(g)) {
    case AnnulusRootDeparture::PointedCutter:
        text = "The teeth of the Fellow cutter (z0 = " + num(g.z0) + ", x0 = " + num(g.x0) +
               ") are pointed - it can not cut the annulus.\r" + standIn +
               "\rDecrease x0 or choose a cutter with more teeth, " + direct;
        break;
    case AnnulusRootDeparture::RoundingTooWide:
        text = "The tip rounding rof2* = " + num(g.RofPStar[2]) +
               " is wider than the teeth of the Fellow cutter allow (at most " +
               num(widestCutterRounding(g)) + ").\r" + standIn + "\rDecrease rof2* or x0, " + direct;
        break;
    case AnnulusRootDeparture::CriticalShiftSum:
        text = "The Fellow cutter can not cut the annulus: x0 + x2 is beyond the critical sum.\r" + standIn +
               "\rDecrease x0 or x2, " + direct;
        break;
    case AnnulusRootDeparture::NoCriticalPoint:
        text = "No point of the annulus root fillet has the 60° tangent of ISO 6336-3.\r" + standIn +
               "\rCheck the Fellow cutter (z0, x0, rof2*), " + direct;
        break;
    case AnnulusRootDeparture::LoadOffInvolute:
    case AnnulusRootDeparture::None: {
        const InvoluteDiameters involute = annulusInvoluteDiameters(g);
        text = "The load point of method B (den2 = " + num(std::fabs(g.den[2])) +
               ") lies off the involute the Fellow cutter cuts\r(diameters " +
               num(std::fabs(involute.tipSide)) + " to " + num(std::fabs(involute.rootSide)) +
               ") - the factor YF2 is doubtful.\r" +
               "Choose another cutter (z0, x0) or change the tip diameters,\r" + direct;
        break;
    }
    }
    return text + "\r" + kRule;
}

} // namespace

// Works for a slot whether or not it is raised, as no flag is looked at. The range tests must
// match the numbers the helpers expect, because an unexpected number would fall into a helper's
// last branch and give the wrong message. Slot 0, negative numbers and numbers that no test claims
// give the empty text.
std::string validityText(const GearPair& g, int slot) {
    if (slot >= 1 && slot <= 8) return geometryText(g, slot);
    if (slot >= 9 && slot <= 14) return bendingFactorText(g, slot);
    if (slot >= 15 && slot <= 17) return stiffnessAndHelixText(g, slot);
    if (slot == kSlotTipInterference) return tipInterferenceText(g);
    // The annulus text has no meaning for an external pair, so the slot is empty there before
    // annulusRootText reads any cutter data.
    if (slot == kSlotAnnulusRoot) return internalGearing(g) ? annulusRootText(g) : std::string();
    // The lambda puts off loadForm until a slot needs it; the slots above and the empty ones never
    // ask for the load input method.
    const auto form = [&g] { return loadForm(g); };
    if (slot == 20 || slot == 27) return velocityLimitText(g, slot, form());
    if (slot >= 21 && slot <= 26) return resonanceText(slot, form());
    if (slot >= 28 && slot <= 30) return methodCText(slot, form());
    if (slot == kSlotKHalfa) return transverseFactorText(g, "KHalfa", appliedKHalfa(g), form());
    if (slot == kSlotKFalfa) return transverseFactorText(g, "KFalfa", appliedKFalfa(g), form());
    return {};
}

int validityTextLines(std::string_view text) {
    // Lines are separated and not ended by "\r", hence the one more: slot 28 has three separators
    // and so four lines. The empty text needs its own answer, as the count would otherwise give 1.
    return text.empty() ? 0 : static_cast<int>(std::ranges::count(text, '\r')) + 1;
}

// Repeated calls step through the raised slots, so the result depends on the calls before;
// validityTexts keeps its own counter instead and does not disturb that walk.
std::string NextValidityMessage(GearPair& g) {
    return validityText(g, nextValiditySlot(g));
}

std::vector<std::string> validityTexts(const GearPair& g) {
    std::vector<std::string> texts;
    // Slots are numbered from 1, so both ends are included. The raised flags must be up to date
    // before the call, because they alone decide what is listed; the values inside the texts are
    // read now.
    for (int n = 1; n <= kValiditySlots; ++n)
        if (validitySlot(g, n).raised) texts.push_back(validityText(g, n));
    return texts;
}

} // namespace gearcap
