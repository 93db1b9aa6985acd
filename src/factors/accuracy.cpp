// Working deviations by ISO 1328-1 (2013) and the check of its range of validity.
#include "factors/accuracy.h"

#include <cmath>
#include <string>

#include "base/angles.h"
#include "factors/iso1328.h"
#include "geometry/dimensions.h"

namespace gearcap {

namespace {

// The working value: the rounded tolerance by grade, or the measured value unchanged.
double workingDeviation(bool byGrade, double tolerance, double measured) {
    // Only the value by grade is rounded; a measured value goes into the calculation exactly as
    // entered.
    return byGrade ? roundTolerance(tolerance) : measured;
}

// The report pieces are joined without separators, so each has to end in its own \r or it would
// run into the next one.
constexpr const char* kRangeHeader = "Some of gears dimensions are out of range given by ISO 1328-1 :\r";

// Both limits belong to the range: a face width of exactly 4 or 1200 passes. A NaN fails both
// comparisons and so counts as inside.
bool outside(double value, double low, double high) {
    return value < low || value > high;
}

// Which dimensions lie outside the range of ISO 1328-1.
struct RangeExcess {
    bool faceWidth;
    bool pinionDiameter;
    bool wheelDiameter;
    bool module;
    bool helix;

    bool any() const { return faceWidth || pinionDiameter || wheelDiameter || module || helix; }
};

// The initialisers follow the member order of RangeExcess; as all five are bool, a swapped pair
// would still compile. The caller sets the diameter limit, 15000 for pitch and profile and 10000
// for the helix slope. The wheel diameter is compared by its magnitude, so a negative d[2] is
// judged like a positive one.
RangeExcess rangeExcess(const GearPair& g, double diameterLimit) {
    return {outside(g.b, 4, 1200), outside(g.d[1], 5, diameterLimit),
            outside(std::fabs(g.d[2]), 5, diameterLimit), outside(g.mn, 0.5, 70), g.Beta > kPi / 4};
}

// The report lines of the range check, each empty unless its limit is exceeded.
struct RangeLines {
    std::string faceWidth;
    std::string pinionDiameter;
    std::string wheelDiameter;
    std::string module;
    std::string helix;
};

// An empty string doubles as the sign that a limit is kept: the checks test it with empty() and
// also append it freely, since it adds nothing to the message.
RangeLines rangeLines(const RangeExcess& excess) {
    RangeLines lines;
    if (excess.faceWidth) lines.faceWidth = "- allowable facewidth bwh         4.....1200 mm\r";
    if (excess.pinionDiameter)
        lines.pinionDiameter = "- allowable pinion reference diameter    5.....15000 mm\r";
    if (excess.wheelDiameter)
        lines.wheelDiameter = "- allowable wheel reference diameter       5.....15000 mm\r";
    if (excess.module) lines.module = "- allowable normal module mn     0,5.....70 mm\r";
    if (excess.helix) lines.helix = "- admissible helix angle at the reference circle beta - 45 degrees\r";
    return lines;
}

// The message comes before the dialog, and one check can call this several times, so the user may
// go through several messages and dialogs in a row.
void tell(UserPort& ui, const std::string& first, const std::string& lines, std::string_view focus) {
    ui.message(first + "\r\r" + kRangeHeader + lines, Caption::Info);
    ui.openDialog(DialogId::Accuracy, focus);
}

// The checks run at every level and pass of a spectrum: the lines are written only when there is
// something to tell.
void checkPitchAndProfile(GearPair& g, UserPort& ui) {
    const RangeExcess excess = rangeExcess(g, 15000);
    if (!excess.any()) return;
    const RangeLines lines = rangeLines(excess);
    // Only a deviation still by grade is reported. Once the gear uses a measured value its flag is
    // false and the message stops, though the diameter is still out of range.
    if (!lines.pinionDiameter.empty() && g.fpTByGrade[1])
        tell(ui, "Value from the direct input will be used for the deviation fpb1.", lines.pinionDiameter,
             "fpT1act");
    if (!lines.wheelDiameter.empty() && g.fpTByGrade[2])
        tell(ui, "Value from the direct input will be used for the deviation fpb2.", lines.wheelDiameter,
             "fpT2act");
    // Face width and helix angle concern both gears, so one message covers them. The focus goes to
    // the pinion while its deviation is by grade, otherwise to the wheel.
    if ((!lines.faceWidth.empty() || !lines.helix.empty()) && (g.fpTByGrade[1] || g.fpTByGrade[2]))
        tell(ui, "Values from the direct input will be used for the deviations fpb1,2.",
             lines.faceWidth + lines.helix, g.fpTByGrade[1] ? "fpT1act" : "fpT2act");
    if (!lines.module.empty()) {
        // The focus moves through the deviations still by grade; the last one keeps it.
        std::string focus;
        // With fpT1 and ffalfaT1 by grade and the other two measured, the focus ends at
        // ffalfaT1act. With all four measured it stays empty and no message appears.
        if (g.fpTByGrade[1]) focus = "fpT1act";
        if (g.fpTByGrade[2]) focus = "fpT2act";
        if (g.ffalfaTByGrade[1]) focus = "ffalfaT1act";
        if (g.ffalfaTByGrade[2]) focus = "ffalfaT2act";
        if (!focus.empty())
            tell(ui, "Values from the direct input will be used for the deviations fpb1,2 and ffalfa1,2.",
                 lines.pinionDiameter + lines.module + lines.helix, focus);
    }
}

// The helix slope tolerance is formed from grade, b and d, so no branch here looks at the module:
// a module out of range passes any() but tells nothing by itself.
void checkHelixSlope(GearPair& g, UserPort& ui) {
    const RangeExcess excess = rangeExcess(g, 10000);
    if (!excess.any()) return;
    const RangeLines lines = rangeLines(excess);
    if (!lines.pinionDiameter.empty() && g.fHbetaTByGrade[1])
        tell(ui, "Value from the direct input will be used for the deviation fHbeta1.", lines.pinionDiameter,
             "fHbetaT1act");
    if (!lines.wheelDiameter.empty() && g.fHbetaTByGrade[2])
        tell(ui, "Value from the direct input will be used for the deviation fHbeta2.", lines.wheelDiameter,
             "fHbetaT2act");
    if ((!lines.faceWidth.empty() || !lines.helix.empty()) && (g.fHbetaTByGrade[1] || g.fHbetaTByGrade[2]))
        tell(ui, "Values from the direct input will be used for the deviations fHbeta1,2.",
             lines.faceWidth + lines.helix, g.fHbetaTByGrade[1] ? "fHbetaT1act" : "fHbetaT2act");
}

} // namespace

// Reads the common face width g.b as it stands, so faceWidths must have run since the widths last
// changed.
double helixSlopeByGrade(const GearPair& g, int grade, int gear) {
    return roundTolerance(helixSlopeTolerance(grade, g.b, g.d[gear]));
}

void updateHelixSlopeDeviations(GearPair& g) {
    for (int gear : {1, 2})
        g.fHbetaT[gear] =
            g.fHbetaTByGrade[gear] ? helixSlopeByGrade(g, g.IT[gear], gear) : g.fHbetaTact[gear];
}

void updateDeviations(GearPair& g) {
    const double cosAlfat = std::cos(g.Alfat);
    for (int gear : {1, 2}) {
        g.fpT[gear] = workingDeviation(g.fpTByGrade[gear], singlePitchTolerance(g.IT[gear], g.mn, g.d[gear]),
                                       g.fpTact[gear]);
        // The base pitch deviation follows from the working fpT, already rounded if by grade, and
        // is not rounded again: fpT = 10 at Alfat = 20 degrees gives about 9.4. Alfat must be
        // current, in radians.
        g.fpb[gear] = cosAlfat * g.fpT[gear];
    }
    for (int gear : {1, 2})
        g.ffalfaT[gear] = workingDeviation(g.ffalfaTByGrade[gear], profileFormTolerance(g.IT[gear], g.mn),
                                           g.ffalfaTact[gear]);
    updateHelixSlopeDeviations(g);
}

void checkIso1328Range(GearPair& g, UserPort& ui, Iso1328Kind kind) {
    if (kind == Iso1328Kind::PitchAndProfile)
        checkPitchAndProfile(g, ui);
    else
        checkHelixSlope(g, ui);
}

void accuracyCommand(GearPair& g, UserPort& ui) {
    // The checks and the helix slope tolerances need the common face width of the current widths.
    faceWidths(g);
    updateDeviations(g);
    checkIso1328Range(g, ui, Iso1328Kind::PitchAndProfile);
    // Without method C for KHbeta the helix slope deviations are still updated above, but their
    // range is not checked.
    if (KHbetaByMethodC(g)) checkIso1328Range(g, ui, Iso1328Kind::HelixSlope);
    // Opens whatever the checks told, after any dialogs they opened, and here without naming a
    // field.
    ui.openDialog(DialogId::Accuracy);
}

void resetMeasuredDeviations(GearPair& g) {
    for (int gear : {1, 2}) {
        // The flags have to be set before updateDeviations below, which reads them to choose
        // between grade and measured value. That call takes g.b as it stands, since no face widths
        // are computed here.
        g.fpTByGrade[gear] = g.fHbetaTByGrade[gear] = g.ffalfaTByGrade[gear] = true;
        g.fpTact[gear] = g.fHbetaTact[gear] = g.ffalfaTact[gear] = 0;
    }
    updateDeviations(g);
}

} // namespace gearcap
