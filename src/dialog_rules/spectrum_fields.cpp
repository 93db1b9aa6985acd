// Field rules of the spectrum dialog: the level count, the cells of the 20 levels as
// "spectrumX(3)", "spectrumY(3)", "levelSpeed(3)", "KHbeta(3)", "KHalfa(3)", "KFalfa(3)", "Kv(3)",
// the reference loads, the kinds of the axes and the dialog's commands.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "base/gear_symbol.h"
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
    // A rule's functions get the pair, the port and the text but no level, so the level is part of
    // the type: LevelCells<3>::time is the function behind "spectrumX(3)".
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
    // The stored number as it stands, hence a ratio while the dialog holds ratios.
    static double loadValue(const GearPair& g) { return g.spectrumY[level]; }
    static double speedValue(const GearPair& g) { return g.levelSpeed[level]; }
    template <LevelFactor which> static double factorValue(const GearPair& g) {
        return levelFactorValue(g, level, which);
    }

    static std::string timeText(const GearPair& g) { return spectrumTimeText(g.spectrumX[level]); }
    static std::string loadText(const GearPair& g) { return spectrumLoadText(g, g.spectrumY[level]); }
    // Takes the number from factorValue and leaves it to levelFactorText to show nothing when the
    // factors no longer fit the levels.
    template <LevelFactor which> static std::string factorText(const GearPair& g) {
        return levelFactorText(g, factorValue<which>(g));
    }
};

// The case's conditions of a level's cells: the rows of the spectrum, the speeds of the wide layout,
// and the factors only as typed (computed ones come from "Compute factors", given ones from their
// dialogs). The loads are given absolute; the kind of axis Y follows them.
bool factorsTyped(const GearPair& g) {
    return spectrumWideLayout(g) && g.noLevelFactors && g.KHbetaGiven && g.directKHalfa && g.directKFalfa &&
           g.directKv && KHbetaDirectInput(g);
}

// Every factor of the levels and of the pair is 1: "Factors = 1" gives them.
bool factorsAllOne(const GearPair& g) {
    // An exact comparison is enough, because factorsOne stores the number 1 itself. Levels above
    // the count are not looked at, as factorsOne does not write them.
    if (g.KHbeta != 1 || g.KFbeta != 1 || g.KHalfa != 1 || g.KFalfa != 1 || g.Kv != 1) return false;
    for (int i = 1; i <= levelCount(g); ++i)
        for (double factor :
             {g.KHbetaLevel[i], g.KFbetaLevel[i], g.KHalfaLevel[i], g.KFalfaLevel[i], g.KvLevel[i]})
            if (factor != 1) return false;
    return true;
}

template <int level> bool levelInCase(const GearPair& g) {
    return spectrumLoading(g) && level <= levelCount(g);
}
template <int level> bool speedInCase(const GearPair& g) {
    return level <= levelCount(g) && spectrumWideLayout(g);
}
template <int level> bool factorInCase(const GearPair& g) {
    return level <= levelCount(g) && factorsTyped(g) && !factorsAllOne(g);
}
// Factors typed before a load or level count that left the cells empty are given before the levels.
template <int level> bool factorBeforeLevels(const GearPair& g) {
    return g.factorCellsEmpty && factorInCase<level>(g);
}

// Symbols live as long as the table that points to them.
std::string_view storedLevelSymbol(std::string_view column, int level) {
    // A deque does not move its elements when it grows at the end, so views handed out earlier
    // stay valid. In a vector, growth would move the strings and leave those views dangling. Being
    // static, the deque outlives the building of the table.
    static std::deque<std::string> symbols;
    return symbols.emplace_back(levelSymbol(column, level));
}

constexpr FieldDescription kTime{.unit = "cycles or h", .accepts = "> 0"};
constexpr FieldDescription kLoad{.unit = "N·m, N or a ratio",
                                 .accepts = "> 0; ratios: j/1 < 1, 1/j and j/min > 1"};
constexpr FieldDescription kSpeed{.unit = "rev/min", .accepts = "> 0"};
constexpr FieldDescription kAtLeastOne{.accepts = ">= 1"};
constexpr FieldDescription kPositiveFactor{.accepts = "> 0"};

