// Rim and bore checks of the calculation run, with the Resume/New entry confirmation for thin rims
// (ISO 6336-3 rim factor YB holds for sR/ht > 0.5, internal gears for sR/mn > 1.75).
#include "run/calculation_run.h"

#include <string>

#include "base/number_text.h"
#include "base/shown_texts.h"
#include "geometry/contact_ratios.h"

namespace gearcap {

namespace {

// The run cannot go on with these dimensions: the message, then the dimensions dialog.
Stop stopForDimensions(std::string text) {
    return stopWith(std::move(text), Caption::None, DialogId::Dimensions);
}

// Bore plus hub wall and rim must fit under the root circle (0.1 mm allowance).
bool boreFits(const GearPair& g, int gear) {
    return !(g.df[gear] - 2 * (g.sR[gear] + g.sd[gear]) + 0.1 < g.dh[gear]);
}

std::string rimToHeightQuestion(int gear) {
    const std::string sr = "sr" + std::to_string(gear);
    const std::string ht = "ht" + std::to_string(gear);
    return "Calculation by ISO is invalid - size of " + sr + " in insufficient.\r\r              Ratio " +
           sr + " / " + ht + " must be greater than 0.5\r\r                 Present ratio " + sr + " / " +
           ht + " = ";
}

std::string rimToModuleQuestion(int) {
    return "Calculation by ISO is invalid - rim thickness sr2 is insufficient\r\r              Ratio sr2 / "
           "mn "
           "must be greater than 1.75\r\r                 Present ratio sr2 / mn = ";
}

// The Resume / New entry question when `ratio` is not greater than `minimum`, asking the question
// of `gear` (written only then); "New entry" sends the user to the dimensions dialog.
StageResult confirmRatio(double ratio, double minimum, std::string (*question)(int gear), int gear) {
    if (ratio > minimum) return kGoOn;
    Stop stop = stopForDimensions(question(gear) + fixed(ratio, 5, 2));
    stop.asks = true;
    return stop;
}

// The rim checks that end the check at once: bore fit and a positive rim.
StageResult rimsFit(GearPair& g) {
    if (!g.fullPinion && !boreFits(g, 1))
        return stopForDimensions(std::string(shownText(ShownText::PinionBodyDoesNotFitAdjust)));
    g.sRTooSmall[1] = g.sR[1] < g.sRmin[1];
    if (g.sR[1] <= 0) return stopForDimensions("The rim thickness sr1 is negative: change it.");
    if (!internalGearing(g) && !g.fullWheel && !boreFits(g, 2))
        return stopForDimensions(std::string(shownText(ShownText::WheelBodyDoesNotFitAdjust)));
    g.sRTooSmall[2] = g.sR[2] < g.sRmin[2];
    if (g.sR[2] <= 0) return stopForDimensions("The rim thickness sr2 is negative: change it.");
    return kGoOn;
}

StageResult wheelRimRatio(Run& run) {
    const GearPair& g = run.g;
    if (internalGearing(g)) return confirmRatio(g.sR[2] / g.mn, 1.75, rimToModuleQuestion, 2);
    return confirmRatio(g.sR[2] / g.ht[2], 0.5, rimToHeightQuestion, 2);
}

} // namespace

StageResult checkDimensions(Run& run) {
    GearPair& g = run.g;
    // The run's own face widths come later: Epsilonbeta and Epsilongama of the face width as it is.
    transverseContact(run);
    overlapRatios(g);
    if (auto stop = rimsFit(g)) return stop;
    g.ht[1] = (g.daEffective[1] - g.df[1]) / 2;
    if (!internalGearing(g)) g.ht[2] = (g.daEffective[2] - g.df[2]) / 2;
    return andThen(run, confirmRatio(g.sR[1] / g.ht[1], 0.5, rimToHeightQuestion, 1), wheelRimRatio);
}

} // namespace gearcap
