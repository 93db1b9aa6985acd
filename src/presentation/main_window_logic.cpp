// The main window's logic: method choices, the results view and the result symbols.
#include "presentation/main_window_logic.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/shown_texts.h"
#include "factors/face_load_factor.h"
#include "factors/method_c.h"
#include "run/defaults.h"
#include "run/spectrum_stage.h"

namespace gearcap {

namespace {

// The KHbeta that chooseGearing enters together with the direct input method.
constexpr double kDirectKHbeta = 1.3;

// The approximate results of the schematization: the equivalent loads, stresses and factors Ka.
void clearApproximateResults(GearPair& g) {
    for (int gear : {1, 2}) {
        // Both forms of the load, force and torque, are cleared, so switching loadAsForce
        // afterwards cannot bring back an old value.
        g.FtFe[gear] = g.FtHe[gear] = g.TFe[gear] = g.THe[gear] = 0;
        g.SigmaFekv[gear] = g.SigmaHekv[gear] = 0;
        g.KaFekv[gear] = g.KaHekv[gear] = 0;
    }
}

// Greek letters spelled out in a symbol, as the window draws them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kGreek{{
    {"epsilon", "ε"},
    {"alfa", "α"},
    {"beta", "β"},
    {"delta", "δ"},
}};

std::string withGreekLetters(std::string text) {
    return replacedEverywhere(std::move(text), kGreek);
}

// The indices of the load factors: one level, then equivalent load.
struct LoadFactorIndex {
    std::string_view symbol;
    std::string_view oneLevel;
    std::string_view equivalent;
};
constexpr std::array<LoadFactorIndex, 7> kLoadFactorIndices{{
    {"KF", "F", "Feq"},
    {"KFalfa", "Fα", "Fα eq"},
    {"Kv", "V", "V eq"},
    {"KFbeta", "Fβ", "Fβ eq"},
    {"KH", "H", "Heq"},
    {"KHalfa", "Hα", "Hα eq"},
    {"KHbeta", "Hβ", "Hβ eq"},
}};

// The stresses whose index takes "eq" for an equivalent load: SigmaF1 ... SigmaHP2.
bool equivalentStress(std::string_view symbol) {
    // Whole symbols are compared, so the reference, static and maximum stresses, such as
    // SigmaFP1ref, keep their plain index under an equivalent load.
    static const std::array<std::string_view, 8> kStresses{"SigmaF1",  "SigmaF2",  "SigmaH1",  "SigmaH2",
                                                           "SigmaFP1", "SigmaFP2", "SigmaHP1", "SigmaHP2"};
    return std::find(kStresses.begin(), kStresses.end(), symbol) != kStresses.end();
}

// The quantities of the pair that stand alone on their line.
bool standsAlone(std::string_view symbol) {
    return symbol == "fepsilon" || symbol == "KA" || symbol == "fZCa";
}

} // namespace

ResultsView viewAfterRun(const GearPair& g, RunOutcome outcome, const ResultsView& current) {
    ResultsView view = current;
    switch (outcome) {
    case RunOutcome::Incomplete:
        break;
    case RunOutcome::Schematization:
        view.resultsToSave = true;
        view.schematization = true;
        break;
    case RunOutcome::Results:
        view.columns = view.resultsToSave = view.drawResults = view.damages = true;
        view.schematization = false;
        view.validityRestrictions = g.validityWarnings > 0;
        break;
    case RunOutcome::Stopped:
        view.columns = view.resultsToSave = view.drawResults = view.damages = false;
        view.schematization = view.validityRestrictions = false;
        break;
    }
    return view;
}

bool destructionNoticeDue(const GearPair& g) {
    // The counters belong to the last evaluated spectrum; another load input keeps them unchanged.
    if (!spectrumLoading(g)) return false;
    return std::any_of(g.destructionCount.begin(), g.destructionCount.end(),
                       [](int count) { return count != 0; });
}

std::string mainWindowTitle(const std::filesystem::path& dataFile) {
    const std::string program = "gearcap - load capacity of cylindrical gears by ISO 6336";
    if (dataFile.empty()) return program + "[*]";
    return dataFile.filename().string() + "[*] - " + program;
}

bool chooseGearing(GearPair& g, UserPort& ui, ResultsView& view, Gearing gearingType) {
    if (g.loadingGuard) return false;
    g.gearingType = gearingType;
    g.loadInputMethod = LoadInput::OneLevel;
    view = hiddenResults();
    resetToDefaults(g, ui);
    g.KHbetaMethod = KHbetaSource::DirectInput;
    g.KHbetaGiven = true;
    g.KHbeta = kDirectKHbeta;
    // "Direct input" ticked again: the levels take the given KHbeta, as the box gives it.
    copyGivenKHbeta(g);
    return true;
}