template <int level> void addLevel(std::vector<FieldRule>& rules) {
    using C = LevelCells<level>;
    rules.push_back({storedLevelSymbol("spectrumX", level),
                     FieldKind::Edit,
                     {},
                     &C::time,
                     &C::timeValue,
                     &C::timeText,
                     kTime,
                     &levelInCase<level>});
    rules.push_back({storedLevelSymbol("spectrumY", level),
                     FieldKind::Edit,
                     {},
                     &C::load,
                     &C::loadValue,
                     &C::loadText,
                     kLoad,
                     &levelInCase<level>});
}

template <int level> void addLevelSpeed(std::vector<FieldRule>& rules) {
    using C = LevelCells<level>;
    rules.push_back({storedLevelSymbol("levelSpeed", level),
                     FieldKind::Edit,
                     {1, 1},
                     &C::speed,
                     &C::speedValue,
                     nullptr,
                     kSpeed,
                     &speedInCase<level>});
}

template <int level> void addLevelFactors(std::vector<FieldRule>& rules) {
    using C = LevelCells<level>;
    const auto factor = [&](std::string_view column, auto accept, auto value, auto text,
                            FieldDescription about) {
        rules.push_back({storedLevelSymbol(column, level),
                         FieldKind::Edit,
                         {1, 3},
                         accept,
                         value,
                         text,
                         about,
                         &factorInCase<level>,
                         false,
                         &factorBeforeLevels<level>,
                         "spectrum"});
    };
    factor("KHbeta", &C::template factor<LevelFactor::KHbeta>, &C::template factorValue<LevelFactor::KHbeta>,
           &C::template factorText<LevelFactor::KHbeta>, kAtLeastOne);
    factor("KHalfa", &C::template factor<LevelFactor::KHalfa>, &C::template factorValue<LevelFactor::KHalfa>,
           &C::template factorText<LevelFactor::KHalfa>, kPositiveFactor);
    factor("KFalfa", &C::template factor<LevelFactor::KFalfa>, &C::template factorValue<LevelFactor::KFalfa>,
           &C::template factorText<LevelFactor::KFalfa>, kPositiveFactor);
    factor("Kv", &C::template factor<LevelFactor::Kv>, &C::template factorValue<LevelFactor::Kv>,
           &C::template factorText<LevelFactor::Kv>, kAtLeastOne);
}

// The speeds before the times: a speed derives the other unit of every level's time again, which may
// change the times of the unit in force in their last digits; the times after it give them exactly.
template <std::size_t... index> void addLevels(std::vector<FieldRule>& rules, std::index_sequence<index...>) {
    (addLevelSpeed<static_cast<int>(index) + 1>(rules), ...);
    (addLevel<static_cast<int>(index) + 1>(rules), ...);
}

template <std::size_t... index>
void addLevelFactors(std::vector<FieldRule>& rules, std::index_sequence<index...>) {
    (addLevelFactors<static_cast<int>(index) + 1>(rules), ...);
}

double levelCountValue(const GearPair& g) {
    return g.p;
}

// A reference load field: shown for its ratio kind and load form only.
template <bool jMin, bool asForce> Accept acceptReference(GearPair& g, UserPort& ui, std::string_view text) {
    // A field that is not on show is refused without a message, so a reference load cannot be set
    // before its ratio kind is chosen.
    if (!referenceFieldShown(g, jMin, asForce)) return Accept::refused();
    const auto value = parseReal(text);
    if (!value || !(*value > 0)) {
        ui.message("Invalid input");
        return Accept::refused();
    }
    setReferenceLoad(g, *value);
    // The ratios keep their numbers while the absolute loads move with the reference: 0.5 means 80
    // at a reference of 160 and 100 at 200. The factors therefore no longer fit.
    spectrumFieldAccepted(g, true);
    return Accept::ok();
}

// Turns a data member into a plain function by taking its pointer as a template argument. The
// members are named through SpectrumInputs, which works because GearPair derives from it.
template <auto member> double scalar(const GearPair& g) {
    return g.*member;
}
template <auto member> double flag(const GearPair& g) {
    return g.*member ? 1 : 0;
}

