// Cells of the spectrum levels with their rules and order notes.
#include "dialog_rules/spectrum_cells.h"

#include <string>

#include "base/number_text.h"
#include "dialog_rules/load_factor_range.h"
#include "dialog_rules/spectrum_dialog_rules.h"
#include "loading/life_conversion.h"

namespace gearcap {

namespace {

// Checks the text typed into one cell of a spectrum level and stores the number in the pair. The
// accept functions first ask whether the cell exists in the present layout, then parse, and refuse
// a bad number with a message. An accepted entry ends in spectrumFieldAccepted, whose flag says
// whether the level factors still fit. Wrong order between neighbouring levels only gives a
// message here; checkLevelOrder refuses it when the dialog is confirmed.
constexpr std::string_view kInvalidInput = "Invalid input";

// Levels count from 1, so 0 and numbers above the level count are turned away before they index
// the level arrays.
bool rowShown(const GearPair& g, int level) {
    return level >= 1 && level <= levelCount(g);
}

std::string greaterThanPrevious(int level) {
    return "Value [" + std::to_string(level) + "] must be greater than the previous one [" +
           std::to_string(level - 1) + "]";
}
std::string smallerThanPrevious(int level) {
    return "Value [" + std::to_string(level) + "] must be smaller than the previous one [" +
           std::to_string(level - 1) + "]";
}
std::string smallerThanSubsequent(int level) {
    return "Value [" + std::to_string(level) + "] must be smaller than the subsequent one [" +
           std::to_string(level + 1) + "]";
}

// The next level's value, when it is one of the spectrum and was typed since the dialog opened:
// a value left from before would be a stale neighbour.
bool nextIsSmallerOrEqual(const GearPair& g, const Levels<double, SpectrumOrder>& values,
                          const Levels<bool, SpectrumOrder>& typed, int level) {
    // The last level has no successor; testing this first keeps level + 1 inside the spectrum.
    if (level >= levelCount(g) || !typed[level + 1]) return false;
    // A next value of 0 counts as not filled in: 5 before 0 gives no note, 5 before 5 does.
    return values[level + 1] > 0 && values[level] >= values[level + 1];
}

bool loadInRange(const GearPair& g, int level, double Y) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(Y > 0)) return false;
    // The bounds around 1 apply only while the loads are held as ratios; absolute loads need only
    // be positive.
    const AxisY kind = loadsAreRatios(g) ? axisYKind(g) : AxisY::Absolute;
    // Level 1 is the reference 1 here, so a lower level may hold 0.8 but not 1.
    if (level >= 2 && kind == AxisY::JMax) return Y < 1;
    if (level >= 2 && (kind == AxisY::MaxJ || kind == AxisY::JMin)) return Y > 1;
    if (level == 1 && kind == AxisY::JMin) return Y > 1;
    return true;
}

void loadOrderNotes(const GearPair& g, UserPort& ui, int level) {
    if (level < 2) return;
    const Levels<double, SpectrumOrder>& Y = g.spectrumY;
    // Ratios max/j grow while the loads fall: loads of 100 and 50 are held as 1 and 2.
    const bool rising = loadsAreRatios(g) && axisYKind(g) == AxisY::MaxJ;
    if (rising && Y[level] <= Y[level - 1]) ui.message(greaterThanPrevious(level));
    if (!rising && Y[level] >= Y[level - 1]) ui.message(smallerThanPrevious(level));
    if (rising && nextIsSmallerOrEqual(g, Y, g.loadCellTyped, level))
        ui.message(smallerThanSubsequent(level));
}

bool factorInRange(LevelFactor factor, double value) {
    // Indexed by the LevelFactor value, so the entries must keep the order of that enumeration.
    static constexpr LoadFactorKind kKinds[] = {LoadFactorKind::KHbeta, LoadFactorKind::KHalfa,
                                                LoadFactorKind::KFalfa, LoadFactorKind::Kv};
    return loadFactorAllowed(kKinds[static_cast<int>(factor)], value);
}

// A typed level factor is taken as it stands: the factors count as given from now on.
void factorsTakenAsEntered(GearPair& g) {
    // With noLevelFactors set, activateSpectrumDialog skips computeLevelFactors, which would
    // overwrite the typed factors on reopening.
    g.noLevelFactors = g.KHbetaGiven = g.directKHalfa = g.directKFalfa = g.directKv = true;
    g.KHbetaMethod = KHbetaSource::DirectInput;
}

} // namespace

