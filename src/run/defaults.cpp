// The defaults of the data set.
#include "run/defaults.h"

#include <cmath>

#include "factors/accuracy.h"
#include "geometry/involute_geometry.h"
#include "materials/material_dialog_state.h"

namespace gearcap {

namespace {

// Group is a base of GearPair, so the assignment replaces that part alone and leaves every other
// field as it was.
template <class Group> void resetGroup(GearPair& g) {
    static_cast<Group&>(g) = Group{};
}

// The spectrum dialog's start values at its creation (cumulative cycles, absolute torques).
void spectrumDialogStart(GearPair& g) {
    constexpr double kCycles[] = {3000, 20000, 50000, 100000, 200000};
    constexpr double kTorques[] = {4000, 3000, 2000, 1000, 800};
    for (int level = 1; level <= 5; ++level) {
        g.spectrumX[level] = kCycles[level - 1];
        g.spectrumY[level] = kTorques[level - 1];
        g.levelSpeed[level] = 1000;
    }
    g.loadAsForce = false;
    g.absoluteY = true;
}

} // namespace

void resetToDefaults(GearPair& g, UserPort& ui) {
    // Saved because the reset of the switches overwrites it, and internalGearing below depends on
    // it.
    const Gearing gearingType = g.gearingType;
    resetGroup<MethodSwitches>(g);
    g.gearingType = gearingType;

    resetGroup<GeometryInputs>(g);
    g.a = 120;
    g.xs = 0;
    // Follows the geometry reset so that the annulus values survive; the negative tooth count
    // carries its sign into u and zn.
    if (internalGearing(g)) {
        g.RofPStar[2] = 0;
        g.z[2] = -40;
    }
    // 2, and -2 for the annulus: the contact stress formulas rely on the sign.
    g.u = g.z[2] / g.z[1];
    for (int gear : {1, 2})
        g.zn[gear] = g.z[gear] / std::pow(std::cos(g.Beta), 3);

    resetGroup<DimensionInputs>(g);
    // With mn = 4 this gives 4.5; rimsFit only flags a thinner rim, and stops the run at zero or
    // less.
    for (int gear : {1, 2})
        g.sRmin[gear] = 1.125 * g.mn;
    resetGroup<AccuracyInputs>(g);
    resetGroup<MaterialInputs>(g);
    resetGroup<LoadingInputs>(g);
    resetGroup<SpectrumInputs>(g);
    resetGroup<FaceLoadInputs>(g);
    resetGroup<FactorInputs>(g);
    resetGroup<RequiredSafety>(g);
    resetGroup<NotchInputs>(g);
    resetGroup<LevelFactors>(g);
    g.levelFactorsOutdated = false;
    g.calculationValid = true;

    workingAngle(g, ui);
    fullGeometry(g, ui);
}

void programStart(GearPair& g, UserPort& ui) {
    // Clears also what lies outside the groups that resetToDefaults renews.
    g = GearPair{};
    g.gearingType = Gearing::External;
    resetToDefaults(g, ui);
    // Must come after the reset, which would otherwise replace these levels with the defaults of
    // SpectrumInputs.
    spectrumDialogStart(g);
    materialDialogStart(g);
    updateDeviations(g);
}

} // namespace gearcap
