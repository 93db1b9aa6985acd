// Field rules of the service life dialog.
#include "dialog_rules/service_life_fields.h"

#include <vector>

#include "base/number_text.h"
#include "dialog_rules/field_parsing.h"
#include "dialog_rules/loading_fields.h"
#include "dialog_rules/service_life_dialog_rules.h"

namespace gearcap {

namespace {

constexpr int kMiner = 3;
constexpr int kHaibach = 4;

// A positive number typed into a field entered just now; refused with "Invalid input".
std::optional<double> enteredPositive(GearPair& g, UserPort& ui, std::string_view text) {
    serviceLifeFieldEntered(g);
    const std::optional<double> value = parseReal(text);
    if (value && *value > 0) return value;
    ui.message("Invalid input");
    return std::nullopt;
}

template <auto member, int gear> Accept acceptSafetyFactor(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = enteredPositive(g, ui, text);
    if (!value) return Accept::refused();
    (g.*member)[gear] = *value;
    return Accept::ok();
}

// The equivalent pinion speed; a new one leaves the level factors of the spectrum out of date.
Accept acceptSpeed(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = enteredPositive(g, ui, text);
    if (!value) return Accept::refused();
    if (*value != g.n1) g.levelFactorsOutdated = true;
    g.n1 = *value;
    return Accept::ok();
}

Accept acceptQuestion(GearPair& g, UserPort&, std::string_view text) {
    const auto item = itemNumber(text, 0, 1);
    if (!item) return Accept::refused();
    chooseServiceLifeQuestion(g, *item == 1);
    return Accept::ok();
}

Accept acceptHypothesis(GearPair& g, UserPort&, std::string_view text) {
    const auto item = itemNumber(text, kMiner, kHaibach);
    if (!item) return Accept::refused();
    chooseServiceLifeHypothesis(g, *item == kHaibach);
    return Accept::ok();
}

template <void (*command)(GearPair&)> Accept acceptCommand(GearPair& g, UserPort&, std::string_view text) {
    if (!commandGiven(text)) return Accept::refused();
    command(g);
    return Accept::ok();
}

Accept acceptEnterSpectrum(GearPair& g, UserPort& ui, std::string_view text) {
    if (!commandGiven(text)) return Accept::refused();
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
double hypothesis(const GearPair& g) {
    return g.spectrumMethod == kMiner ? kMiner : kHaibach;
}

using SL = ServiceLifeInputs;

std::vector<FieldRule> serviceLifeRules() {
    std::vector<FieldRule> rules = {
        {.symbol = "lifeForGivenSF", .kind = FieldKind::Check, .accept = acceptQuestion, .value = question},
        {.symbol = "serviceLifeHypothesis",
         .kind = FieldKind::Choice,
         .accept = acceptHypothesis,
         .value = hypothesis},
        {.symbol = "SF1req",
         .format = {1, 4},
         .accept = acceptSafetyFactor<&SL::SFreq, 1>,
         .value = perGear<&SL::SFreq, 1>},
        {.symbol = "SH1req",
         .format = {1, 4},
         .accept = acceptSafetyFactor<&SL::SHreq, 1>,
         .value = perGear<&SL::SHreq, 1>},
        {.symbol = "SF2req",
         .format = {1, 4},
         .accept = acceptSafetyFactor<&SL::SFreq, 2>,
         .value = perGear<&SL::SFreq, 2>},
        {.symbol = "SH2req",
         .format = {1, 4},
         .accept = acceptSafetyFactor<&SL::SHreq, 2>,
         .value = perGear<&SL::SHreq, 2>},
        {.symbol = "n1ekv", .format = {1, 1}, .accept = acceptSpeed, .value = speed},
        {.symbol = "serviceLifeOpen",
         .kind = FieldKind::Check,
         .accept = acceptCommand<activateServiceLifeDialog>},
        {.symbol = "serviceLifeEnterSpectrum", .kind = FieldKind::Check, .accept = acceptEnterSpectrum},
        {.symbol = "serviceLifeBack", .kind = FieldKind::Check, .accept = acceptCommand<serviceLifeBack>},
    };
    // The life unit and the stress ratios are the loading dialog's own rules; this dialog shows the
    // stress ratios with four decimals.
    for (FieldRule rule : loadingFields()) {
        if (rule.symbol == "R1" || rule.symbol == "R2") rule.format = {1, 4};
        if (rule.symbol == "lifeInCycles" || rule.symbol == "R1" || rule.symbol == "R2")
            rules.push_back(rule);
    }
    return rules;
}

} // namespace

FieldTable serviceLifeFields() {
    static const std::vector<FieldRule> rules = serviceLifeRules();
    return rules;
}

void serviceLifeFieldEntered(GearPair& g) {
    invalidateServiceLife(g);
}

} // namespace gearcap
