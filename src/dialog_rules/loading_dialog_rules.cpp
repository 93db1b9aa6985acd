// Methods, choices and commands of the loading data dialog.
#include "dialog_rules/loading_dialog_rules.h"

#include <algorithm>
#include <cmath>

#include "base/shown_texts.h"
#include "dialog_rules/service_life_dialog_rules.h"
#include "dialog_rules/spectrum_dialog_rules.h"
#include "geometry/contact_ratios.h"
#include "geometry/dimensions.h"
#include "loading/load_forms.h"
#include "loading/precise_loads.h"
#include "loading/spectrum_levels.h"
#include "loading/spectrum_loads.h"
#include "presentation/courses.h"
#include "run/calculation_run.h"
#include "run/spectrum_stage.h"

namespace gearcap {

namespace {

// Gear 1 is the pinion and gear 2 the wheel throughout; index 0 of the per-gear arrays is not
// touched here.
void clearEquivalentStresses(GearPair& g) {
    for (int gear : {1, 2})
        g.SigmaFekv[gear] = g.SigmaHekv[gear] = 0;
}

// These switches mark equivalent loads that selectSpectrum must keep; once they are cleared, its
// next run zeroes the loads of both gears.
void clearEnteredSwitches(GearPair& g) {
    for (int gear : {1, 2})
        g.FtFeEntered[gear] = g.FtHeEntered[gear] = false;
}

// The equivalent results of a spectrum become the one level: the largest equivalent load, the
// per-case forces and the factors at the equivalent load.
void takeOverEquivalentLoad(GearPair& g) {
    g.Ftjm = g.Tjm = 0;
    // Only the form in force is compared. With FtFe = 900 and 850 and FtHe = 1000 and 950 the one
    // level becomes 1000 N, so no gear and no stress case gets less than its own equivalent load.
    const double largest = g.loadAsForce ? std::max({g.FtFe[1], g.FtFe[2], g.FtHe[1], g.FtHe[2]})
                                         : std::max({g.TFe[1], g.TFe[2], g.THe[1], g.THe[2]});
    storeNominalLoad(g, g.loadAsForce, largest);
    for (int gear : {1, 2}) {
        g.FtFeq[gear] = g.FtFe[gear];
        g.FtHeq[gear] = g.FtHe[gear];
    }
    g.KHbeta = g.KHbetaekv;
    g.KHalfa = g.KHalfaekv;
    g.Kv = g.Kvekv;
    g.KFbeta = g.KFbetaekv;
    g.KFalfa = g.KFalfaekv;
    // The products are rebuilt from the factors just copied, so KH and KF agree with them: 1.2 *
    // 1.1 * 1.05 gives KH = 1.386.
    g.KH = g.KHbeta * g.KHalfa * g.Kv;
    g.KF = g.KFbeta * g.KFalfa * g.Kv;
}

// Leaving the spectrum: one level of load holds p at 1, so the spectrum keeps its own count.
void leaveSpectrum(GearPair& g) {
    // Has to run before loadInputMethod or p changes: the test needs the old method of load input,
    // and the count is the one to come back to.
    if (spectrumLoading(g)) g.spectrumLevelCount = levelCount(g);
}

void selectOneLevel(GearPair& g) {
    leaveSpectrum(g);
    // Decided while the data set still holds the old method of load input, which is overwritten
    // further down.
    const bool fromEquivalentLoad = damageSpectrum(g) || equivalentLoadInput(g);
    if (fromEquivalentLoad) takeOverEquivalentLoad(g);
    // The spectrum that the service life made of one level of load gives that load back.
    if (g.oneLevelKept) {
        // Comes after takeOverEquivalentLoad, so the kept load and lives win over the equivalent
        // ones. Clearing the switch makes the restoration happen once.
        g.oneLevelKept = false;
        g.Ftjm = g.keptFtjm;
        g.Tjm = g.keptTjm;
        g.NL = g.keptNL;
        g.NLh = g.keptNLh;
    }
    g.p = 1;
    g.loadInputMethod = LoadInput::OneLevel;
    g.loadingDrawEnabled = false;
    // Miner stays Miner and each other method becomes Haibach, because the approximate boxes need
    // a spectrum. A change of method clears the equivalent loads, so this must follow
    // takeOverEquivalentLoad, which reads them.
    chooseSpectrumMethod(g, g.spectrumMethod == SpectrumMethod::Miner ? SpectrumMethod::Miner
                                                                      : SpectrumMethod::Haibach);
    // Needed here too, since chooseSpectrumMethod returns early when the method does not change.
    clearEnteredSwitches(g);
}

void selectSpectrum(GearPair& g) {
    g.loadInputMethod = LoadInput::Spectrum;
    // A precise spectrum method has no application factor: the spectrum is the load.
    if (preciseMethod(g)) g.KA = 1;
    // p of 1 is what one level loading leaves behind, so the count noted by leaveSpectrum returns:
    // 5 gives 5 levels, 0 gives 1. A p above 1 is left alone.
    if (g.p == 1) g.p = std::clamp(g.spectrumLevelCount, 1, kMaxLevels);
    for (int gear : {1, 2}) {
        // One switch covers both forms of a load: the force and the torque are kept or zeroed
        // together, separately for bending and for contact.
        if (!g.FtFeEntered[gear]) g.FtFe[gear] = g.TFe[gear] = 0;
        if (!g.FtHeEntered[gear]) g.FtHe[gear] = g.THe[gear] = 0;
    }
    // Resetting the switch first lets refreshResultPanel zero the old results, unless the service
    // life dialog is open.
    g.resultPanelInitialised = false;
    refreshResultPanel(g);
}

// The typed equivalent loads are the full effective loads: every load factor is fixed at 1.
void selectEquivalentLoad(GearPair& g, UserPort& ui) {
    leaveSpectrum(g);
    g.loadInputMethod = LoadInput::EquivalentLoad;
    // The approximate methods need a spectrum: the precise method of the same hypothesis.
    g.spectrumMethod = preciseMethodBy(hypothesis(g));
    // The run comes before the factors are written, so the values of 1 below stand whatever the
    // run stored in them.
    runStages(g, ui, nominalForces);
    g.KH = g.KF = g.KA = g.Kv = g.KHbeta = g.KHalfa = g.KFbeta = g.KFalfa = 1;
    g.Kvekv = g.KHbetaekv = g.KHalfaekv = g.KFbetaekv = g.KFalfaekv = 1;
    g.KHekv = g.KFekv = 1;
    // Marks the factors as given; enterSpectrum reads the same five switches to set
    // noLevelFactors.
    g.KHbetaGiven = g.directKHalfa = g.directKFalfa = g.directKFbeta = g.directKv = true;
}

// The handler of one calculation-method box when its state changes.
void spectrumMethodBoxChanged(GearPair& g, SpectrumMethod box, bool checked) {
    // chooseSpectrumMethod calls this twice, for the new box and then for the old one. An
    // approximate box on either side of the change therefore ends the service life calculation and
    // zeroes its Ka values. From ApproximateMiner to Miner it is the second call that does so.
    if (!preciseMethod(box)) g.serviceLifeOn = false;
    if (g.spectrumMethod != box) {
        clearEquivalentLoads(g);
        clearEquivalentStresses(g);
        if (!preciseMethod(box))
            for (int gear : {1, 2})
                g.KaFekv[gear] = g.KaHekv[gear] = 0;
    }
    // The unchecked box stops here: spectrumMethod already holds the new method and must not be
    // set back.
    if (!checked) return;
    g.spectrumMethod = box;
    if (damageSpectrum(g)) g.KA = 1;
    clearEnteredSwitches(g);
    g.resultPanelInitialised = false;
    refreshResultPanel(g);
}

// Haibach's courses of "Draw": the precise evaluation of a spectrum, or the course of one level.
StageResult haibachCourses(Run& run) {
    GearPair& g = run.g;
    // Other methods pass through without stopping the run, so stagesOfDraw can call this stage
    // unconditionally.
    if (g.spectrumMethod != SpectrumMethod::Haibach) return kGoOn;
    if (!spectrumLoading(g)) {
        prepareOneLevelCourse(g);
        return kGoOn;
    }
    levelCycles(g);
    return preciseEquivalentLoads(run);
}

// What "Draw" computes before the courses window: the forces, without a spectrum the stresses.
StageResult stagesOfDraw(Run& run) {
    GearPair& g = run.g;
    if (auto stop = nominalForces(run)) return stop;
    if (approximateMethod(g)) faceWidths(g);
    // A spectrum ends here; the contact ratios and stresses below are computed for one level and
    // for direct equivalent loads only.
    if (spectrumLoading(g)) return haibachCourses(run);
    contactRatios(g, run.log);
    return inOrder(run, contactStresses, bendingStresses, haibachCourses);
}

Accept incomplete(UserPort& ui, std::string_view text, std::string focus) {
    ui.message(text);
    return Accept::refusedFocus(std::move(focus));
}

bool anyNotPositive(const PerGear<double>& a, const PerGear<double>& b) {
    // Written as a negated "all above 0", so a NaN counts as missing, which a test for <= 0 would
    // let through.
    return !(a[1] > 0 && a[2] > 0 && b[1] > 0 && b[2] > 0);
}

bool anyLevelNotPositive(const GearPair& g, const Levels<double, SpectrumOrder>& values) {
    // Levels count from 1, and those beyond the level count may hold anything.
    for (int i = 1; i <= levelCount(g); ++i)
        if (!(values[i] > 0)) return true;
    return false;
}

Accept checkOneLevel(const GearPair& g, UserPort& ui) {
    // The load is missing only if both forms are 0, whereas a life is missing as soon as its
    // cycles or its hours are 0. The focus goes to the field of the form or unit in force.
    if (g.Ftjm == 0 && g.Tjm == 0)
        return incomplete(ui, shownText(ShownText::NominalLoadMissing), g.loadAsForce ? "Ftjm" : "Tjm");
    if (g.NL[1] == 0 || g.NLh[1] == 0)
        return incomplete(ui, shownText(ShownText::PinionLifeMissing), g.lifeInCycles ? "NL1" : "NL1h");
    if (g.NL[2] == 0 || g.NLh[2] == 0)
        return incomplete(ui, shownText(ShownText::WheelLifeMissing), g.lifeInCycles ? "NL2" : "NL2h");
    return Accept::ok();
}

Accept checkSpectrum(const GearPair& g, UserPort& ui) {
    // The first gap found is the one reported. Equivalent loads are demanded for Haibach only, and
    // every refusal leads to the "enterSpectrum" command.
    if (anyLevelNotPositive(g, g.spectrumY))
        return incomplete(ui, shownText(ShownText::SpectrumLoadsMissing), "enterSpectrum");
    if (haibach(g) && g.loadAsForce && anyNotPositive(g.FtFe, g.FtHe))
        return incomplete(ui, shownText(ShownText::EquivalentForcesMissing), "enterSpectrum");
    if (haibach(g) && !g.loadAsForce && anyNotPositive(g.TFe, g.THe))
        return incomplete(ui, shownText(ShownText::EquivalentTorquesMissing), "enterSpectrum");
    if (anyLevelNotPositive(g, g.spectrumX))
        return incomplete(ui, shownText(ShownText::SpectrumCyclesMissing), "enterSpectrum");
    return Accept::ok();
}

Accept checkEquivalentLoads(const GearPair& g, UserPort& ui) {
    // Only the form in force is checked, all four loads of it; the focus goes to the first field
    // whichever of them is missing.
    const bool missing = g.loadAsForce ? anyNotPositive(g.FtFe, g.FtHe) : anyNotPositive(g.TFe, g.THe);
    if (missing)
        return incomplete(ui, shownText(ShownText::EquivalentLoadsMissing), g.loadAsForce ? "FtFe1" : "TFe1");
    return Accept::ok();
}

} // namespace

void selectLoadInputMethod(GearPair& g, UserPort& ui, LoadInput method) {
    if (method == LoadInput::OneLevel) selectOneLevel(g);
    if (method == LoadInput::Spectrum) selectSpectrum(g);
    if (method == LoadInput::EquivalentLoad) selectEquivalentLoad(g, ui);
}

void chooseSpectrumMethod(GearPair& g, SpectrumMethod box) {
    // Kept because the first handler call overwrites spectrumMethod, and the second needs the box
    // being left.
    const SpectrumMethod before = g.spectrumMethod;
    if (box == before) return;
    spectrumMethodBoxChanged(g, box, true);
    spectrumMethodBoxChanged(g, before, false);
}

bool spectrumMethodBoxEnabled(const GearPair& g, SpectrumMethod box) {
    if (equivalentLoadInput(g)) return false;
    return preciseMethod(box) || spectrumLoading(g);
}

std::string spectrumMethodLabel(const GearPair& g, SpectrumMethod box) {
    const bool oneLevel = oneLevelLoading(g);
    switch (box) {
    case SpectrumMethod::ApproximateHaibach:
        return "Equivalent load + Ka (ISO - fig. A3)";
    case SpectrumMethod::ApproximateMiner:
        return "Equivalent load + Ka (ISO - eq. A2)";
    case SpectrumMethod::Miner:
        return oneLevel ? "Calculation by Miner" : "Equivalent load and stress - Miner";
    case SpectrumMethod::Haibach:
        break;
    }
    return oneLevel ? "Calculation by Haibach" : "Equivalent load and stress - Haibach";
}

void refreshResultPanel(GearPair& g) {
    // An open service life dialog keeps its results: nothing is zeroed, yet the panel then counts
    // as initialised.
    if (!g.resultPanelInitialised && !g.serviceLifeDialogOpen) {
        clearEquivalentLoads(g);
        clearEquivalentStresses(g);
    }
    g.resultPanelInitialised = true;
    countDestructiveLevels(g);
}

void enterSpectrum(GearPair& g, UserPort& ui) {
    g.noLevelFactors = g.KHbetaGiven || g.directKHalfa || g.directKFalfa || g.directKFbeta || g.directKv;
    g.loadingDrawEnabled = true;
    openSpectrumDialog(g, ui);
}

void openSpectrumDialog(GearPair& g, UserPort& ui) {
    // Saved before the activation, so that the values kept are those from before the dialog.
    g.savedFtjm = g.Ftjm;
    g.savedTjm = g.Tjm;
    g.savedLifeInCycles = g.lifeInCycles;
    g.savedLoadAsForce = g.loadAsForce;
    activateSpectrumDialog(g, ui);
    ui.openDialog(DialogId::Spectrum);
}

std::string spectrumDialogCaption(const GearPair& g) {
    // Tested first, as the service life question takes precedence over the captions of Miner and
    // Haibach.
    if (g.serviceLifeDialogOpen && preciseMethod(g)) return serviceLifeCaption(g);
    if (g.spectrumMethod == SpectrumMethod::Miner)
        return "Precise calculation of an equivalent load and stress by Miner";
    if (g.spectrumMethod == SpectrumMethod::Haibach)
        return "Precise calculation of an equivalent load and stress by Haibach";
    return "Approximate calculation of an equivalent load and a factor Ka by ISO 6336/6";
}

Accept checkLoadingInputs(GearPair& g, UserPort& ui) {
    if (oneLevelLoading(g)) return checkOneLevel(g, ui);
    if (spectrumLoading(g)) return checkSpectrum(g, ui);
    return checkEquivalentLoads(g, ui);
}

Accept acceptLoading(GearPair& g, UserPort& ui) {
    // A note only, it does not refuse: 20000 h against 15000 h shows it, a difference of 0.0005 h
    // does not.
    if (!g.lifeInCycles && std::fabs(g.NLh[1] - g.NLh[2]) > 0.001)
        ui.message(shownText(ShownText::HoursOfBothGears));
    Accept checked = checkLoadingInputs(g, ui);
    if (!checked.accepted) return checked;
    runStages(g, ui, nominalForces);
    return Accept::ok();
}

Accept drawLoading(GearPair& g, UserPort& ui) {
    Accept checked = checkLoadingInputs(g, ui);
    if (!checked.accepted) return checked;
    // Incomplete inputs return above and leave calculationValid as it was; only a run sets it.
    g.calculationValid = runStages(g, ui, stagesOfDraw);
    return g.calculationValid ? Accept::ok() : Accept::refused();
}

bool drawLoadingEnabled(const GearPair& g) {
    // enterSpectrum sets the switch and selectOneLevel clears it, so "Draw" becomes available once
    // the spectrum dialog has been asked for.
    return g.loadingDrawEnabled && !oneLevelLoading(g);
}

void loadingDialogShown(GearPair& g) {
    refreshResultPanel(g);
}

int loadingHelpContext(const GearPair& g) {
    // One level has a single help page for both methods; direct input takes the page of its
    // precise method, 46 or 41.
    if (oneLevelLoading(g)) return 42;
    switch (g.spectrumMethod) {
    case SpectrumMethod::ApproximateHaibach:
        return 43;
    case SpectrumMethod::ApproximateMiner:
        return 45;
    case SpectrumMethod::Miner:
        return 46;
    case SpectrumMethod::Haibach:
        break;
    }
    return 41;
}

bool strengthLimitNoticeShown(const GearPair& g) {
    // One level and the direct loads run by Miner or Haibach too: their level 1 counts as well.
    if (!preciseMethod(g)) return false;
    // One nonzero count is enough: 0, 0, 3 shows the notice.
    return std::any_of(g.destructionCount.begin(), g.destructionCount.end(), [](int n) { return n != 0; });
}

} // namespace gearcap
