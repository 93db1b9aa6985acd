// The Calculation command, the input completeness check and the calculation driver.
#include "run/calculation_run.h"

#include <algorithm>

#include "base/shown_texts.h"
#include "factors/accuracy.h"
#include "factors/level_factors.h"
#include "factors/load_factor_validity.h"
#include "factors/load_factors.h"
#include "geometry/contact_ratios.h"
#include "geometry/dimensions.h"
#include "geometry/generating_shift.h"
#include "loading/spectrum_levels.h"
#include "run/spectrum_stage.h"
#include "run/validity_check.h"
#include "strength/contact_factors.h"
#include "strength/permissible_stresses.h"

namespace gearcap {

namespace {

bool anyNotPositive(const PerGear<double>& a, const PerGear<double>& b) {
    return !(a[1] > 0 && a[2] > 0 && b[1] > 0 && b[2] > 0);
}

// A failed completeness check: its message and the focus on the Load command.
void incomplete(GearPair& g, UserPort& ui, std::string_view text) {
    ui.message(text);
    ui.focusMainCommand(MainCommand::Load);
    g.inputsComplete = false;
}

// The first level whose value is not positive, or 0.
int firstLevelNotPositive(const GearPair& g, const Levels<double, SpectrumOrder>& values) {
    for (int level = 1; level <= levelCount(g); ++level)
        if (!(values[level] > 0)) return level;
    return 0;
}

// Checks 2 to 5 of the completeness check and the required life, each of which ends it.
void checkLoadsOfMethod(GearPair& g, UserPort& ui) {
    if (spectrumLoading(g)) {
        if (haibach(g) && g.loadAsForce && anyNotPositive(g.FtFe, g.FtHe))
            return incomplete(g, ui, shownText(ShownText::EquivalentForcesMissing));
        if (haibach(g) && !g.loadAsForce && anyNotPositive(g.TFe, g.THe))
            return incomplete(g, ui, shownText(ShownText::EquivalentTorquesMissing));
        if (firstLevelNotPositive(g, g.spectrumY) != 0)
            return incomplete(g, ui, "Not entered all the load inputs of the spectrum.");
        if (firstLevelNotPositive(g, g.spectrumX) != 0)
            return incomplete(g, ui, "Not entered all the cycle inputs of the spectrum.");
    }
    if (equivalentLoadInput(g)) {
        if (g.loadAsForce && anyNotPositive(g.FtFe, g.FtHe))
            return incomplete(g, ui, "Not entered all the forces.");
        if (!g.loadAsForce && anyNotPositive(g.TFe, g.THe))
            return incomplete(g, ui, "Not entered all the torque moments.");
    }
    // One level and the equivalent load take the required life from the loading data (a spectrum
    // from its levels); one that is not there, or that a data file holds as 0, is not entered.
    if (!spectrumLoading(g)) {
        if (g.lifeInCycles && !(g.NL[1] > 0 && g.NL[2] > 0))
            return incomplete(g, ui, "Not entered the required service life NL1, NL2.");
        if (!g.lifeInCycles && !(g.NLh[1] > 0))
            return incomplete(g, ui, "Not entered the required service life NL1h.");
    }
}

// The spectrum stage before the driver: the level factors and the evaluation of the levels.
StageResult prepareSpectrum(Run& run) {
    GearPair& g = run.g;
    if (auto stop = permissibleContactStresses(run)) return stop;
    // The first KHbeta routine of the passes at the equivalent loads takes these KFbeta.
    if (!g.directKFbeta) KFbetaOfLevels(run);
    levelLoadFactorProducts(g);
    return spectrumStage(run);
}

// The load factors of the pair are computed once for the pair unless the levels carry them.
bool factorsOfThePair(const GearPair& g) {
    return oneLevelLoading(g) || approximateMethod(g);
}

// The routines of every level with the validity checks of the level.
StageResult levelLoadFactors(Run& run) {
    GearPair& g = run.g;
    // The levels differ in force and speed only: the working deviations are those of the pair.
    updateDeviations(run);
    for (int i = 1; i <= levelCount(g); ++i) {
        if (auto stop = kvByMethodC(g) ? KvOfLevelC(run, i) : KvOfLevelB(run, i, Deviations::Current))
            return stop;
        if (levelCarriesLoad(g, i)) CheckLevelValidity(g, i);
    }
    for (int i = 1; i <= levelCount(g); ++i) {
        if (auto stop = TransverseFactorsOfLevel(run, i, Deviations::Current)) return stop;
        if (levelCarriesLoad(g, i)) CheckLevelTransverseValidity(g, i);
    }
    return kGoOn;
}

// The run's own face widths and nominal forces, the contact ratios and their limits.
StageResult forcesAndContactRatios(Run& run) {
    GearPair& g = run.g;
    faceWidths(g);
    if (auto stop = nominalForces(run)) return stop;
    // The stages from here on share the parts of the pair with those of a spectrum before, which
    // computed them from the same face widths and inputs; only the nominal force has changed since.
    run.parts.forget(PairPart::Stiffness);
    contactRatios(run);
    if (g.Epsilongama < 1)
        return stopWith(std::string(shownText(ShownText::TotalContactRatioBelowOne)), Caption::None,
                        DialogId::Geometry);
    if (g.Epsilonalfan >= 2.5)
        run.log.message(
            "Factor Epsilonalfan >= 2.5 - calculation is invalid.\r        But it is possible to resume.");
    return kGoOn;
}

// The stiffness, the contact factors and the load factors of the pair.
StageResult loadFactorsOfThePair(Run& run) {
    GearPair& g = run.g;
    if (auto stop = meshStiffness(run)) return stop;
    if (auto stop = basicContactFactors(run)) return stop;
    if (factorsOfThePair(g) && !g.directKv) {
        if (auto stop = kvByMethodC(g) ? KvMethodC(run) : KvMethodB(run)) return stop;
    }
    if (KHbetaByMethodC(g)) {
        if (auto stop = KHbetaMethodC(run)) return stop;
    }
    if (factorsOfThePair(g)) return transverseFactors(run);
    return kGoOn;
}

// After the stresses: the level factors of a spectrum that computes them, and the validity checks.
StageResult levelFactorsAndValidity(Run& run) {
    GearPair& g = run.g;
    if (spectrumLoading(g) && !g.noLevelFactors) {
        if (auto stop = levelLoadFactors(run)) return stop;
    }
    CheckValidity(g, tipInterferences(run));
    return kGoOn;
}

// A spectrum's levels are evaluated before the driver.
StageResult calculation(Run& run) {
    if (!spectrumLoading(run.g)) return calculationDriver(run);
    return andThen(run, prepareSpectrum(run), calculationDriver);
}

} // namespace

void checkInputs(GearPair& g, UserPort& ui) {
    g.inputsComplete = true;
    if (oneLevelLoading(g) && g.Ftjm == 0 && g.Tjm == 0) incomplete(g, ui, "Not specified load input.");
    checkLoadsOfMethod(g, ui);
}

RunOutcome runCalculation(GearPair& g, UserPort& ui) {
    checkInputs(g, ui);
    if (!g.inputsComplete) return RunOutcome::Incomplete;
    if (approximateMethod(g)) return RunOutcome::Schematization;
    // KHbeta from the contact pattern is that of the face width the pair has now, whichever dialog
    // changed it since the length was entered.
    if (KHbetaFromContactPattern(g) && g.bcal != 0) {
        KHbetaFromBcal(g);
        copyGivenKHbeta(g);
    }
    g.calculationValid = runStages(g, ui, calculation);
    if (!g.calculationValid) return RunOutcome::Stopped;
    maximumStresses(g);
    return RunOutcome::Results;
}

StageResult calculationDriver(Run& run) {
    return inOrder(run, checkDimensions, forcesAndContactRatios, loadFactorsOfThePair,
                   generatingShiftCoefficients, contactStresses, bendingStresses, levelFactorsAndValidity);
}

StageResult generatingShiftCoefficients(Run& run) {
    GearPair& g = run.g;
    for (int gear : {1, 2}) {
        const double xE = generatingShiftCoefficient(g, gear);
        if (auto stop = unlessFinite(xE, "xE#", gear)) return stop;
        g.xE[gear] = xE;
    }
    return kGoOn;
}

} // namespace gearcap
