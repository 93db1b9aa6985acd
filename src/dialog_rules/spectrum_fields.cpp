// Field rules of the spectrum dialog: the level count, the cells of the 20 levels as
// "spectrumX(3)", "spectrumY(3)", "levelSpeed(3)", "KHbeta(3)", "KHalfa(3)", "KFalfa(3)", "Kv(3)",
// the reference loads, the kinds of the axes and the dialog's commands.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "dialog_rules/field_parsing.h"
#include "dialog_rules/loading_fields.h"
#include "dialog_rules/spectrum_cells.h"
#include "dialog_rules/spectrum_dialog_rules.h"
#include "dialog_rules/spectrum_display.h"
#include "loading/life_conversion.h"
#include "loading/load_forms.h"

namespace gearcap {

namespace {

// The rules of the cells of one level.
template <int level> struct LevelCells {
    static Accept time(GearPair& g, UserPort& ui, std::string_view t) {
        return acceptTimeCell(g, ui, t, level);
    }
    static Accept load(GearPair& g, UserPort& ui, std::string_view t) {
        return acceptLoadCell(g, ui, t, level);
    }
    static Accept speed(GearPair& g, UserPort& ui, std::string_view t) {
        return acceptSpeedCell(g, ui, t, level);
    }
    template <LevelFactor which> static Accept factor(GearPair& g, UserPort& ui, std::string_view t) {
        return acceptFactorCell(g, ui, t, level, which);
    }

    static double timeValue(const GearPair& g) { return g.spectrumX[level]; }
    static double loadValue(const GearPair& g) { return g.spectrumY[level]; }
    static double speedValue(const GearPair& g) { return g.levelSpeed[level]; }
    template <LevelFactor which> static double factorValue(const GearPair& g) {
        return levelFactorValue(g, level, which);
    }

    static std::string timeText(const GearPair& g) { return spectrumTimeText(g.spectrumX[level]); }
    static std::string loadText(const GearPair& g) { return spectrumLoadText(g, g.spectrumY[level]); }
    template <LevelFactor which> static std::string factorText(const GearPair& g) {
        return levelFactorText(g, factorValue<which>(g));
    }
};

// Symbols live as long as the table that points to them.
std::string_view levelSymbol(std::string_view column, int level) {
    static std::deque<std::string> symbols;
    return symbols.emplace_back(std::string(column) + "(" + std::to_string(level) + ")");
}

template <int level> void addLevel(std::vector<FieldRule>& rules) {
    using C = LevelCells<level>;
    rules.push_back(
        {levelSymbol("spectrumX", level), FieldKind::Edit, {}, &C::time, &C::timeValue, &C::timeText});
    rules.push_back(
        {levelSymbol("spectrumY", level), FieldKind::Edit, {}, &C::load, &C::loadValue, &C::loadText});
    rules.push_back(
        {levelSymbol("levelSpeed", level), FieldKind::Edit, {1, 1}, &C::speed, &C::speedValue, nullptr});
    rules.push_back({levelSymbol("KHbeta", level),
                     FieldKind::Edit,
                     {1, 3},
                     &C::template factor<LevelFactor::KHbeta>,
                     &C::template factorValue<LevelFactor::KHbeta>,
                     &C::template factorText<LevelFactor::KHbeta>});
    rules.push_back({levelSymbol("KHalfa", level),
                     FieldKind::Edit,
                     {1, 3},
                     &C::template factor<LevelFactor::KHalfa>,
                     &C::template factorValue<LevelFactor::KHalfa>,
                     &C::template factorText<LevelFactor::KHalfa>});
    rules.push_back({levelSymbol("KFalfa", level),
                     FieldKind::Edit,
                     {1, 3},
                     &C::template factor<LevelFactor::KFalfa>,
                     &C::template factorValue<LevelFactor::KFalfa>,
                     &C::template factorText<LevelFactor::KFalfa>});
    rules.push_back({levelSymbol("Kv", level),
                     FieldKind::Edit,
                     {1, 3},
                     &C::template factor<LevelFactor::Kv>,
                     &C::template factorValue<LevelFactor::Kv>,
                     &C::template factorText<LevelFactor::Kv>});
}

template <std::size_t... index> void addLevels(std::vector<FieldRule>& rules, std::index_sequence<index...>) {
    (addLevel<static_cast<int>(index) + 1>(rules), ...);
}

double levelCountValue(const GearPair& g) {
    return g.p;
}

// A reference load field: shown for its ratio kind and load form only.
template <bool jMin, bool asForce> Accept acceptReference(GearPair& g, UserPort& ui, std::string_view text) {
    if (!referenceFieldShown(g, jMin, asForce)) return Accept::refused();
    const auto value = parseReal(text);
    if (!value || !(*value > 0)) {
        ui.message("Invalid input");
        return Accept::refused();
    }
    setReferenceLoad(g, *value);
    spectrumFieldAccepted(g, true);
    return Accept::ok();
}

template <auto member> double scalar(const GearPair& g) {
    return g.*member;
}
template <auto member> double flag(const GearPair& g) {
    return g.*member ? 1 : 0;
}

Accept acceptAxisY(GearPair& g, UserPort&, std::string_view text) {
    const auto item = itemNumber(text, 1, 4);
    if (!item || !axisYChoiceEnabled(g, static_cast<AxisY>(*item))) return Accept::refused();
    chooseAxisY(g, static_cast<AxisY>(*item));
    return Accept::ok();
}

double axisYValue(const GearPair& g) {
    return static_cast<int>(axisYKind(g));
}

Accept acceptCumulative(GearPair& g, UserPort&, std::string_view text) {
    const auto item = itemNumber(text, 0, 1);
    if (!item) return Accept::refused();
    chooseCumulativeX(g, *item == 1);
    return Accept::ok();
}

// A command of the dialog runs on "1".
template <void (*command)(GearPair&, UserPort&), bool (*enabled)(const GearPair&) = nullptr>
Accept acceptCommand(GearPair& g, UserPort& ui, std::string_view text) {
    if (!commandGiven(text)) return Accept::refused();
    if (enabled != nullptr && !enabled(g)) return Accept::refused();
    command(g, ui);
    return Accept::ok();
}

void factorsOneCommand(GearPair& g, UserPort&) {
    factorsOne(g);
}
void nominalSpeedsCommand(GearPair& g, UserPort&) {
    nominalLevelSpeeds(g);
}
void resetCommand(GearPair& g, UserPort&) {
    resetSpectrum(g);
}
void escapeCommand(GearPair& g, UserPort&) {
    escapeSpectrum(g);
}

Accept acceptOk(GearPair& g, UserPort& ui, std::string_view text) {
    if (!commandGiven(text)) return Accept::refused();
    return acceptSpectrum(g, ui);
}

std::vector<FieldRule> spectrumRules() {
    using SI = SpectrumInputs;
    std::vector<FieldRule> rules = {
        {.symbol = "p", .accept = acceptLevelCount, .value = levelCountValue},
        {.symbol = "axisY", .kind = FieldKind::Choice, .accept = acceptAxisY, .value = axisYValue},
        {.symbol = "cumulativeX",
         .kind = FieldKind::Choice,
         .accept = acceptCumulative,
         .value = flag<&SI::cumulativeX>},
        {.symbol = "Ftmax",
         .format = {1, 1},
         .accept = acceptReference<false, true>,
         .value = scalar<&SI::Ftmax>},
        {.symbol = "Tmax",
         .format = {1, 1},
         .accept = acceptReference<false, false>,
         .value = scalar<&SI::Tmax>},
        {.symbol = "Ftmin",
         .format = {1, 1},
         .accept = acceptReference<true, true>,
         .value = scalar<&SI::Ftmin>},
        {.symbol = "Tmin",
         .format = {1, 1},
         .accept = acceptReference<true, false>,
         .value = scalar<&SI::Tmin>},
        {.symbol = "computeFactors",
         .kind = FieldKind::Check,
         .accept = acceptCommand<computeLevelFactors, computeFactorsEnabled>},
        {.symbol = "factorsOne", .kind = FieldKind::Check, .accept = acceptCommand<factorsOneCommand>},
        {.symbol = "nominalSpeeds", .kind = FieldKind::Check, .accept = acceptCommand<nominalSpeedsCommand>},
        {.symbol = "resetSpectrum", .kind = FieldKind::Check, .accept = acceptCommand<resetCommand>},
        {.symbol = "spectrumOk", .kind = FieldKind::Check, .accept = acceptOk},
        {.symbol = "spectrumEsc", .kind = FieldKind::Check, .accept = acceptCommand<escapeCommand>},
    };
    // The form, life unit and nominal load choices are the loading dialog's own rules.
    for (const FieldRule& rule : loadingFields())
        if (rule.symbol == "loadAsForce" || rule.symbol == "lifeInCycles" || rule.symbol == "Ftjm" ||
            rule.symbol == "Tjm")
            rules.push_back(rule);
    addLevels(rules, std::make_index_sequence<kMaxLevels>());
    return rules;
}

} // namespace

FieldTable spectrumFields() {
    static const std::vector<FieldRule> rules = spectrumRules();
    return rules;
}

} // namespace gearcap
