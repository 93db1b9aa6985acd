// Accuracy grades by ISO 1328-1 (2013): the working deviations of both gears and the check of the
// standard's range of validity.
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"

namespace gearcap {

// fpT, ffalfaT, fHbetaT of both gears from their grades (rounded) or their measured values, and
// the base pitch deviations fpb1, fpb2.
void updateDeviations(GearPair& g);
// The same, unless the run holds them current.
inline void updateDeviations(Run& run) {
    run.parts.refresh(PairPart::Deviations, [&] { updateDeviations(run.g); });
}
// fHbetaT1, fHbetaT2 alone, from the grades or the measured values.
void updateHelixSlopeDeviations(GearPair& g);
// The rounded helix slope tolerance of `grade` with the common face width b and the diameter of `gear`.
double helixSlopeByGrade(const GearPair& g, int grade, int gear);

// Which deviations a range check is for.
enum class Iso1328Kind {
    PitchAndProfile, // "fp+ffalfa"
    HelixSlope,      // "fHbeta"
};

// Tells the user which deviations by grade lie outside the range of ISO 1328-1 and opens the
// accuracy dialog at the measured value to enter instead. Changes no value.
void checkIso1328Range(GearPair& g, UserPort& ui, Iso1328Kind kind);
// The same, unless the run holds it current: a check that told nothing tells nothing again.
inline void checkIso1328Range(Run& run, Iso1328Kind kind) {
    const PairPart part =
        kind == Iso1328Kind::PitchAndProfile ? PairPart::PitchAndProfileRange : PairPart::HelixSlopeRange;
    run.parts.refresh(part, [&] { checkIso1328Range(run.g, run.log, kind); });
}

// The main window's Accuracy command: the face widths and deviations of the current inputs, the
// range checks, then the dialog.
void accuracyCommand(GearPair& g, UserPort& ui);

// "&Reset" of the accuracy dialog: every deviation by grade again, no measured values.
void resetMeasuredDeviations(GearPair& g);

} // namespace gearcap
