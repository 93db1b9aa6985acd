// Activation, hints and "&Ok" of the dimensions dialog.
#include "dialog_rules/dimensions_dialog_rules.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/shown_texts.h"
#include "geometry/contact_ratios.h"
#include "geometry/dimensions.h"

namespace gearcap {

namespace {

// Rim, hub wall and bore take more than the root diameter leaves (0.1 mm of play).
bool bodyDoesNotFit(const GearPair& g, int gear) {
    return std::abs(g.df[gear]) - 2 * (g.sR[gear] + g.sd[gear]) + 0.1 < g.dh[gear];
}

bool impossibleBody(const GearPair& g, int gear) {
    return 2 * (g.sd[gear] + g.sR[gear]) + g.dh[gear] - 0.01 > std::abs(g.df[gear]);
}

// The axial offset leaves no common face width, on either side of the pinion.
bool gearsOut(const GearPair& g) {
    return g.wheelOffset >= g.faceWidth[1] || -g.wheelOffset >= g.faceWidth[2];
}

constexpr std::string_view kNoWidth = "  ---";

} // namespace

void activateDimensionsDialog(GearPair& g, UserPort& ui) {
    g.serviceLifeOn = false;
    contactRatios(g, ui);
    toothHeightsAndRimMinimums(g);
    faceWidths(g);
}

DimensionHints dimensionHints(const GearPair& g) {
    DimensionHints hints;
    hints.sRmin = std::max(g.sRmin[1], g.sRmin[2]);
    hints.df = g.df;
    hints.impossiblePinion = impossibleBody(g, 1);
    hints.impossibleWheel = !internalGearing(g) && impossibleBody(g, 2);
    for (int gear : {1, 2})
        hints.rimInsufficient[gear] = g.sR[gear] < g.sRmin[gear];
    hints.gearsOut = gearsOut(g);
    hints.stiffnessImpossible = !g.directC && !stiffnessFormulaApplies(g);
    return hints;
}

FaceWidthTexts faceWidthTexts(const GearPair& g) {
    if (gearsOut(g) || g.b <= 0)
        return {std::string(kNoWidth), {std::string(kNoWidth), std::string(kNoWidth)}};
    return {fixed(g.b, 1, 2), {fixed(g.bwF[1], 1, 2), fixed(g.bwF[2], 1, 2)}};
}

bool confirmDimensions(GearPair& g, UserPort& ui) {
    faceWidths(g);
    if (!g.fullPinion && bodyDoesNotFit(g, 1)) {
        ui.message(shownText(ShownText::PinionBodyDoesNotFitAdjust));
        return false;
    }
    if (!internalGearing(g) && !g.fullWheel && bodyDoesNotFit(g, 2)) {
        ui.message(shownText(ShownText::WheelBodyDoesNotFitAdjust));
        return false;
    }
    bool rimsPositive = true;
    for (int gear : {1, 2}) {
        if (g.sR[gear] > 0) continue;
        ui.message(gear == 1 ? "Negative value of sr1." : "Negative value of sr2.");
        g.calculationValid = false;
        rimsPositive = false;
    }
    if (!rimsPositive) return false;
    // A refused wheel offset stays in the data set; without an overlap there is nothing to mesh.
    if (!(g.b > 0)) {
        ui.message("Gears are out.");
        return false;
    }
    inertia(g);
    if (!g.directC) meshStiffness(g, ui);
    g.sRTooSmall[1] = false;
    return true;
}

} // namespace gearcap
