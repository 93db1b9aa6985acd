// The main window's method choices as field rules. The window hides its results on each of them;
// the rules change the data set as the choices do.
#include "dialog_rules/main_window_fields.h"

#include "dialog_rules/field_parsing.h"
#include "presentation/main_window_logic.h"

namespace gearcap {

namespace {

// Each choice is one rule. Its accept function turns the text into an enum with switchItem,
// refuses text that gives none, and hands the enum to the window logic, which changes the data
// set. Its value function reads the choice back as a switch code, the numbering the item lists
// also use.
constexpr ChoiceItem kGearings[] = {{switchCode(Gearing::External), "External"},
                                    {switchCode(Gearing::Internal), "Internal"}};
constexpr ChoiceItem kKvMethods[] = {{switchCode(KvMethod::B), "ISO  B"},
                                     {switchCode(KvMethod::C), "ISO  C"}};
constexpr ChoiceItem kHypotheses[] = {{switchCode(Hypothesis::Miner), "Miner"},
                                      {switchCode(Hypothesis::Haibach), "Haibach"}};

// Choosing the gearing in force changes nothing, as the radio button that is already on.
Accept acceptGearing(GearPair& g, UserPort& ui, std::string_view text) {
    const auto gearing = switchItem<Gearing>(text);
    // While loadingGuard is set even the gearing already in force is refused.
    if (!gearing || g.loadingGuard) return Accept::refused();
    // The logic needs a view, but this one is local: what it receives is dropped on return.
    ResultsView view;
    // Without this test, repeating the current gearing would reset the inputs already entered.
    if (*gearing != g.gearingType) chooseGearing(g, ui, view, *gearing);
    return Accept::ok();
}

// Unlike the gearing, a repeated method is not filtered out: chooseKvMethod runs again.
Accept acceptKvMethod(GearPair& g, UserPort&, std::string_view text) {
    const auto method = switchItem<KvMethod>(text);
    if (!method) return Accept::refused();
    ResultsView view;
    chooseKvMethod(g, view, *method);
    return Accept::ok();
}

Accept acceptHypothesis(GearPair& g, UserPort&, std::string_view text) {
    const auto chosen = switchItem<Hypothesis>(text);
    if (!chosen) return Accept::refused();
    ResultsView view;
    chooseHypothesis(g, view, *chosen, HypothesisOrigin::MainWindow);
    return Accept::ok();
}

double gearing(const GearPair& g) {
    return switchCode(g.gearingType);
}
double kvMethod(const GearPair& g) {
    return switchCode(g.kvByIsoC);
}
double hypothesisValue(const GearPair& g) {
    // Read through hypothesis(g), whereas the other two choices are read directly from their
    // fields.
    return switchCode(hypothesis(g));
}

// The gearing precedes the Kv method, so that its reset cannot undo a Kv choice replayed before
// it.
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
     .value = hypothesisValue,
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