Accept acceptAxisY(GearPair& g, UserPort&, std::string_view text) {
    const auto item = itemNumber(text, 1, 4);
    if (!item) return Accept::refused();
    if (!axisYChoiceEnabled(g, static_cast<AxisY>(*item)))
        return Accept::refusedDisabled("a ratio kind is disabled until every load of the levels is given");
    chooseAxisY(g, static_cast<AxisY>(*item));
    return Accept::ok();
}

double axisYValue(const GearPair& g) {
    return static_cast<int>(axisYKind(g));
}

Accept acceptCumulative(GearPair& g, UserPort&, std::string_view text) {
    const auto item = itemNumber(text, 0, 1);
    if (!item) return Accept::refused();
    // Times already entered are converted by this call, not just read differently.
    chooseCumulativeX(g, *item == 1);
    return Accept::ok();
}

// The dialog opens for a load spectrum only: its buttons act on nothing else.
Accept refusedWithoutSpectrum() {
    return Accept::refusedDisabled(
        "the spectrum dialog opens with multilevel loading only (loadInputMethod=2)");
}

// A command of the dialog runs on "1".
template <void (*command)(GearPair&, UserPort&), bool (*enabled)(const GearPair&) = nullptr>
Accept acceptCommand(GearPair& g, UserPort& ui, std::string_view text) {
    if (!commandGiven(text)) return Accept::refused();
    if (!spectrumLoading(g)) return refusedWithoutSpectrum();
    if (enabled != nullptr && !enabled(g)) return Accept::refused();
    command(g, ui);
    return Accept::ok();
}

// This and the next three wrappers add the port parameter that acceptCommand expects of a command.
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
    if (!spectrumLoading(g)) return refusedWithoutSpectrum();
    return acceptSpectrum(g, ui);
}

bool never(const GearPair&) {
    return false;
}
template <bool asForce> bool nominalLoadInCase(const GearPair& g) {
    return approximateSpectrum(g) && g.loadAsForce == asForce;
}
bool spectrumEntered(const GearPair& g) {
    return spectrumLoading(g);
}
// The service life dialog confirms the spectrum of its own question.
bool confirmedHere(const GearPair& g) {
    return spectrumEntered(g) && !g.serviceLifeOn;
}
bool factorsComputed(const GearPair& g) {
    return spectrumWideLayout(g) && !g.noLevelFactors;
}
bool factorsOneInCase(const GearPair& g) {
    return factorsTyped(g) && factorsAllOne(g);
}

constexpr ChoiceItem kAxisYItems[] = {
    {1, "Absolute values"}, {2, "Ratio 1 / j"}, {3, "Ratio j / 1"}, {4, "Ratio j / min"}};
constexpr ChoiceItem kAxisXItems[] = {{0, "Per level"}, {1, "Cumulative"}};
constexpr FieldDescription kReferenceForce{.unit = "N", .accepts = "> 0, for its ratio kind"};
constexpr FieldDescription kReferenceTorque{.unit = "N·m", .accepts = "> 0, for its ratio kind"};

