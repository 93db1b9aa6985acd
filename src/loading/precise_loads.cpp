// Miner's and Haibach's evaluation of the spectrum levels.
#include "loading/precise_loads.h"

#include <cmath>
#include <string>

#include "base/gear_symbol.h"
#include "base/run_stop.h"
#include "loading/equivalent_factors.h"
#include "loading/equivalent_stress.h"
#include "loading/load_forms.h"
#include "loading/spectrum_levels.h"
#include "loading/spectrum_loads.h"

namespace gearcap {

namespace {

// One of the four cases: pinion or wheel, bending or contact.
struct PreciseCase {
    int gear;
    StressKind kind;
};

Levels<double, RisingOrder>& stressArray(GearPair& g, const PreciseCase& c) {
    return (c.kind == StressKind::Bending ? g.levelSigmaF : g.levelSigmaH)[c.gear];
}

// The level damages and cycles of the case, its equivalent stress and cycles.
StageResult evaluateCase(GearPair& g, const PreciseCase& c) {
    const bool bending = c.kind == StressKind::Bending;
    // Overwrites the decisive case of the pair; evaluateCases saves it beforehand and puts it
    // back.
    g.decisiveCase = loadCase(c.gear, c.kind);
    // Must come before `levels` is built, because LevelLoading holds its own copy of the stresses.
    levelStresses(g, c.gear, c.kind);
    // Nr and Ncum have no gear index, so they must already hold the cycles of this case's gear
    // when it is evaluated.
    const LevelLoading levels{levelCount(g), stressArray(g, c), g.Nr, g.Ncum};
    const SNCourse course = snCourse(g, c.gear, c.kind);
    const EquivalentStress eq = g.spectrumMethod == SpectrumMethod::Miner
                                    ? minerEquivalentStress(course, levels)
                                    : haibachEquivalentStress(course, levels);
    const std::string_view pattern = bending ? "SigmaF#ekv" : "SigmaH#ekv";
    // The damage is tested before the stress derived from it, so a damage that is not finite is
    // named as the cause. The damages, cycles and equivalent values are stored only after all the
    // checks; the level stresses are already overwritten by then.
    if (!std::isfinite(eq.D)) return cannotBeCalculated("D (" + gearSymbol(pattern, c.gear) + ")");
    if (auto stop = unlessFinite(eq.sigmaEq, pattern, c.gear)) return stop;
    // Only a spectrum that does the case no damage has the equivalent stress 0.
    if (!(eq.sigmaEq == 0 && eq.D == 0)) {
        if (auto stop = unlessPositive(eq.sigmaEq, pattern, c.gear)) return stop;
    }
    (bending ? g.levelDF : g.levelDH)[c.gear] = eq.damages;
    (bending ? g.levelNF : g.levelNH)[c.gear] = g.Nr;
    (bending ? g.SigmaFekv : g.SigmaHekv)[c.gear] = eq.sigmaEq;
    (bending ? g.NFekv : g.NHekv)[c.gear] = eq.Neq;
    return kGoOn;
}

StageResult evaluateCases(GearPair& g) {
    // Restored after the loop on both outcomes, so a stop in one case does not leave that case
    // marked as decisive.
    const LoadCase decisiveCase = g.decisiveCase;
    StageResult stop;
    forEachCaseOnItsCycles(g, [&](int gear, bool bending) {
        stop = evaluateCase(g, {gear, bending ? StressKind::Bending : StressKind::Contact});
        // False on a stop tells the loop not to go on, so `stop` still holds the reason when it is
        // returned.
        return !stop;
    });
    g.decisiveCase = decisiveCase;
    return stop;
}

CaseStresses equivalentStresses(const GearPair& g) {
    return {g.SigmaFekv, g.SigmaHekv};
}
CaseStresses referenceStresses(const GearPair& g) {
    return {g.SigmaFPref, g.SigmaHPref};
}

// The factors at `stresses`: by iteration when the levels' factors are computed, else interpolated.
StageResult factorsAt(Run& run, const CaseStresses& stresses, EquivalentFactorSet& set) {
    GearPair& g = run.g;
    // Interpolation cannot stop the run and does not touch the unsettled flag.
    if (g.noLevelFactors) {
        set = equivalentFactorsByInterpolation(g, stresses);
        return kGoOn;
    }
    bool settled = true;
    if (auto stop = equivalentFactorsByIteration(run, stresses, set, settled)) return stop;
    // Not settling is a warning and no stop: the set from the last pass is used. The flag is only
    // raised here, so it stays up if either the equivalent or the reference stresses fail to
    // settle.
    if (!settled) {
        g.equivalentFactorsUnsettled = true;
        run.log.message("The load factors of the equivalent load did not settle within " +
                            std::to_string(kMaxEquivalentFactorPasses) + " passes; the last pass is used.",
                        Caption::Warning);
    }
    return kGoOn;
}

// The fields of the data set that hold a set of the seven factors.
struct FactorFields {
    // Pointers to members let storeFactors write the equivalent and the reference set with the
    // same code.
    double GearPair::*Kv;
    double GearPair::*KHbeta;
    double GearPair::*KFbeta;
    double GearPair::*KHalfa;
    double GearPair::*KFalfa;
    double GearPair::*KH;
    double GearPair::*KF;
};
using G = GearPair;
// The initialisers are matched by position and share one type, so a swapped pair would compile and
// store factors in the wrong fields. Keep the order of FactorFields.
constexpr FactorFields kEquivalentFactors{&G::Kvekv,     &G::KHbetaekv, &G::KFbetaekv, &G::KHalfaekv,
                                          &G::KFalfaekv, &G::KHekv,     &G::KFekv};
constexpr FactorFields kReferenceFactors{&G::Kvref,     &G::KHbetaref, &G::KFbetaref, &G::KHalfaref,
                                         &G::KFalfaref, &G::KHref,     &G::KFref};

void storeFactors(GearPair& g, const EquivalentFactorSet& set, const FactorFields& fields) {
    g.*fields.Kv = set.Kv;
    g.*fields.KHbeta = set.KHbeta;
    g.*fields.KFbeta = set.KFbeta;
    g.*fields.KHalfa = set.KHalfa;
    g.*fields.KFalfa = set.KFalfa;
    // KH and KF are products formed from the set: Kv = 1.1, KHbeta = 1.2 and KHalfa = 1 store KH =
    // 1.32.
    g.*fields.KH = set.KH();
    g.*fields.KF = set.KF();
}

// Forces of the four cases stored with their torques, when every one is finite.
StageResult storeForces(GearPair& g, const CaseForces& F, PerGear<double>& FtF, PerGear<double>& FtH,
                        PerGear<double>& TF, PerGear<double>& TH, const char* patternF,
                        const char* patternH) {
    // All four forces are checked before the first one is written, so a stop never leaves a
    // mixture of new and old loads.
    for (int gear : {1, 2}) {
        if (auto stop = unlessFinite(F.FtF[gear], patternF, gear)) return stop;
        if (auto stop = unlessFinite(F.FtH[gear], patternH, gear)) return stop;
    }
    for (int gear : {1, 2}) {
        FtF[gear] = F.FtF[gear];
        FtH[gear] = F.FtH[gear];
        // Both gears' torques refer to the pinion, since the conversion uses d1: 10000 N at d1 =
        // 100 mm gives 500 N·m for either gear.
        TF[gear] = torqueOfForce(g, F.FtF[gear]);
        TH[gear] = torqueOfForce(g, F.FtH[gear]);
    }
    return kGoOn;
}

} // namespace

double levelStress(const GearPair& g, int gear, StressKind kind, int level) {
    // `level` counts in the spectrum's own order, not in the rising order of the stress arrays. A
    // torque is turned into a force first, as both formulas below need Ft.
    const double Ft = g.loadAsForce ? g.spectrumY[level] : forceOfTorque(g, g.spectrumY[level]);
    // Bending stress is proportional to the force and to KF(i): twice the force gives twice the
    // stress.
    if (kind == StressKind::Bending)
        return Ft / (g.bwF[gear] * g.mn) * g.YF[gear] * g.YSg[gear] * g.Ybeta * g.YB[gear] * g.YDT *
               g.KFLevel[level];
    const double Z = (gear == 1 ? g.ZB : g.ZD) * g.ZE * g.ZH * g.Zepsilon * g.Zbeta;
    // Contact stress grows with the square root of the load, so KH(i) stands under a root too:
    // four times the force gives twice the stress.
    return std::sqrt(g.KHLevel[level]) * Z * std::sqrt(Ft * (g.u + 1) / (g.b * g.d[1] * g.u));
}

void levelStresses(GearPair& g, int gear, StressKind kind) {
    const int p = levelCount(g);
    Levels<double, RisingOrder>& sigma = (kind == StressKind::Bending ? g.levelSigmaF : g.levelSigmaH)[gear];
    // risingIndex moves each level from its place in the spectrum to its place in the rising
    // array, which the equivalent stress routines rely on. Only entries 1 to p are written.
    for (int i = 1; i <= p; ++i)
        sigma[risingIndex(p, i)] = levelStress(g, gear, kind, i);
}

StageResult evaluatePreciseSpectrum(Run& run) {
    GearPair& g = run.g;
    // Comes first because the factors and forces below are sought at the equivalent stresses it
    // stores.
    if (auto stop = evaluateCases(g)) return stop;
    countDestructiveLevels(g);

    // Cleared once before both searches for factors, as factorsAt never resets it.
    g.equivalentFactorsUnsettled = false;
    EquivalentFactorSet set;
    if (auto stop = factorsAt(run, equivalentStresses(g), set)) return stop;
    storeFactors(g, set, kEquivalentFactors);
    // Reads the KFekv and KHekv just stored, so storeFactors has to run before it.
    const CaseForces F = workingForces(g, equivalentStresses(g), g.KFekv, g.KHekv);
    if (auto stop = storeForces(g, F, g.FtFe, g.FtHe, g.TFe, g.THe, "FtFe#", "FtHe#")) return stop;
    // A stop in this last step leaves the equivalent factors and loads already stored.
    return permissibleLoads(run);
}

StageResult permissibleLoads(Run& run) {
    GearPair& g = run.g;
    EquivalentFactorSet set;
    if (auto stop = factorsAt(run, referenceStresses(g), set)) return stop;
    storeFactors(g, set, kReferenceFactors);
    // The reference stresses are divided back into forces with their own factors, not the
    // equivalent ones, because the load factors depend on the load.
    const CaseForces F = workingForces(g, referenceStresses(g), set.KF(), set.KH());
    return storeForces(g, F, g.FtFPref, g.FtHPref, g.TFPref, g.THPref, "FtFPref#", "FtHPref#");
}

} // namespace gearcap
