// Rules of the "Other factors and inputs" dialog. A factor entered as 0 returns to its computed value.
#include "dialog_rules/other_factors_fields.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/number_text.h"
#include "base/shown_texts.h"
#include "dialog_rules/field_helpers.h"
#include "dialog_rules/load_factor_range.h"

namespace gearcap {

namespace {

// Turns the text typed into each field of this dialog into members of the GearPair, and back into
// what the field shows. An entry runs through the accept function of its rule, which parses it,
// refuses it before anything is written, or stores the number and sets the matching direct switch.
// Small structs of static accessors tell the shared templates which members to use, and the rule
// table at the end ties each symbol to its functions. The notch fields are checked one by one on
// entry, but as pairs only when Ok is accepted. The temperature decides which viscosity member is
// read and written, so it has to be set before the viscosity.
const std::string_view kInvalid = shownText(ShownText::InvalidInput);
constexpr Format kFactorFormat{5, 3};

// Lets a caller show the reason and refuse in a single return statement.
Accept refuse(UserPort& ui, std::string_view message) {
    ui.message(message);
    return Accept::refused();
}

// Zero passes on purpose: for a factor it means "computed", for a notch "none". "-0.5" and text
// that is no number both give nullopt, so callers need one test only.
std::optional<double> nonNegative(std::string_view text) {
    const auto value = parseReal(text);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

// A factor with its direct switch (a type with static value(g) and direct(g)): blank while the
// switch is off.
template <class F> Accept acceptFactor(GearPair& g, UserPort& ui, std::string_view text) {
    // A blank entry only drops the switch and leaves the stored number as it was, whereas an
    // entered 0 overwrites it.
    if (blankText(text)) {
        F::direct(g) = false;
        return Accept::ok();
    }
    const auto value = nonNegative(text);
    if (!value) return refuse(ui, kInvalid);
    F::value(g) = *value;
    // "1.25" stores 1.25 and raises the switch; "0" stores 0 and lowers it, after which factorText
    // shows a blank field.
    F::direct(g) = *value != 0;
    return Accept::ok();
}

// Gives the stored number whatever the switch says, so it can be one that is not in force;
// factorText is the function that looks at the switch.
template <class F> double factorValue(const GearPair& g) {
    return F::value(g);
}

template <class F> std::string factorText(const GearPair& g) {
    // Width and decimals repeat kFactorFormat; change both together.
    return F::direct(g) ? fixed(F::value(g), 5, 3) : std::string();
}

// A load factor also has its values on the spectrum levels (levels(g)) and with the equivalent
// loads (equivalent(g)). KHalfa, Kv and KHbeta fix the level factors (kFixesLevelFactors); KHbeta's
// switch is KHbetaGiven and its method becomes direct input (kFaceLoadFactor).
template <class F> Accept acceptLoadFactor(GearPair& g, UserPort& ui, std::string_view text) {
    if (blankText(text)) {
        // 1 is the neutral value of a multiplying factor, so neither the factor nor its
        // equivalent-load twin changes a product while nothing is entered.
        F::value(g) = 1;
        F::equivalent(g) = 1;
        F::direct(g) = false;
        if (F::kFaceLoadFactor) g.KHbetaMethod = KHbetaSource::DirectInput;
        return Accept::ok();
    }
    const auto value = nonNegative(text);
    if (!value) return refuse(ui, kInvalid);
    const bool entered = *value != 0;
    // Zero skips the range check because it asks for the computed value. The check stands before
    // the first write, so a refused entry leaves the gear pair as it was.
    if (entered && !loadFactorAllowed(F::kKind, *value)) return refuse(ui, loadFactorRefusal(F::kKind));
    // Unlike acceptFactor, a 0 is stored here as 1. "1.3" puts 1.3 into the value, every level and
    // the equivalent; "0" puts 1 into all of them and lowers the switch.
    F::value(g) = entered ? *value : 1;
    F::direct(g) = entered;
    // Fills from the stored value and not from the parsed one, otherwise an entered 0 would reach
    // the levels as 0.
    F::levels(g).fill(F::value(g));
    F::equivalent(g) = F::value(g);
    // This function only raises the flag; entering 0 later does not lower it.
    if (entered && F::kFixesLevelFactors) g.noLevelFactors = true;
    if (entered && F::kFaceLoadFactor) g.KHbetaMethod = KHbetaSource::DirectInput;
    return Accept::ok();
}

// The mean stress factors accept 0.4546 to 1 (or 0, which clears the switch).
template <class F, const char* symbol>
Accept acceptMeanStressFactor(GearPair& g, UserPort& ui, std::string_view text) {
    if (blankText(text)) {
        F::direct(g) = false;
        return Accept::ok();
    }
    const auto value = parseReal(text);
    // Both limits are included: 0.4546 and 1 pass, 0.45 and 1.2 are refused. Zero is tested first
    // because it lies outside the range but is still a valid entry.
    if (!value || (*value != 0 && (*value < 0.4546 || *value > 1)))
        return refuse(ui, "Invalid input, the factor " + std::string(symbol) + " can be from 0.4546 to 1. ");
    F::value(g) = *value;
    F::direct(g) = *value != 0;
    return Accept::ok();
}

// Each struct names one value and its switch for the templates above. The expressions are pasted
// as text and must call the gear pair `g`. Because the parameter is `auto&`, the same accessor
// yields a writable reference for the accept functions and a const one for factorValue and
// factorText.
#define GEARCAP_DIRECT(name, valueExpr, directExpr)                                                          \
    struct name {                                                                                            \
        static auto& value(auto& g) { return valueExpr; }                                                    \
        static auto& direct(auto& g) { return directExpr; }                                                  \
    }

GEARCAP_DIRECT(YF1, g.YF[1], g.directYF[1]);
GEARCAP_DIRECT(YF2, g.YF[2], g.directYF[2]);
GEARCAP_DIRECT(YS1, g.YS[1], g.directYS[1]);
GEARCAP_DIRECT(YS2, g.YS[2], g.directYS[2]);
GEARCAP_DIRECT(YSg1, g.YSg[1], g.directYSg[1]);
GEARCAP_DIRECT(YSg2, g.YSg[2], g.directYSg[2]);
GEARCAP_DIRECT(YdeltarelT1ref, g.YdeltarelTref[1], g.directYdeltarelTref[1]);
GEARCAP_DIRECT(YdeltarelT2ref, g.YdeltarelTref[2], g.directYdeltarelTref[2]);
GEARCAP_DIRECT(YdeltarelT1st, g.YdeltarelTst[1], g.directYdeltarelTst[1]);
GEARCAP_DIRECT(YdeltarelT2st, g.YdeltarelTst[2], g.directYdeltarelTst[2]);
GEARCAP_DIRECT(YRrelT1ref, g.YRrelTref[1], g.directYRrelTref[1]);
GEARCAP_DIRECT(YRrelT2ref, g.YRrelTref[2], g.directYRrelTref[2]);
GEARCAP_DIRECT(YX1ref, g.YXref[1], g.directYXref[1]);
GEARCAP_DIRECT(YX2ref, g.YXref[2], g.directYXref[2]);
GEARCAP_DIRECT(ZB, g.ZB, g.directZB);
GEARCAP_DIRECT(ZD, g.ZD, g.directZD);
GEARCAP_DIRECT(ZL1ref, g.ZLref[1], g.directZLref[1]);
GEARCAP_DIRECT(ZL2ref, g.ZLref[2], g.directZLref[2]);
GEARCAP_DIRECT(ZR1ref, g.ZRref[1], g.directZRref[1]);
GEARCAP_DIRECT(ZR2ref, g.ZRref[2], g.directZRref[2]);
GEARCAP_DIRECT(ZV1ref, g.ZVref[1], g.directZVref[1]);
GEARCAP_DIRECT(ZV2ref, g.ZVref[2], g.directZVref[2]);
GEARCAP_DIRECT(ZW2stat, g.ZW2stat, g.directZW2stat);
GEARCAP_DIRECT(ZW2ref, g.ZW2ref, g.directZW2ref);
GEARCAP_DIRECT(YM1ref, g.YMref[1], g.directYMref[1]);
GEARCAP_DIRECT(YM2ref, g.YMref[2], g.directYMref[2]);
GEARCAP_DIRECT(YM1stat, g.YMstat[1], g.directYMstat[1]);
GEARCAP_DIRECT(YM2stat, g.YMstat[2], g.directYMstat[2]);
#undef GEARCAP_DIRECT

// The struct name is also pasted behind LoadFactorKind::, so it must be spelled exactly like an
// enumerator. That kind selects both the range check on entry and the range text of the field.
#define GEARCAP_LOAD(name, valueExpr, directExpr, levelsExpr, equivalentExpr, fixes, face)                   \
    struct name {                                                                                            \
        static constexpr LoadFactorKind kKind = LoadFactorKind::name;                                        \
        static auto& value(auto& g) { return valueExpr; }                                                    \
        static auto& direct(auto& g) { return directExpr; }                                                  \
        static auto& levels(auto& g) { return levelsExpr; }                                                  \
        static auto& equivalent(auto& g) { return equivalentExpr; }                                          \
        static constexpr bool kFixesLevelFactors = fixes;                                                    \
        static constexpr bool kFaceLoadFactor = face;                                                        \
    }

// The last two arguments are kFixesLevelFactors and kFaceLoadFactor; swapping them still compiles,
// since both are bool.
GEARCAP_LOAD(KFalfa, g.KFalfa, g.directKFalfa, g.KFalfaLevel, g.KFalfaekv, false, false);
GEARCAP_LOAD(KFbeta, g.KFbeta, g.directKFbeta, g.KFbetaLevel, g.KFbetaekv, false, false);
GEARCAP_LOAD(KHalfa, g.KHalfa, g.directKHalfa, g.KHalfaLevel, g.KHalfaekv, true, false);
GEARCAP_LOAD(KHbeta, g.KHbeta, g.KHbetaGiven, g.KHbetaLevel, g.KHbetaekv, true, true);
GEARCAP_LOAD(Kv, g.Kv, g.directKv, g.KvLevel, g.Kvekv, true, false);
#undef GEARCAP_LOAD

// A string literal cannot be a template argument, so the names that acceptMeanStressFactor puts
// into its message need named arrays with static storage.
constexpr char kYM1refName[] = "YM1ref";
constexpr char kYM2refName[] = "YM2ref";
constexpr char kYM1statName[] = "YM1stat";
constexpr char kYM2statName[] = "YM2stat";

// Grinding notch depth and radius: numbers from 0.
template <PerGear<double> NotchInputs::*member, int gear>
Accept acceptNotch(GearPair& g, UserPort& ui, std::string_view text) {
    // Depth and radius are not compared here, since one of them has to be typed first;
    // otherFactorsOk checks the pair. The pointer to a NotchInputs member works on a GearPair only
    // because GearPair derives from NotchInputs.
    const auto value = nonNegative(text);
    if (!value) return refuse(ui, kInvalid);
    (g.*member)[gear] = *value;
    return Accept::ok();
}

template <PerGear<double> NotchInputs::*member, int gear> double notchValue(const GearPair& g) {
    return (g.*member)[gear];
}

// The viscosity is stored for the temperature currently chosen.
Accept acceptViscosity(GearPair& g, UserPort& ui, std::string_view text) {
    // Only the member for the chosen temperature is written. With 50 °C chosen, "60" sets nu50 to
    // 60 and nu40 keeps its former number until the temperature is changed.
    const auto value = nonNegative(text);
    if (!value) return refuse(ui, kInvalid);
    (g.viscosityAt50 ? g.nu50 : g.nu40) = *value;
    return Accept::ok();
}

double viscosityValue(const GearPair& g) {
    return g.viscosityAt50 ? g.nu50 : g.nu40;
}

// 1 = 40 °C, 2 = 50 °C; a change converts the viscosity to the new temperature.
Accept acceptOilTemperature(GearPair& g, UserPort&, std::string_view text) {
    // Only the exact item numbers count, so "1.0" is refused, and without a message.
    if (text != "1" && text != "2") return Accept::refused();
    const bool at50 = text == "2";
    // Choosing the same temperature again must not convert: it would replace the entered viscosity
    // by one computed from the other member, which may be out of date.
    if (at50 == g.viscosityAt50) return Accept::ok();
    // The source is the member of the temperature being left. Going from 40 to 50 °C with nu40 =
    // 100 gives nu50 of about 61.27.
    if (at50)
        g.nu50 = viscosity50From40(g.nu40);
    else
        g.nu40 = viscosity40From50(g.nu50);
    g.viscosityAt50 = at50;
    return Accept::ok();
}

double oilTemperatureValue(const GearPair& g) {
    return g.viscosityAt50 ? 2 : 1;
}

// 1 "Gears without modif." 1.2, 2 "With no so good modif." 1.07, 3 "With very good modif." 1.0.
constexpr double kFZCaChoices[] = {1.2, 1.07, 1.0};

Accept acceptFZCa(GearPair& g, UserPort&, std::string_view text) {
    if (text != "1" && text != "2" && text != "3") return Accept::refused();
    // The test above leaves a single character from 1 to 3, so the index stays within 0 to 2: "2"
    // gives index 1 and stores 1.07.
    g.fZCa = kFZCaChoices[text[0] - '1'];
    return Accept::ok();
}

// Finds the item number again from the stored factor, with tolerances instead of exact comparison
// of doubles. 0 means that no item matches, as for 1.3, and fZCaChosen then keeps the field out of
// the case.
double fZCaValue(const GearPair& g) {
    if (std::fabs(g.fZCa - 1.2) < 0.00001) return 1;
    if (g.fZCa > 1.00699 && g.fZCa < 1.07001) return 2;
    if (std::fabs(g.fZCa - 1.0) < 0.00001) return 3;
    return 0;
}

// A factor has a line in a case while it is entered; the calculation computes it otherwise.
template <class F> bool factorEntered(const GearPair& g) {
    return F::direct(g);
}

bool fZCaChosen(const GearPair& g) {
    return fZCaValue(g) != 0;
}

// Pressing the button arrives as the text "1"; whether the dialog may close is left to the notch
// check.
Accept acceptOk(GearPair& g, UserPort& ui, std::string_view text) {
    if (text != "1") return Accept::refused();
    return otherFactorsOk(g, ui);
}

constexpr FieldDescription kFactorRange{.accepts = ">= 0; 0 or empty: computed"};
// The load factors take the range of their one rule, or 0 for the computed value.
template <LoadFactorKind kind> constexpr FieldDescription loadFactorDescription() {
    // This text only describes the range; loadFactorAllowed enforces it. Both work from the same
    // kind.
    return {.accepts =
                loadFactorAtLeastOne(kind) ? ">= 1; 0 or empty: computed" : "> 0; 0 or empty: computed"};
}
// The refusal message of these factors already names the limits, unlike the general one used for
// the other factors.
constexpr FieldDescription kMeanStressRange{.accepts = "0.4546 .. 1; 0 or empty: computed",
                                            .messageTellsLimit = true};
constexpr FieldDescription kNotchRange{.unit = "mm", .accepts = ">= 0"};
// The numbers must agree with the texts compared in acceptOilTemperature and with the result of
// oilTemperatureValue.
constexpr ChoiceItem kTemperatures[] = {{1, "40 °C"}, {2, "50 °C"}};
// Item n stands for entry n - 1 of kFZCaChoices, so the order of both lists must stay the same.
constexpr ChoiceItem kFZCaItems[] = {{1, "Gears without modif. - f zca =1.20"},
                                     {2, "With no so good modif. - f zca =1.07"},
                                     {3, "With very good modif. - f zca =1.0"}};

// Designated initializers must follow the order in which FieldRule declares its members. The text
// function is given beside the value so that a factor without its switch appears blank and not as
// a number.
#define GEARCAP_FACTOR_RULE(sym, F)                                                                          \
    {                                                                                                        \
        .symbol = sym, .format = kFactorFormat, .accept = acceptFactor<F>, .value = factorValue<F>,          \
        .text = factorText<F>, .about = kFactorRange, .inCase = factorEntered<F>                             \
    }
#define GEARCAP_LOAD_RULE(sym, F)                                                                            \
    {                                                                                                        \
        .symbol = sym, .format = kFactorFormat, .accept = acceptLoadFactor<F>, .value = factorValue<F>,      \
        .text = factorText<F>, .about = loadFactorDescription<F::kKind>(), .inCase = factorEntered<F>        \
    }
// `name` serves as symbol and as template argument, so it takes one of the arrays above and not a
// literal.
#define GEARCAP_MEAN_STRESS_RULE(name, F)                                                                    \
    {                                                                                                        \
        .symbol = name, .format = kFactorFormat, .accept = acceptMeanStressFactor<F, name>,                  \
        .value = factorValue<F>, .text = factorText<F>, .about = kMeanStressRange,                           \
        .inCase = factorEntered<F>                                                                           \
    }

using NI = NotchInputs;
constexpr Format kNotchFormat{5, 3};

// In the order a case replays them: the temperature before the viscosity stored for it; KHbeta is
// the KHbeta dialog's line in a case.
constexpr FieldRule kOtherFactorsFields[] = {
    {.symbol = "tg1",
     .format = kNotchFormat,
     .accept = acceptNotch<&NI::tg, 1>,
     .value = notchValue<&NI::tg, 1>,
     .about = kNotchRange},
    {.symbol = "tg2",
     .format = kNotchFormat,
     .accept = acceptNotch<&NI::tg, 2>,
     .value = notchValue<&NI::tg, 2>,
     .about = kNotchRange},
    {.symbol = "Rog1",
     .format = kNotchFormat,
     .accept = acceptNotch<&NI::Rog, 1>,
     .value = notchValue<&NI::Rog, 1>,
     .about = kNotchRange},
    {.symbol = "Rog2",
     .format = kNotchFormat,
     .accept = acceptNotch<&NI::Rog, 2>,
     .value = notchValue<&NI::Rog, 2>,
     .about = kNotchRange},
    {.symbol = "oilTemperature",
     .kind = FieldKind::Choice,
     .accept = acceptOilTemperature,
     .value = oilTemperatureValue,
     .about = {.choices = kTemperatures}},
    {.symbol = "nu",
     .format = {5, 1},
     .accept = acceptViscosity,
     .value = viscosityValue,
     .about = {.unit = "mm²/s", .accepts = ">= 0, at the temperature chosen"}},
    {.symbol = "fZCa",
     .kind = FieldKind::Choice,
     .accept = acceptFZCa,
     .value = fZCaValue,
     .about = {.choices = kFZCaItems},
     .inCase = fZCaChosen},
    GEARCAP_LOAD_RULE("KFalfa", KFalfa),
    GEARCAP_LOAD_RULE("KFbeta", KFbeta),
    GEARCAP_LOAD_RULE("KHalfa", KHalfa),
    {.symbol = "otherKHbeta",
     .format = kFactorFormat,
     .accept = acceptLoadFactor<KHbeta>,
     .value = factorValue<KHbeta>,
     .text = factorText<KHbeta>,
     .about = loadFactorDescription<LoadFactorKind::KHbeta>(),
     .inCase = [](const GearPair&) { return false; }},
    GEARCAP_LOAD_RULE("Kv", Kv),
    GEARCAP_FACTOR_RULE("YF1", YF1),
    GEARCAP_FACTOR_RULE("YF2", YF2),
    GEARCAP_FACTOR_RULE("YS1", YS1),
    GEARCAP_FACTOR_RULE("YS2", YS2),
    GEARCAP_FACTOR_RULE("YSg1", YSg1),
    GEARCAP_FACTOR_RULE("YSg2", YSg2),
    GEARCAP_FACTOR_RULE("YdeltarelT1ref", YdeltarelT1ref),
    GEARCAP_FACTOR_RULE("YdeltarelT2ref", YdeltarelT2ref),
    GEARCAP_FACTOR_RULE("YdeltarelT1st", YdeltarelT1st),
    GEARCAP_FACTOR_RULE("YdeltarelT2st", YdeltarelT2st),
    GEARCAP_FACTOR_RULE("YRrelT1ref", YRrelT1ref),
    GEARCAP_FACTOR_RULE("YRrelT2ref", YRrelT2ref),
    GEARCAP_FACTOR_RULE("YX1ref", YX1ref),
    GEARCAP_FACTOR_RULE("YX2ref", YX2ref),
    GEARCAP_MEAN_STRESS_RULE(kYM1refName, YM1ref),
    GEARCAP_MEAN_STRESS_RULE(kYM2refName, YM2ref),
    GEARCAP_MEAN_STRESS_RULE(kYM1statName, YM1stat),
    GEARCAP_MEAN_STRESS_RULE(kYM2statName, YM2stat),
    GEARCAP_FACTOR_RULE("ZB", ZB),
    GEARCAP_FACTOR_RULE("ZD", ZD),
    GEARCAP_FACTOR_RULE("ZL1ref", ZL1ref),
    GEARCAP_FACTOR_RULE("ZL2ref", ZL2ref),
    GEARCAP_FACTOR_RULE("ZR1ref", ZR1ref),
    GEARCAP_FACTOR_RULE("ZR2ref", ZR2ref),
    GEARCAP_FACTOR_RULE("ZV1ref", ZV1ref),
    GEARCAP_FACTOR_RULE("ZV2ref", ZV2ref),
    GEARCAP_FACTOR_RULE("ZW2stat", ZW2stat),
    GEARCAP_FACTOR_RULE("ZW2ref", ZW2ref),
    {.symbol = "otherFactorsOk", .kind = FieldKind::Command, .accept = acceptOk},
};
#undef GEARCAP_FACTOR_RULE
#undef GEARCAP_LOAD_RULE
#undef GEARCAP_MEAN_STRESS_RULE

} // namespace

// For 100 the terms are 1.207 - 7.129 + 66.460 + 0.735, about 61.27.
double viscosity50From40(double nu40) {
    return 1.20676e-6 * std::pow(nu40, 3) - 0.00071286679 * nu40 * nu40 + 0.6645964826 * nu40 + 0.73546772384;
}

// A separate fit and not the exact inverse of the one above: 61.27 comes back as about 100.14, so
// switching the temperature to and fro shifts the number slightly.
double viscosity40From50(double nu50) {
    return -1.16318e-5 * std::pow(nu50, 3) + 0.00396557296 * nu50 * nu50 + 1.44492591918 * nu50 -
           0.61164123308;
}

Accept otherFactorsOk(GearPair& g, UserPort& ui) {
    // Refuses when exactly one of the two is above zero. Both zero means no notch and passes; a
    // radius of 0.4 with depth 0 is refused and the focus goes to the depth.
    if ((g.Rog[1] > 0) != (g.tg[1] > 0)) {
        ui.message("Combination of rog1 and tg1 is impossible, both values must be zero or  nonzero.");
        return Accept::refusedFocus("tg1");
    }
    // Reached only when gear 1 is in order, so the user gets one message at a time.
    if ((g.Rog[2] > 0) != (g.tg[2] > 0)) {
        ui.message("Combination of rog2 and tg2 is impossible, both values must be zero or nonzero.");
        return Accept::refusedFocus("tg2");
    }
    return Accept::ok();
}

int otherFactorsHelpContext(std::string_view lastField) {
    // The names must match exactly; "ZR2ref" gives 81, while "ZR1ref" or an empty name falls
    // through to 82.
    for (std::string_view field : {"tg1", "tg2", "Rog1", "Rog2", "nu", "ZR2ref", "ZW2stat"})
        if (lastField == field) return 81;
    return 82;
}

// The array has static storage, so it outlives any table object made from it.
FieldTable otherFactorsFields() {
    return kOtherFactorsFields;
}

} // namespace gearcap
