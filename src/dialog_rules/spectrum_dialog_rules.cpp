// Activation, commands, "O&k" and "&Esc" of the spectrum dialog.
#include "dialog_rules/spectrum_dialog_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/shown_texts.h"
#include "base/validity_slots.h"
#include "dialog_rules/loading_dialog_rules.h"
#include "factors/level_factors.h"
#include "geometry/contact_ratios.h"
#include "geometry/dimensions.h"
#include "loading/life_conversion.h"
#include "loading/load_forms.h"
#include "loading/spectrum_levels.h"
#include "run/spectrum_stage.h"

namespace gearcap {

namespace {

// With a ratio kind the level of the reference load is fixed at 1.
void fixReferenceLevel(GearPair& g) {
    // The reference is the load that the ratios are taken to: the last level for j/min, where the
    // loads have fallen to their smallest, and level 1 for the other ratio kinds. With 5 levels,
    // j/min sets spectrumY[5] and the others set spectrumY[1].
    if (!loadsAreRatios(g)) return;
    g.spectrumY[axisYKind(g) == AxisY::JMin ? levelCount(g) : 1] = 1;
}

// The levels from `first` on start empty, at the pinion speed n1.
void clearLevelsFrom(GearPair& g, int first) {
    for (int i = first; i <= kMaxLevels; ++i) {
        g.spectrumX[i] = 0;
        g.spectrumY[i] = 0;
        g.levelSpeed[i] = g.n1;
        g.timeCellTyped[i] = g.loadCellTyped[i] = false;
    }
}

void clearLevels(GearPair& g) {
    clearLevelsFrom(g, 1);
    fixReferenceLevel(g);
}

// With j/min the last level holds the reference load: a spectrum cut to `levels` takes the load of
// its new last level as the reference, so that the loads of the levels that remain stay as they were.
void cutAtMinimumReference(GearPair& g, int levels) {
    if (!loadsAreRatios(g) || axisYKind(g) != AxisY::JMin || !(g.spectrumY[levels] > 0)) return;
    const double reference = absoluteLoad(g, levels);
    for (int i = 1; i <= levels; ++i)
        g.spectrumY[i] = absoluteLoad(g, i) / reference;
    setReferenceLoad(g, reference);
}

Accept refusal(UserPort& ui, std::string_view text, std::string focus) {
    ui.message(text);
    return Accept::refusedFocus(std::move(focus));
}

// The tests read !(x > 0), so zero, negative values and NaN all count as not positive.
bool anyTimeOrLoadNotPositive(const GearPair& g) {
    for (int i = 1; i <= levelCount(g); ++i)
        if (!(g.spectrumX[i] > 0) || !(g.spectrumY[i] > 0)) return true;
    return false;
}

// The order of the levels: rising cumulative times, falling loads (rising for max/j).
Accept checkLevelOrder(const GearPair& g, UserPort& ui) {
    bool loadError = false;
    for (int i = 2; i <= levelCount(g); ++i) {
        if (g.cumulativeX && g.spectrumX[i] <= g.spectrumX[i - 1]) {
            ui.message(shownText(ShownText::LevelTimesInvalid));
            return Accept::refusedFocus("spectrumX(1)");
        }
        // Only loads held as ratios 1/j rise; absolute loads fall whatever kind is chosen.
        const bool rising = loadsAreRatios(g) && axisYKind(g) == AxisY::MaxJ;
        const bool wrong =
            rising ? g.spectrumY[i] <= g.spectrumY[i - 1] : g.spectrumY[i] >= g.spectrumY[i - 1];
        if (wrong) {
            ui.message(shownText(ShownText::LevelLoadsInvalid));
            loadError = true;
        }
    }
    return loadError ? Accept::refusedFocus("spectrumY(1)") : Accept::ok();
}

Accept checkSpectrumInputs(const GearPair& g, UserPort& ui) {
    // A load or time below zero would pass a test for zero and give no stress; it counts as missing.
    if (anyTimeOrLoadNotPositive(g))
        return refusal(ui, shownText(ShownText::LevelValuesZero), "spectrumX(1)");
    if (spectrumWideLayout(g) && factorCellsShownEmpty(g))
        return refusal(ui, shownText(ShownText::LevelFactorsMissing), "computeFactors");
    if (approximateMethod(g) && g.Ftjm == 0 && g.Tjm == 0)
        return refusal(ui, shownText(ShownText::NominalLoadMissing), g.loadAsForce ? "Ftjm" : "Tjm");
    return checkLevelOrder(g, ui);
}

// The pair's geometry that the level factors stand on, as the run computes it first.
void levelFactorGround(GearPair& g, UserPort& ui) {
    faceWidths(g);
    contactRatios(g, ui);
    meshStiffness(g, ui);
}

// "Compute factors": the routines of every level, the dynamic factors first.
StageResult levelFactorRoutines(Run& run) {
    GearPair& g = run.g;
    for (int i = 1; i <= levelCount(g); ++i) {
        if (auto stop = kvByMethodC(g) ? KvOfLevelC(run, i) : KvOfLevelB(run, i)) return stop;
    }
    lowerLevelTransverseSlots(g);
    for (int i = 1; i <= levelCount(g); ++i)
        if (auto stop = KHbetaOfLevel(run, i)) return stop;
    for (int i = 1; i <= levelCount(g); ++i)
        if (auto stop = TransverseFactorsOfLevel(run, i)) return stop;
    return kGoOn;
}

} // namespace

void activateSpectrumDialog(GearPair& g, UserPort& ui) {
    if (g.spectrumDialogOpen) return;
    g.spectrumDialogOpen = true;
    g.timeCellTyped.fill(false);
    g.loadCellTyped.fill(false);
    loadsToKind(g);
    g.factorCellsEmpty = false;
    if (!spectrumLoading(g)) g.levelFactorsOutdated = true;
    if (!g.noLevelFactors) {
        levelForces(g);
        computeLevelFactors(g, ui);
    }
}

bool spectrumWideLayout(const GearPair& g) {
    return damageSpectrum(g);
}

void spectrumFieldAccepted(GearPair& g, bool factorsNoLongerFit) {
    if (spectrumLoading(g)) levelForces(g);
    if (factorsNoLongerFit) g.factorCellsEmpty = true;
}

Accept acceptLevelCount(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    if (!value || *value != std::floor(*value) || *value < 1 || *value > kMaxLevels) {
        ui.message("Number of load levels choose from 2 to 20");
        return Accept::refused();
    }
    const int p = static_cast<int>(*value);
    if (p != g.p) {
        // The levels that remain keep their cells; new ones start empty.
        const int before = levelCount(g);
        if (p < before) cutAtMinimumReference(g, p);
        g.p = p;
        clearLevelsFrom(g, std::min(before, p) + 1);
        fixReferenceLevel(g);
        // The factors of the levels that remain hold for their loads; an added level has none yet.
        if (p > before) g.factorCellsEmpty = true;
    }
    spectrumFieldAccepted(g, false);
    return Accept::ok();
}

bool axisYChoiceEnabled(const GearPair& g, AxisY kind) {
    if (kind == AxisY::Absolute || kind == axisYKind(g)) return true;
    // A ratio divides by loads, so all of them must be positive. From one ratio kind to another
    // the way leads through Absolute: j/max to j/min takes two choices.
    return axisYKind(g) == AxisY::Absolute && allLoadsPositive(g);
}

void chooseAxisY(GearPair& g, AxisY kind) {
    if (kind == axisYKind(g) || !axisYChoiceEnabled(g, kind)) return;
    const bool open = g.spectrumDialogOpen;
    if (open) loadsToAbsolute(g);
    setAxisYKind(g, kind);
    if (kind != AxisY::Absolute) setReferenceLoad(g, g.spectrumY[kind == AxisY::JMin ? levelCount(g) : 1]);
    if (open) loadsToKind(g);
    if (spectrumLoading(g)) levelForces(g);
}

void chooseCumulativeX(GearPair& g, bool cumulative) {
    // Without this return a repeated choice would sum or subtract a second time.
    if (cumulative == g.cumulativeX) return;
    // Summing runs upwards, so each level adds a finished sum: 10, 20, 30 becomes 10, 30, 60.
    // Subtracting runs downwards, so the level before still holds its sum: 60 - 30, then 30 - 10.
    if (cumulative)
        for (int i = 2; i <= levelCount(g); ++i)
            g.spectrumX[i] += g.spectrumX[i - 1];
    else
        for (int i = levelCount(g); i >= 2; --i)
            g.spectrumX[i] -= g.spectrumX[i - 1];
    g.cumulativeX = cumulative;
}

bool computeFactorsEnabled(const GearPair& g) {
    return allLoadsPositive(g);
}

void factorsOne(GearPair& g) {
    g.levelFactorsOutdated = false;
    g.factorCellsEmpty = false;
    for (int i = 1; i <= levelCount(g); ++i)
        g.KHbetaLevel[i] = g.KFbetaLevel[i] = g.KHalfaLevel[i] = g.KFalfaLevel[i] = g.KvLevel[i] = 1;
    g.KHbeta = g.KFbeta = g.KHalfa = g.KFalfa = g.Kv = 1;
    g.KHbetaGiven = g.directKHalfa = g.directKFalfa = g.directKv = g.noLevelFactors = true;
    g.KHbetaMethod = KHbetaSource::DirectInput;
}

void computeLevelFactors(GearPair& g, UserPort& ui) {
    g.levelFactorsOutdated = false;
    g.factorCellsEmpty = false;
    g.KHbetaGiven = g.noLevelFactors = g.directKHalfa = g.directKFalfa = g.directKv = false;
    g.KHbetaMethod = KHbetaSource::MethodC;
    levelForces(g);
    levelFactorGround(g, ui);
    lowerLevelDynamicSlots(g);
    runStages(g, ui, levelFactorRoutines);
    levelLoadFactorProducts(g);
}

void nominalLevelSpeeds(GearPair& g) {
    for (int i = 1; i <= levelCount(g); ++i)
        g.levelSpeed[i] = g.n1;
    // Speed ties hours to cycles: one hour at 1000 rev/min is 60000 revolutions. The lives are
    // therefore derived anew once the speeds have changed.
    deriveLifeInBothUnits(g);
    spectrumFieldAccepted(g, true);
}

bool factorCellsShownEmpty(const GearPair& g) {
    return g.levelFactorsOutdated || g.factorCellsEmpty;
}

void resetSpectrum(GearPair& g) {
    // The level count and the choices of both axes stay as they are.
    clearLevels(g);
}

Accept acceptSpectrum(GearPair& g, UserPort& ui) {
    Accept checked = checkSpectrumInputs(g, ui);
    if (!checked.accepted) return checked;
    deriveLifeInBothUnits(g);
    closeSpectrumDialog(g);
    if (!g.directKFbeta) KFbetaOfLevels(g);
    if (spectrumLoading(g)) levelLoadFactorProducts(g);
    // The evaluation is a run of its own: a run stopped before must not leave it silently undone.
    g.calculationValid = runStages(g, ui, spectrumStage);
    if (spectrumLoading(g) && g.p == 1) selectLoadInputMethod(g, ui, LoadInput::OneLevel);
    countDestructiveLevels(g);
    return Accept::ok();
}

// The spectrum keeps its edits but returns to the forms of the restored switches: absolute loads
// in the saved load form, times in the saved unit.
void escapeSpectrum(GearPair& g) {
    // Closing comes first, so that chooseLoadForm meets absolute loads and not ratios.
    closeSpectrumDialog(g);
    chooseLoadForm(g, g.savedLoadAsForce);
    if (g.lifeInCycles != g.savedLifeInCycles) chooseLifeUnit(g, g.savedLifeInCycles);
    // The nominal loads are written after the change of form, so the saved values are the ones
    // that stand.
    g.Ftjm = g.savedFtjm;
    g.Tjm = g.savedTjm;
    clearEquivalentLoads(g);
    for (int gear : {1, 2})
        g.FtFeEntered[gear] = g.FtHeEntered[gear] = false;
}

void closeSpectrumDialog(GearPair& g) {
    // The conversion comes before the flag falls, so spectrumDialogOpen is true for as long as
    // spectrumY can hold ratios; the display relies on that.
    loadsToAbsolute(g);
    g.spectrumDialogOpen = false;
    // Which cells were typed belongs to one opening of the dialog.
    g.timeCellTyped.fill(false);
    g.loadCellTyped.fill(false);
}

bool loadCellEnabled(const GearPair& g, int level) {
    if (level < 1 || level > levelCount(g)) return false;
    switch (axisYKind(g)) {
    case AxisY::JMax:
    case AxisY::MaxJ:
        // The reference cell is fixed at 1 by definition. A single level is its own reference and
        // stays open to entry, or the spectrum would have no load cell to type in.
        return level != 1 || g.p == 1;
    case AxisY::JMin:
        return level != levelCount(g) || g.p == 1;
    case AxisY::Absolute:
        return true;
    }
    return true;
}

} // namespace gearcap
