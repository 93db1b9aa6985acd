// Field rules of the service life dialog.
#include "dialog_rules/service_life_fields.h"

#include <vector>

#include "base/number_text.h"
#include "dialog_rules/field_parsing.h"
#include "dialog_rules/loading_fields.h"
#include "dialog_rules/service_life_dialog_rules.h"

namespace gearcap {

namespace {

// The fields and commands of the dialog exist only while it is open (serviceLifeOpen); a value given
// otherwise would clear the results and loads of a calculation that never asked for a service life.
bool dialogClosed(const GearPair& g) {
    return !g.serviceLifeDialogOpen;
}
Accept refusedWhileClosed() {
    return Accept::refusedDisabled("the service life dialog is not open (serviceLifeOpen=1 opens it)");
}

// A positive number typed into a field entered just now; refused with "Invalid input".
std::optional<double> enteredPositive(GearPair& g, UserPort& ui, std::string_view text) {
    // The results are dropped before the text is read, so a refused entry clears them too.
    serviceLifeFieldEntered(g);
    const std::optional<double> value = parseReal(text);
    if (value && *value > 0) return value;
    ui.message("Invalid input");
    return std::nullopt;
}

template <auto member, int gear> Accept acceptSafetyFactor(GearPair& g, UserPort& ui, std::string_view text) {
    if (dialogClosed(g)) return refusedWhileClosed();
    const auto value = enteredPositive(g, ui, text);
    if (!value) return Accept::refused();
    (g.*member)[gear] = *value;
    return Accept::ok();
}

// The equivalent pinion speed; a new one leaves the level factors of the spectrum out of date.
Accept acceptSpeed(GearPair& g, UserPort& ui, std::string_view text) {
    if (dialogClosed(g)) return refusedWhileClosed();
    const auto value = enteredPositive(g, ui, text);
    if (!value) return Accept::refused();
    if (*value != g.n1) g.levelFactorsOutdated = true;
    g.n1 = *value;
    return Accept::ok();
}

Accept acceptQuestion(GearPair& g, UserPort&, std::string_view text) {
    if (dialogClosed(g)) return refusedWhileClosed();
    const auto item = itemNumber(text, 0, 1);
    if (!item) return Accept::refused();
    chooseServiceLifeQuestion(g, *item == 1);
    return Accept::ok();
}

Accept acceptHypothesis(GearPair& g, UserPort& ui, std::string_view text) {
    if (dialogClosed(g)) return refusedWhileClosed();
    // The choice is numbered as the precise spectrum methods.
    const auto method = switchItem<SpectrumMethod>(text);
    if (!method || !preciseMethod(*method)) return Accept::refused();
    chooseServiceLifeHypothesis(g, ui,
                                *method == SpectrumMethod::Haibach ? Hypothesis::Haibach : Hypothesis::Miner);
    return Accept::ok();
}

// Wraps an operation that needs only the gear pair in the signature of a field rule; the operation
// runs only if commandGiven accepts the text.
template <void (*command)(GearPair&)> Accept acceptCommand(GearPair& g, UserPort&, std::string_view text) {
    if (!commandGiven(text)) return Accept::refused();
    command(g);
    return Accept::ok();
}

Accept acceptBack(GearPair& g, UserPort&, std::string_view text) {
    if (!commandGiven(text)) return Accept::refused();
    if (dialogClosed(g)) return refusedWhileClosed();
    serviceLifeBack(g);
    return Accept::ok();
}

Accept acceptEnterSpectrum(GearPair& g, UserPort& ui, std::string_view text) {
    if (!commandGiven(text)) return Accept::refused();
    if (dialogClosed(g)) return refusedWhileClosed();
    serviceLifeEnterSpectrum(g, ui);
    return Accept::ok();
}

template <auto member, int gear> double perGear(const GearPair& g) {
    return (g.*member)[gear];
}
double speed(const GearPair& g) {
    return g.n1;
}
double question(const GearPair& g) {
    return g.lifeForGivenSF ? 1 : 0;
}
// The box of the hypothesis in force, which an approximate method has too until the dialog makes
// the spectrum precise.
double hypothesisValue(const GearPair& g) {
    return switchCode(preciseMethodBy(hypothesis(g)));
}

using SL = ServiceLifeInputs;

// A case asks its question when the service life results are present, or while the dialog is still
// open (its table comes last, as nothing else takes a value then): the dialog is opened, the
// question and the required safety factors given; for the results present the spectrum is entered
// again and confirmed (which gives the equivalent speed).
bool lifeAsked(const GearPair& g) {
    return g.serviceLifeOn || g.serviceLifeDialogOpen;
}
bool lifeComputed(const GearPair& g) {
    return g.serviceLifeOn;
}
bool requiredFactorsAsked(const GearPair& g) {
    return lifeAsked(g) && g.lifeForGivenSF;
}
bool dialogLeft(const GearPair& g) {
    return g.serviceLifeOn && !g.serviceLifeDialogOpen;
}
// The equivalent speed typed while the dialog is open; results present took it from the spectrum.
bool speedTypedInDialog(const GearPair& g) {
    return g.serviceLifeDialogOpen && !g.serviceLifeOn;
}
bool never(const GearPair&) {
    return false;
}

// The loading dialog's rule of `symbol` as this dialog shows it: entering it drops the results.
template <int gear> Accept acceptStressRatio(GearPair& g, UserPort& ui, std::string_view text) {
    if (dialogClosed(g)) return refusedWhileClosed();
    serviceLifeFieldEntered(g);
    return ruleOf(loadingFields(), gear == 1 ? "R1" : "R2")->accept(g, ui, text);
}

// The life unit of the loading dialog and "O&k" of the spectrum dialog as this dialog has them.
constexpr char kLifeInCycles[] = "lifeInCycles";
constexpr char kSpectrumOk[] = "spectrumOk";

// "Cycles" and "Hours" as the loading dialog has them, while this dialog is open.
Accept acceptLifeUnit(GearPair& g, UserPort& ui, std::string_view text) {
    if (dialogClosed(g)) return refusedWhileClosed();
    return ruleOf(loadingFields(), kLifeInCycles)->accept(g, ui, text);
}

// The spectrum dialog's "O&k" is there once "Enter spectrum" opened it.
Accept acceptSpectrumOk(GearPair& g, UserPort& ui, std::string_view text) {
    if (dialogClosed(g)) return refusedWhileClosed();
    if (!g.spectrumDialogOpen)
        return Accept::refusedDisabled(
            "the spectrum dialog is not open (serviceLifeEnterSpectrum=1 opens it)");
    return ruleOf(spectrumFields(), kSpectrumOk)->accept(g, ui, text);
}

constexpr ChoiceItem kQuestions[] = {{0, "Calculation of safety factor for given service life"},
                                     {1, "Calculation of service life for given safety factor"}};
constexpr ChoiceItem kHypotheses[] = {{switchCode(SpectrumMethod::Miner), "Miner"},
                                      {switchCode(SpectrumMethod::Haibach), "Haibach"}};
constexpr FieldDescription kRequired{.accepts = "> 0"};

// In the order a case replays them.
std::vector<FieldRule> serviceLifeRules() {
    std::vector<FieldRule> rules = {
        {.symbol = "serviceLifeOpen",
         .kind = FieldKind::Command,
         .accept = acceptCommand<activateServiceLifeDialog>,
         .inCase = lifeAsked},
        {.symbol = "lifeForGivenSF",
         .kind = FieldKind::Choice,
         .accept = acceptQuestion,
         .value = question,
         .about = {.choices = kQuestions},
         .inCase = lifeAsked},
        {.symbol = "serviceLifeHypothesis",
         .kind = FieldKind::Choice,
         .accept = acceptHypothesis,
         .value = hypothesisValue,
         .about = {.choices = kHypotheses},
         .inCase = lifeAsked},
        {.symbol = "SF1req",
         .format = {1, 4},
         .accept = acceptSafetyFactor<&SL::SFreq, 1>,
         .value = perGear<&SL::SFreq, 1>,
         .about = kRequired,
         .inCase = requiredFactorsAsked},
        {.symbol = "SH1req",
         .format = {1, 4},
         .accept = acceptSafetyFactor<&SL::SHreq, 1>,
         .value = perGear<&SL::SHreq, 1>,
         .about = kRequired,
         .inCase = requiredFactorsAsked},
        {.symbol = "SF2req",
         .format = {1, 4},
         .accept = acceptSafetyFactor<&SL::SFreq, 2>,
         .value = perGear<&SL::SFreq, 2>,
         .about = kRequired,
         .inCase = requiredFactorsAsked},
        {.symbol = "SH2req",
         .format = {1, 4},
         .accept = acceptSafetyFactor<&SL::SHreq, 2>,
         .value = perGear<&SL::SHreq, 2>,
         .about = kRequired,
         .inCase = requiredFactorsAsked},
        {.symbol = "n1ekv",
         .format = {1, 1},
         .accept = acceptSpeed,
         .value = speed,
         .about = {.unit = "rev/min", .accepts = "> 0"},
         .inCase = speedTypedInDialog},
        {.symbol = "R1",
         .format = {1, 4},
         .accept = acceptStressRatio<1>,
         .value = perGear<&LoadingInputs::R, 1>,
         .about = {.accepts = "-1.2 .. 1.2, held as -|R|", .messageTellsLimit = true},
         .inCase = never},
        {.symbol = "R2",
         .format = {1, 4},
         .accept = acceptStressRatio<2>,
         .value = perGear<&LoadingInputs::R, 2>,
         .about = {.accepts = "-1.2 .. 1.2, held as -|R|", .messageTellsLimit = true},
         .inCase = never},
        {.symbol = "serviceLifeEnterSpectrum",
         .kind = FieldKind::Command,
         .accept = acceptEnterSpectrum,
         .inCase = lifeComputed},
    };
    // The life unit is the loading dialog's own rule, "O&k" the spectrum dialog's, which computes
    // the lives while this dialog is open.
    FieldRule lifeUnit = *ruleOf(loadingFields(), kLifeInCycles);
    lifeUnit.accept = acceptLifeUnit;
    lifeUnit.inCase = never;
    rules.push_back(lifeUnit);
    FieldRule confirm = *ruleOf(spectrumFields(), kSpectrumOk);
    confirm.accept = acceptSpectrumOk;
    confirm.inCase = lifeComputed;
    rules.push_back(confirm);
    rules.push_back({.symbol = "serviceLifeBack",
                     .kind = FieldKind::Command,
                     .accept = acceptBack,
                     .inCase = dialogLeft});
    return rules;
}

} // namespace

FieldTable serviceLifeFields() {
    // Built once, on the first call, and kept until the program ends, so a table that refers to
    // these rules stays valid after the return.
    static const std::vector<FieldRule> rules = serviceLifeRules();
    return rules;
}

void serviceLifeFieldEntered(GearPair& g) {
    // Just after a data file was loaded the lives stay, because invalidateServiceLife then leaves
    // serviceLifeOn as it is; the entered switches and equivalent stresses are reset in either
    // case.
    invalidateServiceLife(g);
}

} // namespace gearcap
