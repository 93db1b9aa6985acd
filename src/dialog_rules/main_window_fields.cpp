// The main window's method choices as field rules. The window hides its results on each of them;
// the rules change the data set as the choices do.
#include "dialog_rules/main_window_fields.h"

#include "dialog_rules/field_parsing.h"
#include "presentation/main_window_logic.h"

namespace gearcap {

namespace {

constexpr ChoiceItem kGearings[] = {{kExternalGearing, "External"}, {kInternalGearing, "Internal"}};
constexpr ChoiceItem kKvMethods[] = {{0, "ISO  B"}, {1, "ISO  C"}};
constexpr ChoiceItem kHypotheses[] = {{0, "Miner"}, {1, "Haibach"}};

// Choosing the gearing in force changes nothing, as the radio button that is already on.
Accept acceptGearing(GearPair& g, UserPort& ui, std::string_view text) {
    const auto gearing = itemNumber(text, kExternalGearing, kInternalGearing);
    if (!gearing || g.loadingGuard) return Accept::refused();
    ResultsView view;
    if (*gearing != g.gearingType) chooseGearing(g, ui, view, *gearing);
    return Accept::ok();
}

Accept acceptKvMethod(GearPair& g, UserPort&, std::string_view text) {
    const auto item = itemNumber(text, 0, 1);
    if (!item) return Accept::refused();
    ResultsView view;
    chooseKvMethod(g, view, *item == 1);
    return Accept::ok();
}

Accept acceptHypothesis(GearPair& g, UserPort&, std::string_view text) {
    const auto item = itemNumber(text, 0, 1);
    if (!item) return Accept::refused();
    ResultsView view;
    chooseHypothesis(g, view, *item == 1, HypothesisOrigin::MainWindow);
    return Accept::ok();
}

double gearing(const GearPair& g) {
    return g.gearingType;
}
double kvMethod(const GearPair& g) {
    return g.kvByIsoC ? 1 : 0;
}
double hypothesis(const GearPair& g) {
    return g.haibach ? 1 : 0;
}

constexpr FieldRule kMethodFields[] = {
    {.symbol = "gearingType",
     .kind = FieldKind::Choice,
     .accept = acceptGearing,
     .value = gearing,
     .about = {.choices = kGearings}},
    {.symbol = "kvByIsoC",
     .kind = FieldKind::Choice,
     .accept = acceptKvMethod,
     .value = kvMethod,
     .about = {.choices = kKvMethods}},
};

constexpr FieldRule kHypothesisFields[] = {
    {.symbol = "haibach",
     .kind = FieldKind::Choice,
     .accept = acceptHypothesis,
     .value = hypothesis,
     .about = {.choices = kHypotheses}},
};

} // namespace

FieldTable mainWindowMethodFields() {
    return kMethodFields;
}

FieldTable hypothesisFields() {
    return kHypothesisFields;
}

} // namespace gearcap