// The value is stored as typed, also when the rule refuses it; "O&k" checks the levels again.
Accept acceptTimeCell(GearPair& g, UserPort& ui, std::string_view text, int level) {
    if (!rowShown(g, level)) return Accept::refused();
    const auto value = parseReal(text);
    if (value) {
        g.spectrumX[level] = *value;
        g.timeCellTyped[level] = true;
    }
    if (!value || !(*value > 0)) {
        ui.message(kInvalidInput);
        return Accept::refused();
    }
    // Only cumulative times have to rise; single durations may come in any order.
    if (g.cumulativeX) {
        const Levels<double, SpectrumOrder>& X = g.spectrumX;
        if (level >= 2 && X[level] <= X[level - 1]) ui.message(greaterThanPrevious(level));
        if (nextIsSmallerOrEqual(g, X, g.timeCellTyped, level)) ui.message(smallerThanSubsequent(level));
    }
    spectrumFieldAccepted(g, false);
    return Accept::ok();
}

Accept acceptLoadCell(GearPair& g, UserPort& ui, std::string_view text, int level) {
    // Two cases disable the cell, a level outside the spectrum and the reference level, and the
    // text tells which one applies.
    if (!loadCellEnabled(g, level))
        return Accept::refusedDisabled(
            level >= 1 && level <= levelCount(g)
                ? "it is disabled: the level holds the reference load of the ratios"
                : "it is disabled: the spectrum has " + std::to_string(levelCount(g)) + " levels");
    const auto value = parseReal(text);
    if (value) {
        g.spectrumY[level] = *value;
        g.loadCellTyped[level] = true;
    }
    if (!value || !loadInRange(g, level, *value)) {
        ui.message(kInvalidInput);
        return Accept::refused();
    }
    loadOrderNotes(g, ui, level);
    // A changed load empties the factor cells, so the wide layout is refused at confirmation until
    // factors are given again.
    spectrumFieldAccepted(g, true);
    return Accept::ok();
}

// A refused speed is not stored: the hours of the level are divided by it.
Accept acceptSpeedCell(GearPair& g, UserPort& ui, std::string_view text, int level) {
    if (!rowShown(g, level) || !spectrumWideLayout(g)) return Accept::refused();
    const auto value = parseReal(text);
    if (!value || !(*value > 0)) {
        ui.message(kInvalidInput);
        return Accept::refused();
    }
    g.levelSpeed[level] = *value;
    // Must follow the store above, since the hours are derived from the new speed.
    deriveLifeInBothUnits(g);
    spectrumFieldAccepted(g, true);
    return Accept::ok();
}

namespace {

// One switch serves both accessors: a const pair yields a const reference, a mutable one a
// writable reference.
template <class Pair> auto& factorOf(Pair& g, int level, LevelFactor factor) {
    switch (factor) {
    case LevelFactor::KHbeta:
        return g.KHbetaLevel[level];
    case LevelFactor::KHalfa:
        return g.KHalfaLevel[level];
    case LevelFactor::KFalfa:
        return g.KFalfaLevel[level];
    case LevelFactor::Kv:
        break;
    }
    return g.KvLevel[level];
}

} // namespace

// Writing through this reference skips the range check and the flags that acceptFactorCell keeps.
double& levelFactor(GearPair& g, int level, LevelFactor factor) {
    return factorOf(g, level, factor);
}
double levelFactorValue(const GearPair& g, int level, LevelFactor factor) {
    return factorOf(g, level, factor);
}

// A refused factor is not stored: a factor below its limit would reach the level stresses.
Accept acceptFactorCell(GearPair& g, UserPort& ui, std::string_view text, int level, LevelFactor factor) {
    if (!rowShown(g, level) || !spectrumWideLayout(g)) return Accept::refused();
    factorsTakenAsEntered(g);
    const auto value = parseReal(text);
    if (!value || !factorInRange(factor, *value)) {
        ui.message(kInvalidInput);
        return Accept::refused();
    }
    levelFactor(g, level, factor) = *value;
    // One accepted factor clears both flags for the whole spectrum; the other cells then count
    // with the values they hold.
    g.levelFactorsOutdated = g.factorCellsEmpty = false;
    // Passing true would mark the cells empty again straight after the line above.
    spectrumFieldAccepted(g, false);
    return Accept::ok();
}

} // namespace gearcap
