// Field rules of the "Loading data" dialog: the methods, the load and life inputs, the stress
// ratios, KA, the direct equivalent loads and the dialog's commands.
#include "dialog_rules/loading_fields.h"

#include <cmath>

#include "base/number_text.h"
#include "dialog_rules/field_parsing.h"
#include "dialog_rules/loading_dialog_rules.h"
#include "dialog_rules/spectrum_dialog_rules.h"
#include "geometry/gear_cycles.h"
#include "loading/life_conversion.h"
#include "loading/load_forms.h"
#include "loading/spectrum_loads.h"
#include "run/spectrum_stage.h"

namespace gearcap {

namespace {

constexpr std::string_view kInvalidInput = "Invalid input";

bool positive(double value) {
    return value > 0;
}

// A number typed into a field: refused with `message` unless it parses and passes `valid`; the
// data set then keeps its previous value.
std::optional<double> readNumber(UserPort& ui, std::string_view text, bool (*valid)(double),
                                 std::string_view message = kInvalidInput) {
    const std::optional<double> value = parseReal(text);
    if (!value || !valid(*value)) {
        ui.message(message);
        return std::nullopt;
    }
    return value;
}

template <auto member> double scalar(const GearPair& g) {
    return g.*member;
}
template <auto member, int gear> double perGear(const GearPair& g) {
    return (g.*member)[gear];
}
template <auto member> double flag(const GearPair& g) {
    return g.*member ? 1 : 0;
}
template <auto member> double switchNumber(const GearPair& g) {
    return switchCode(g.*member);
}

// The inputs whose acceptance refreshes the result panel.
Accept refreshed(GearPair& g) {
    refreshResultPanel(g);
    return Accept::ok();
}

template <bool asForce> Accept acceptNominalLoad(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = readNumber(ui, text, positive);
    if (!value) return Accept::refused();
    storeNominalLoad(g, asForce, *value);
    return refreshed(g);
}

// n1 is also the speed of every level of the spectrum.
Accept acceptSpeed(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = readNumber(ui, text, positive);
    if (!value) return Accept::refused();
    g.n1 = *value;
    for (int i = 1; i <= levelCount(g); ++i)
        g.levelSpeed[i] = g.n1;
    return refreshed(g);
}

// The power in kW beside the torque: it sets the torque at the pinion speed, which the data set
// keeps; the field shows the power of the torque.
Accept acceptPower(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = readNumber(ui, text, positive);
    if (!value) return Accept::refused();
    storeNominalLoad(g, false, torqueOfPower(*value, g.n1));
    return refreshed(g);
}

double power(const GearPair& g) {
    return powerOfTorque(g.Tjm, g.n1);
}

// Both gears run the same time: the other gear's life follows, in hours the same, in cycles by the
// tooth counts (NL2 = NL1·z1/|z2|), as the cycles/hours conversion has it.
template <int gear, bool hours> Accept acceptLife(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = readNumber(ui, text, positive);
    if (!value) return Accept::refused();
    const int other = 3 - gear;
    if (hours) {
        g.NLh[gear] = g.NLh[other] = *value;
    } else {
        g.NL[gear] = *value;
        g.NL[other] = matingCycles(g, gear, *value);
    }
    return refreshed(g);
}

bool stressRatioRange(double value) {
    return value >= -1.2 && value <= 1.2;
}

// The stress ratio is held as -|R|.
template <int gear> Accept acceptStressRatio(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = readNumber(ui, text, stressRatioRange,
                                  gear == 1 ? "Invalid input, coefficient R1 can be from -1.2 to 0 "
                                            : "Invalid input, coefficient R2 can be from -1.2 to 0 ");
    if (!value) return Accept::refused();
    g.R[gear] = *value == 0 ? 0 : -std::fabs(*value); // no "-0.000"
    return refreshed(g);
}

// KA is an input of one level loading only: the spectrum methods set it themselves (1 for Miner and
// Haibach, the largest Ka of the approximate methods) and the direct equivalent loads hold it at 1.
Accept acceptApplicationFactor(GearPair& g, UserPort& ui, std::string_view text) {
    if (!oneLevelLoading(g)) return Accept::refused();
    const auto value = readNumber(
        ui, text, [](double v) { return v >= 1; }, "Invalid input, factor KA must be >=1");
    if (!value) return Accept::refused();
    g.KA = *value;
    return refreshed(g);
}

template <int gear, bool bending, bool asForce>
Accept acceptEquivalentLoad(GearPair& g, UserPort& ui, std::string_view text) {
    // Their panel is there only for their direct input: typed otherwise, the entered switch let a
    // spectrum's run go on without the spectrum's own equivalent loads.
    if (!equivalentLoadInput(g))
        return Accept::refusedDisabled(
            "it is disabled: the equivalent loads are entered with loadInputMethod=3");
    const auto value = readNumber(ui, text, positive);
    if (!value) return Accept::refused();
    storeEquivalentLoad(g, gear, bending, asForce, *value);
    return Accept::ok();
}

Accept acceptLoadInputMethod(GearPair& g, UserPort& ui, std::string_view text) {
    const auto method = switchItem<LoadInput>(text);
    if (!method) return Accept::refused();
    if (*method != g.loadInputMethod) selectLoadInputMethod(g, ui, *method);
    return Accept::ok();
}

Accept acceptSpectrumMethod(GearPair& g, UserPort&, std::string_view text) {
    const auto box = switchItem<SpectrumMethod>(text);
    if (!box) return Accept::refused();
    if (!spectrumMethodBoxEnabled(g, *box))
        return Accept::refusedDisabled(equivalentLoadInput(g)
                                           ? "it is disabled with the direct input of equivalent loads"
                                           : "this method is disabled with one level loading");
    if (*box == g.spectrumMethod) return Accept::ok();
    const bool evaluated = spectrumEvaluated(g);
    chooseSpectrumMethod(g, *box);
    if (evaluated) reevaluateSpectrum(g);
    return Accept::ok();
}

Accept acceptLoadForm(GearPair& g, UserPort&, std::string_view text) {
    const auto item = itemNumber(text, 0, 1);
    if (!item) return Accept::refused();
    chooseLoadForm(g, *item == 1);
    return Accept::ok();
}

// The unit in force chosen again changes nothing: its equivalent speed would come from lives that
// a spectrum not yet entered has not derived.
Accept acceptLifeUnit(GearPair& g, UserPort&, std::string_view text) {
    const auto item = itemNumber(text, 0, 1);
    if (!item) return Accept::refused();
    if ((*item == 1) == g.lifeInCycles) return Accept::ok();
    chooseLifeUnit(g, *item == 1);
    return Accept::ok();
}

Accept acceptEnterSpectrum(GearPair& g, UserPort& ui, std::string_view text) {
    if (!commandGiven(text) || !spectrumLoading(g)) return Accept::refused();
    enterSpectrum(g, ui);
    return Accept::ok();
}

Accept acceptLoadingOk(GearPair& g, UserPort& ui, std::string_view text) {
    if (!commandGiven(text)) return Accept::refused();
    return acceptLoading(g, ui);
}

template <int gear> std::string cyclesText(const GearPair& g) {
    return scientific(g.NL[gear], 3);
}

// A direct equivalent load is typed in: none yet shows an empty field.
template <auto member, int gear> std::string equivalentLoadText(const GearPair& g) {
    const double load = (g.*member)[gear];
    return load > 0 ? fixed(load, 1, 1) : std::string();
}

using LI = LoadingInputs;
using MS = MethodSwitches;

// The case's conditions: the nominal load and the lives of the form and unit in force, KA of one
// level loading, the equivalent loads of their direct input; the spectrum is entered for a spectrum.
// A spectrum derives the lives and, with speeds per level, the pinion speed; the approximate methods
// take the nominal load in the spectrum dialog.
template <bool asForce> bool inLoadForm(const GearPair& g) {
    return g.loadAsForce == asForce && !approximateSpectrum(g);
}
template <bool inCycles> bool inLifeUnit(const GearPair& g) {
    return g.lifeInCycles == inCycles && !spectrumLoading(g);
}
// In cycles one gear's life gives the other's: a case types the one that was typed, the pinion's
// unless the wheel's does not follow from it (the wheel's was typed last). Where neither follows
// from the other the teeth changed after them: the case types the pinion's before the teeth.
bool pinionCyclesTyped(const GearPair& g) {
    return inLifeUnit<true>(g) && g.NL[2] == matingCycles(g, 1, g.NL[1]);
}
bool wheelCyclesTyped(const GearPair& g) {
    return inLifeUnit<true>(g) && !pinionCyclesTyped(g) && g.NL[1] == matingCycles(g, 2, g.NL[2]);
}
bool livesTypedBeforeTheTeeth(const GearPair& g) {
    return inLifeUnit<true>(g) && !pinionCyclesTyped(g) && !wheelCyclesTyped(g);
}
bool pinionCyclesInCase(const GearPair& g) {
    return pinionCyclesTyped(g) || livesTypedBeforeTheTeeth(g);
}
// Where the levels have speeds of their own the spectrum gives the equivalent speed.
bool speedGiven(const GearPair& g) {
    return !spectrumWideLayout(g);
}
bool oneLevel(const GearPair& g) {
    return oneLevelLoading(g);
}
template <bool asForce> bool directEquivalentLoad(const GearPair& g) {
    return equivalentLoadInput(g) && g.loadAsForce == asForce;
}
// The service life dialog enters the spectrum of its own question.
bool spectrumOfTheLoading(const GearPair& g) {
    return spectrumLoading(g) && !g.serviceLifeOn;
}
bool derivedValue(const GearPair&) {
    return false;
}

constexpr ChoiceItem kLoadInputMethods[] = {
    {switchCode(LoadInput::OneLevel), "One level loading (static)"},
    {switchCode(LoadInput::Spectrum), "Multilevel loading (spectrum)"},
    {switchCode(LoadInput::EquivalentLoad), "Direct input of equivalent load"}};
constexpr ChoiceItem kSpectrumMethods[] = {
    {switchCode(SpectrumMethod::ApproximateHaibach), "Equivalent load + Ka (ISO - fig. A3)"},
    {switchCode(SpectrumMethod::ApproximateMiner), "Equivalent load + Ka (ISO - eq. A2)"},
    {switchCode(SpectrumMethod::Miner), "Equivalent load and stress - Miner"},
    {switchCode(SpectrumMethod::Haibach), "Equivalent load and stress - Haibach"}};
constexpr ChoiceItem kLoadForms[] = {{0, "Torque T"}, {1, "Tangential force Ft"}};
constexpr ChoiceItem kLifeUnits[] = {{0, "Hours"}, {1, "Cycles"}};
constexpr FieldDescription kForce{.unit = "N", .accepts = "> 0"};
constexpr FieldDescription kTorque{.unit = "N·m", .accepts = "> 0"};
constexpr FieldDescription kStressRatio{.accepts = "-1.2 .. 1.2, held as -|R|", .messageTellsLimit = true};

// In the order a case replays them: the methods and the forms first, as they convert the loads and
// lives; "Enter spectrum" last, the spectrum dialog's lines follow it.
constexpr FieldRule kLoadingFields[] = {
    {.symbol = "loadInputMethod",
     .kind = FieldKind::Choice,
     .accept = acceptLoadInputMethod,
     .value = switchNumber<&MS::loadInputMethod>,
     .about = {.choices = kLoadInputMethods}},
    {.symbol = "spectrumMethod",
     .kind = FieldKind::Choice,
     .accept = acceptSpectrumMethod,
     .value = switchNumber<&MS::spectrumMethod>,
     .about = {.accepts = "1 and 2 with a spectrum only", .choices = kSpectrumMethods}},
    // Two radio buttons each: item 1 forces (cycles), item 0 torques (hours).
    {.symbol = "loadAsForce",
     .kind = FieldKind::Choice,
     .accept = acceptLoadForm,
     .value = flag<&MS::loadAsForce>,
     .about = {.choices = kLoadForms}},
    {.symbol = "lifeInCycles",
     .kind = FieldKind::Choice,
     .accept = acceptLifeUnit,
     .value = flag<&MS::lifeInCycles>,
     .about = {.choices = kLifeUnits}},
    {.symbol = "n1",
     .format = {1, 1},
     .accept = acceptSpeed,
     .value = scalar<&LI::n1>,
     .about = {.unit = "rev/min", .accepts = "> 0"},
     .inCase = speedGiven},
    {.symbol = "Ftjm",
     .format = {1, 1},
     .accept = acceptNominalLoad<true>,
     .value = scalar<&LI::Ftjm>,
     .about = kForce,
     .inCase = inLoadForm<true>},
    {.symbol = "Tjm",
     .format = {1, 1},
     .accept = acceptNominalLoad<false>,
     .value = scalar<&LI::Tjm>,
     .about = kTorque,
     .inCase = inLoadForm<false>},
    {.symbol = "P1",
     .format = {1, 3},
     .accept = acceptPower,
     .value = power,
     .about = {.unit = "kW", .accepts = "> 0; sets Tjm = 9549.3 P1 / n1"},
     .inCase = derivedValue},
    {.symbol = "NL1",
     .accept = acceptLife<1, false>,
     .value = perGear<&LI::NL, 1>,
     .text = cyclesText<1>,
     .about = {.unit = "cycles", .accepts = "> 0"},
     .inCase = pinionCyclesInCase,
     .givenFirst = livesTypedBeforeTheTeeth,
     .givenBefore = "geometry"},
    {.symbol = "NL2",
     .accept = acceptLife<2, false>,
     .value = perGear<&LI::NL, 2>,
     .text = cyclesText<2>,
     .about = {.unit = "cycles", .accepts = "> 0"},
     .inCase = wheelCyclesTyped},
    {.symbol = "NL1h",
     .format = {1, 1},
     .accept = acceptLife<1, true>,
     .value = perGear<&LI::NLh, 1>,
     .about = {.unit = "h", .accepts = "> 0"},
     .inCase = inLifeUnit<false>},
    {.symbol = "NL2h",
     .format = {1, 1},
     .accept = acceptLife<2, true>,
     .value = perGear<&LI::NLh, 2>,
     .about = {.unit = "h", .accepts = "> 0"},
     .inCase = inLifeUnit<false>},
    {.symbol = "R1",
     .format = {1, 3},
     .accept = acceptStressRatio<1>,
     .value = perGear<&LI::R, 1>,
     .about = kStressRatio},
    {.symbol = "R2",
     .format = {1, 3},
     .accept = acceptStressRatio<2>,
     .value = perGear<&LI::R, 2>,
     .about = kStressRatio},
    {.symbol = "KA",
     .format = {1, 3},
     .accept = acceptApplicationFactor,
     .value = scalar<&LI::KA>,
     .about = {.accepts = ">= 1, with one level loading", .messageTellsLimit = true},
     .inCase = oneLevel},
    {.symbol = "FtFe1",
     .format = {1, 1},
     .accept = acceptEquivalentLoad<1, true, true>,
     .value = perGear<&LI::FtFe, 1>,
     .text = equivalentLoadText<&LI::FtFe, 1>,
     .about = kForce,
     .inCase = directEquivalentLoad<true>},
    {.symbol = "FtHe1",
     .format = {1, 1},
     .accept = acceptEquivalentLoad<1, false, true>,
     .value = perGear<&LI::FtHe, 1>,
     .text = equivalentLoadText<&LI::FtHe, 1>,
     .about = kForce,
     .inCase = directEquivalentLoad<true>},
    {.symbol = "FtFe2",
     .format = {1, 1},
     .accept = acceptEquivalentLoad<2, true, true>,
     .value = perGear<&LI::FtFe, 2>,
     .text = equivalentLoadText<&LI::FtFe, 2>,
     .about = kForce,
     .inCase = directEquivalentLoad<true>},
    {.symbol = "FtHe2",
     .format = {1, 1},
     .accept = acceptEquivalentLoad<2, false, true>,
     .value = perGear<&LI::FtHe, 2>,
     .text = equivalentLoadText<&LI::FtHe, 2>,
     .about = kForce,
     .inCase = directEquivalentLoad<true>},
    {.symbol = "TFe1",
     .format = {1, 1},
     .accept = acceptEquivalentLoad<1, true, false>,
     .value = perGear<&LI::TFe, 1>,
     .text = equivalentLoadText<&LI::TFe, 1>,
     .about = kTorque,
     .inCase = directEquivalentLoad<false>},
    {.symbol = "THe1",
     .format = {1, 1},
     .accept = acceptEquivalentLoad<1, false, false>,
     .value = perGear<&LI::THe, 1>,
     .text = equivalentLoadText<&LI::THe, 1>,
     .about = kTorque,
     .inCase = directEquivalentLoad<false>},
    {.symbol = "TFe2",
     .format = {1, 1},
     .accept = acceptEquivalentLoad<2, true, false>,
     .value = perGear<&LI::TFe, 2>,
     .text = equivalentLoadText<&LI::TFe, 2>,
     .about = kTorque,
     .inCase = directEquivalentLoad<false>},
    {.symbol = "THe2",
     .format = {1, 1},
     .accept = acceptEquivalentLoad<2, false, false>,
     .value = perGear<&LI::THe, 2>,
     .text = equivalentLoadText<&LI::THe, 2>,
     .about = kTorque,
     .inCase = directEquivalentLoad<false>},
    {.symbol = "loadingOk", .kind = FieldKind::Command, .accept = acceptLoadingOk},
    {.symbol = "enterSpectrum",
     .kind = FieldKind::Command,
     .accept = acceptEnterSpectrum,
     .inCase = spectrumOfTheLoading},
};

} // namespace

FieldTable loadingFields() {
    return kLoadingFields;
}

} // namespace gearcap