// In the order a case replays them: the level count (a new one keeps the levels that remain), the kind of
// axis X, the levels, their factors, the kind of axis Y (which needs every load), then "O&k".
std::vector<FieldRule> spectrumRules() {
    using SI = SpectrumInputs;
    // cumulativeX stands before the times because changing it converts the times present. On
    // cleared levels it converts zeros, and the times that follow are taken in the chosen sense.
    std::vector<FieldRule> rules = {
        {.symbol = "p",
         .accept = acceptLevelCount,
         .value = levelCountValue,
         .about = {.accepts = "1 .. 20, whole", .messageTellsLimit = true},
         .inCase = spectrumEntered},
        {.symbol = "cumulativeX",
         .kind = FieldKind::Choice,
         .accept = acceptCumulative,
         .value = flag<&SI::cumulativeX>,
         .about = {.choices = kAxisXItems},
         .inCase = spectrumEntered},
    };
    // The form, life unit and nominal load choices are the loading dialog's own rules; a case gives
    // the nominal load of the approximate methods here.
    for (FieldRule rule : loadingFields()) {
        // The loop variable is a copy, so the changed conditions hold in this table and the
        // loading dialog keeps its own.
        if (rule.symbol == "loadAsForce" || rule.symbol == "lifeInCycles") rule.inCase = never;
        if (rule.symbol == "Ftjm") rule.inCase = nominalLoadInCase<true>;
        if (rule.symbol == "Tjm") rule.inCase = nominalLoadInCase<false>;
        // Of the loading fields, just the four named above are taken over. The comparison with
        // never finds the first two, since that function is private to this code and no rule from
        // elsewhere can carry it.
        if (rule.inCase == never || rule.symbol == "Ftjm" || rule.symbol == "Tjm") rules.push_back(rule);
    }
    // Adds 60 rules: three cells for each of the 20 levels.
    addLevels(rules, std::make_index_sequence<kMaxLevels>());
    // The commands follow the level cells because computeFactors is refused until all loads are
    // positive.
    std::vector<FieldRule> commands = {
        {.symbol = "computeFactors",
         .kind = FieldKind::Command,
         .accept = acceptCommand<computeLevelFactors, computeFactorsEnabled>,
         .about = {.accepts = "1, with every load of the levels given"},
         .inCase = factorsComputed},
        {.symbol = "factorsOne",
         .kind = FieldKind::Command,
         .accept = acceptCommand<factorsOneCommand>,
         .inCase = factorsOneInCase},
        {.symbol = "nominalSpeeds",
         .kind = FieldKind::Command,
         .accept = acceptCommand<nominalSpeedsCommand>},
        {.symbol = "resetSpectrum", .kind = FieldKind::Command, .accept = acceptCommand<resetCommand>},
    };
    rules.insert(rules.end(), commands.begin(), commands.end());
    // The factor cells come after the commands, since factorsOne and computeFactors write over
    // whatever factors the levels hold.
    addLevelFactors(rules, std::make_index_sequence<kMaxLevels>());
    // axisY comes after the loads, as a ratio kind is refused while a load is missing, and the
    // reference loads come after axisY, as their fields need the kind. The closing commands end
    // the list.
    std::vector<FieldRule> closing = {
        {.symbol = "axisY",
         .kind = FieldKind::Choice,
         .accept = acceptAxisY,
         .value = axisYValue,
         .about = {.accepts = "a ratio kind needs every load; it is left through 1", .choices = kAxisYItems},
         .inCase = spectrumEntered},
        {.symbol = "Ftmax",
         .format = {1, 1},
         .accept = acceptReference<false, true>,
         .value = scalar<&SI::Ftmax>,
         .about = kReferenceForce,
         .inCase = never},
        {.symbol = "Tmax",
         .format = {1, 1},
         .accept = acceptReference<false, false>,
         .value = scalar<&SI::Tmax>,
         .about = kReferenceTorque,
         .inCase = never},
        {.symbol = "Ftmin",
         .format = {1, 1},
         .accept = acceptReference<true, true>,
         .value = scalar<&SI::Ftmin>,
         .about = kReferenceForce,
         .inCase = never},
        {.symbol = "Tmin",
         .format = {1, 1},
         .accept = acceptReference<true, false>,
         .value = scalar<&SI::Tmin>,
         .about = kReferenceTorque,
         .inCase = never},
        {.symbol = "spectrumOk", .kind = FieldKind::Command, .accept = acceptOk, .inCase = confirmedHere},
        {.symbol = "spectrumEsc", .kind = FieldKind::Command, .accept = acceptCommand<escapeCommand>},
    };
    rules.insert(rules.end(), closing.begin(), closing.end());
    return rules;
}

} // namespace

FieldTable spectrumFields() {
    // Built at the first call and kept until the program ends. Building it again would also add a
    // second set of symbols to the deque of storedLevelSymbol.
    static const std::vector<FieldRule> rules = spectrumRules();
    return rules;
}

} // namespace gearcap