bool chooseKvMethod(GearPair& g, ResultsView& view, KvMethod method) {
    if (g.kvByIsoC == method) return false;
    view = hiddenResults();
    g.kvByIsoC = method;
    if (kvByMethodC(g)) {
        g.loadInputMethod = LoadInput::OneLevel;
        g.KHbetaMethod = KHbetaSource::MethodC;
        // The first approach, whose variant the deformations entered choose.
        chooseVariantOfDeformations(g);
        KHbetaNoLongerGiven(g);
    } else {
        // KHbeta given, as the KHbeta dialog's direct input has it: the levels take no factors
        // computed by a method C no longer in force.
        g.KHbetaMethod = KHbetaSource::DirectInput;
        g.KHbetaGiven = g.noLevelFactors = true;
        copyGivenKHbeta(g);
    }
    return true;
}

bool chooseHypothesis(GearPair& g, ResultsView& view, Hypothesis chosen, HypothesisOrigin origin) {
    if (hypothesis(g) == chosen) return false;
    const bool evaluated = spectrumEvaluated(g);
    // An approximate method goes to the other approximate one: fig. A.3 is Haibach's, eq. A.2 Miner's.
    g.spectrumMethod = withHypothesis(g.spectrumMethod, chosen);
    if (preciseMethod(g)) {
        if (origin != HypothesisOrigin::ServiceLifeDialog) view = hiddenResults();
    } else {
        view.schematization = false;
        // Only shown results are saved: the earlier ones are not.
        view.resultsToSave = view.columns;
    }
    // An evaluated spectrum takes the equivalent loads of the new hypothesis; another has none.
    if (!(evaluated && reevaluateSpectrum(g)) && approximateMethod(g)) clearApproximateResults(g);
    return true;
}

ResultSymbol resultSymbol(const GearPair& g, std::string_view symbol) {
    return resultSymbol(g.loadInputMethod, symbol);
}

ResultSymbol resultSymbol(LoadInput loadInputMethod, std::string_view symbol) {
    const bool oneLevel = loadInputMethod == LoadInput::OneLevel;
    for (const LoadFactorIndex& factor : kLoadFactorIndices)
        if (symbol == factor.symbol)
            return {"K", std::string(oneLevel ? factor.oneLevel : factor.equivalent)};

    static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kGreekLetters{{
        {"Sigma", "σ"},
        {"Epsilon", "ε"},
    }};
    ResultSymbol drawn{std::string(symbol.substr(0, 1)), std::string(symbol.substr(1))};
    for (auto [spelled, letter] : kGreekLetters)
        if (symbol.starts_with(spelled))
            drawn = {std::string(letter), std::string(symbol.substr(spelled.size()))};
    drawn.index = withGreekLetters(drawn.index);
    if (!oneLevel && equivalentStress(symbol)) drawn.index += "eq";
    return drawn;
}

std::string resultToolTip(const GearPair& g, const ResultField& field) {
    const ResultSymbol drawn = resultSymbol(g, field.symbol);
    std::string tip = drawn.letter + drawn.index + ": " + std::string(field.quantity.name);
    if (field.gear != 0) tip += field.gear == 1 ? " of the pinion" : " of the wheel";
    const bool loadFactor = std::any_of(kLoadFactorIndices.begin(), kLoadFactorIndices.end(),
                                        [&](const LoadFactorIndex& f) { return f.symbol == field.symbol; });
    if (!oneLevelLoading(g) && (loadFactor || equivalentStress(field.symbol)))
        tip += " at the equivalent load";
    if (!field.quantity.unit.empty()) tip += " [" + std::string(field.quantity.unit) + "]";
    return tip;
}

std::vector<ResultLine> resultLines(std::span<const ResultField> column) {
    std::vector<ResultLine> lines;
    for (size_t k = 0; k < column.size(); ++k) {
        const ResultField& field = column[k];
        // A pinion field pairs with whatever follows it, so the column must put the wheel's field
        // directly behind. A value of the pair joins only another value of the pair, and a
        // quantity that stands alone is neither joined nor joins: KF and Kv share a line, fepsilon
        // gets its own.
        const bool pairsWithNext = !standsAlone(field.symbol) && k + 1 < column.size() &&
                                   !standsAlone(column[k + 1].symbol) &&
                                   (field.gear == 0 ? column[k + 1].gear == 0 : field.gear == 1);
        if (pairsWithNext) {
            // The lines point into the column, whose storage must outlive them.
            lines.push_back({&field, &column[k + 1]});
            // Skips the partner just placed, which would otherwise open a line of its own.
            ++k;
        } else {
            lines.push_back({&field});
        }
    }
    return lines;
}

} // namespace gearcap
