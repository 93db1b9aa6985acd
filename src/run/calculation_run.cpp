// The Calculation command, the input completeness check and the calculation driver.
#include "run/calculation_run.h"

#include <algorithm>

#include "base/run_stop.h"
#include "factors/accuracy.h"
#include "factors/level_factors.h"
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

// Checks 2 to 5 of the completeness check, each of which ends it.
void checkLoadsOfMethod(GearPair& g, UserPort& ui) {
    if (spectrumLoading(g)) {
        if (haibach(g) && g.loadAsForce && anyNotPositive(g.FtFe, g.FtHe))
            return incomplete(g, ui, "All the equivalent forces are not counted - enter spectrum.");
        if (haibach(g) && !g.loadAsForce && anyNotPositive(g.TFe, g.THe))
            return incomplete(g, ui, "All the equivalent torque moments are not counted - enter spectrum.");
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
}

// The spectrum stage before the driver: the level factors and the evaluation of the levels.
void prepareSpectrum(GearPair& g, PairParts& parts) {
    permissibleContactStresses(g, parts);
    // The first KHbeta routine of the passes at the equivalent loads takes these KFbeta.
    if (!g.directKFbeta) KFbetaOfLevels(g, parts);
    levelLoadFactorProducts(g);
    spectrumStage(g, parts);
}

// The load factors of the pair are computed once for the pair unless the levels carry them.
bool factorsOfThePair(const GearPair& g) {
    return oneLevelLoading(g) || approximateMethod(g);
}

void levelLoadFactors(GearPair& g, PairParts& parts) {
    // The levels differ in force and speed only: the working deviations are those of the pair.
    updateDeviations(g, parts);
    for (int i = 1; i <= levelCount(g); ++i) {
        if (kvByMethodC(g))
            KvOfLevelC(g, parts, i);
        else
            KvOfLevelB(g, parts, i, Deviations::Current);
    }
    for (int i = 1; i <= levelCount(g); ++i)
        TransverseFactorsOfLevel(g, parts, i, Deviations::Current);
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
    // The spectrum's stresses and the driver's solve the same Teta equations.
    PairParts parts(ui);
    if (spectrumLoading(g)) prepareSpectrum(g, parts);
    calculationDriver(g, parts);
    if (!g.calculationValid) return RunOutcome::Stopped;
    maximumStresses(g);
    return RunOutcome::Results;
}

void calculationDriver(GearPair& g, UserPort& ui) {
    PairParts parts(ui);
    calculationDriver(g, parts);
}

void calculationDriver(GearPair& g, PairParts& parts) {
    UserPort& ui = parts;
    g.calculationValid = true;
    g.calculationRunning = true;
    checkDimensions(g, ui);
    if (!g.calculationValid) return;

    faceWidths(g);
    nominalForces(g, ui);
    // The stages from here on share the parts of the pair with those of a spectrum before, which
    // computed them from the same face widths and inputs; only the nominal force has changed since.
    parts.forget(PairPart::Stiffness);
    contactRatios(g, parts);
    if (!g.calculationValid) return;
    if (g.Epsilongama < 1) {
        stopRun(g, ui, "Factor Epsilongama < 1. Change gears geometry.");
        ui.openDialog(DialogId::Geometry);
        return;
    }
    if (g.Epsilonalfan >= 2.5)
        ui.message(
            "Factor Epsilonalfan >= 2.5 - calculation is invalid.\r        But it is possible to resume.");

    meshStiffness(g, parts);
    basicContactFactors(g, ui);
    if (factorsOfThePair(g) && !g.directKv) {
        if (kvByMethodC(g))
            KvMethodC(g, ui);
        else
            KvMethodB(g, parts);
        if (!g.calculationValid) return;
    }
    if (KHbetaByMethodC(g)) KHbetaMethodC(g, parts);
    if (factorsOfThePair(g)) transverseFactors(g, parts);
    if (!g.calculationValid) return;

    generatingShiftCoefficients(g, ui);
    if (!g.calculationValid) return;
    contactStresses(g, parts);
    if (!g.calculationValid) return;
    bendingStresses(g, parts);
    if (!g.calculationValid) return;

    if (spectrumLoading(g) && !g.noLevelFactors) levelLoadFactors(g, parts);
    CheckValidity(g);
    g.calculationRunning = false;
}

void generatingShiftCoefficients(GearPair& g, UserPort& ui) {
    for (int gear : {1, 2}) {
        const double xE = generatingShiftCoefficient(g, gear);
        if (!finiteOrStop(g, ui, xE, "xE#", gear)) return;
        g.xE[gear] = xE;
    }
}

} // namespace gearcap
