// Texts, headings and picture labels of the spectrum dialog.
#include "dialog_rules/spectrum_display.h"

#include "base/number_text.h"
#include "dialog_rules/spectrum_dialog_rules.h"

namespace gearcap {

namespace {

constexpr const char* kNoValue = "  0";

// The kind the load cells show: a ratio only while the dialog holds ratios.
AxisY shownKind(const GearPair& g) {
    // A ratio kind counts only while the dialog is open, since the loads are absolute again once
    // it closes. Headings, decimals and picture marks ask this function, so they agree with each
    // other.
    return g.spectrumDialogOpen ? axisYKind(g) : AxisY::Absolute;
}

} // namespace

std::string spectrumTimeText(double X) {
    if (X == 0) return kNoValue;
    // The tests run from the largest range down, so each one relies on those before it: 250000
    // turns scientific, 250 shows no decimals and 2.5 reaches the last line with two.
    if (X > 99999) return scientific(X, 3);
    if (X >= 10) return fixed(X, 1, 0);
    return fixed(X, 1, 2);
}

std::string spectrumLoadText(const GearPair& g, double Y) {
    if (Y == 0) return kNoValue;
    return fixed(Y, 1, shownKind(g) == AxisY::Absolute ? 1 : 3);
}

std::string levelFactorText(const GearPair& g, double factor) {
    if (!spectrumLoading(g) || factorCellsShownEmpty(g)) return {};
    return fixed(factor, 1, 3);
}

Heading timeHeading(const GearPair& g) {
    const std::string unit = g.lifeInCycles ? "[cycles]" : "[hours]";
    // The added "r" marks times counted per level; without it the index stands for a running sum.
    if (g.lifeInCycles) return {"N", g.cumulativeX ? "j" : "rj", unit};
    return {"L", g.cumulativeX ? "hj" : "hrj", unit};
}

Heading loadHeading(const GearPair& g) {
    const bool force = g.loadAsForce;
    const std::string j = force ? "Ftj" : "Tj";
    // A ratio is written whole into the index, with letter and unit left empty. JMax divides the
    // level's load by that of level 1, MaxJ is the inverse.
    switch (shownKind(g)) {
    case AxisY::JMax:
        return {"", j + "/" + (force ? "Ft1" : "T1"), ""};
    case AxisY::MaxJ:
        return {"", std::string(force ? "Ft1" : "T1") + "/" + j, ""};
    case AxisY::JMin:
        return {"", j + "/" + (force ? "Ftmin" : "Tmin"), ""};
    case AxisY::Absolute:
        break;
    }
    return force ? Heading{"F", "tj", "[N]"} : Heading{"T", "j", "[N·m]"};
}

bool referenceFieldShown(const GearPair& g, bool jMin, bool asForce) {
    const AxisY kind = axisYKind(g);
    if (kind == AxisY::Absolute || asForce != g.loadAsForce) return false;
    // Both sides must agree, so for any choice at most one of the four reference fields shows.
    // With max/j and torques only jMin = false, asForce = false passes.
    return jMin == (kind == AxisY::JMin);
}

std::string referenceLoadCaption(const GearPair& g) {
    // The absolute kind also falls through to the level 1 caption, but referenceFieldShown hides
    // the field then.
    if (axisYKind(g) == AxisY::JMin) return g.loadAsForce ? "Minimal force" : "Minimal moment";
    return g.loadAsForce ? "Force on the 1.level" : "Moment on the 1.level";
}

Heading referenceLoadHeading(const GearPair& g) {
    const bool jMin = axisYKind(g) == AxisY::JMin;
    if (g.loadAsForce) return {"F", jMin ? "tmin" : "tmax", "[N]"};
    return {"T", jMin ? "min" : "max", "[N·m]"};
}

bool nominalLoadFieldShown(const GearPair& g) {
    return approximateMethod(g);
}

std::string nominalLoadCaption(const GearPair& g) {
    return g.loadAsForce ? "Nominal force" : "Nominal moment";
}

SampleSpectrumLabels sampleSpectrumLabels(const GearPair& g) {
    SampleSpectrumLabels labels;
    labels.axisY = loadHeading(g);
    switch (shownKind(g)) {
    case AxisY::Absolute:
        // All marks describe one sample: 160, 80, 40 divided by the first give 1, 0.5, 0.25, the
        // inverse gives 1, 2, 4, and division by the smallest gives 4, 2, 1. Change one set and
        // the others must follow.
        labels.marks = g.loadAsForce ? std::array<std::string, 3>{"4000", "2000", "1000"}
                                     : std::array<std::string, 3>{"160", "80", "40"};
        break;
    case AxisY::JMax:
        labels.marks = {"1", "0,5", "0,25"};
        break;
    case AxisY::MaxJ:
        labels.marks = {"1", "2", "4"};
        break;
    case AxisY::JMin:
        labels.marks = {"4", "2", "1"};
        break;
    }
    labels.axisX = g.lifeInCycles ? Heading{"N", "", "[cycles]"} : Heading{"L", "", "[hours]"};
    labels.cumulative = g.cumulativeX;
    // The labels repeat the index of timeHeading with the level number for j: hours per level give
    // "hr1", cumulative cycles just "1".
    const std::string prefix = std::string(g.lifeInCycles ? "" : "h") + (g.cumulativeX ? "" : "r");
    for (int level = 1; level <= 3; ++level)
        labels.levelTimes[level - 1] = prefix + std::to_string(level);
    return labels;
}

} // namespace gearcap
