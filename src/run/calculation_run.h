// The calculation run: from the Calculation command through the driver's stages to the stresses,
// safety factors and one-level damages.
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"

namespace gearcap {

// What the main window shows after the Calculation command.
enum class RunOutcome {
    Incomplete,     // the input check failed; nothing else changed
    Schematization, // approximate spectrum method: only the "Schematization results" group
    Results,        // a valid run: both result columns
    Stopped,        // a stage stopped the run: results hidden
};

// The Calculation command: the input check, then the stages of the run (a spectrum's first), and
// calculationValid by whether they went through.
RunOutcome runCalculation(GearPair& g, UserPort& ui);
// The input completeness check; sets inputsComplete.
void checkInputs(GearPair& g, UserPort& ui);
// The stages of the run in their fixed order: after its own face widths and nominal forces the
// driver forgets the stiffness, and takes the other parts a spectrum's stresses computed.
StageResult calculationDriver(Run& run);
// Rim and bore checks with the Resume/New entry question.
StageResult checkDimensions(Run& run);
// Ftjm, FtF, FtH and the equivalent forces of both gears.
StageResult nominalForces(Run& run);
// xE1, xE2 from the span measurements.
StageResult generatingShiftCoefficients(Run& run);
// Contact stresses, permissible contact stresses and SH1, SH2. Stands on its own: it first
// recomputes the face widths, nominal forces and contact ratios.
StageResult contactStresses(Run& run);
// Root stresses, permissible bending stresses and SF1, SF2. Stands on its own like contactStresses;
// it also brings the generating shifts xE1, xE2 up to date.
StageResult bendingStresses(Run& run);
// The four static overload flags.
void staticOverloadFlags(GearPair& g);
// SigmaF1max, SigmaF2max, SigmaH1max, SigmaH2max as the results display sets them.
void maximumStresses(GearPair& g);

} // namespace gearcap
