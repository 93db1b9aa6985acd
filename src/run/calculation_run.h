// The calculation run: from the Calculation command through the driver's stages to the stresses,
// safety factors and one-level damages.
#pragma once

#include "base/gear_pair.h"
#include "base/pair_parts.h"
#include "base/user_port.h"

namespace gearcap {

// What the main window shows after the Calculation command.
enum class RunOutcome {
    Incomplete,     // the input check failed; nothing else changed
    Schematization, // approximate spectrum method: only the "Schematization results" group
    Results,        // a valid run: both result columns
    Stopped,        // a stopping check cleared calculationValid: results hidden
};

// The Calculation command.
RunOutcome runCalculation(GearPair& g, UserPort& ui);
// The input completeness check; sets inputsComplete.
void checkInputs(GearPair& g, UserPort& ui);
// The stages of the run in their fixed order; sets calculationValid.
void calculationDriver(GearPair& g, UserPort& ui);
// The same with the parts of the run: after its own face widths and nominal forces the driver
// forgets the stiffness, and takes the other parts the spectrum's stresses computed.
void calculationDriver(GearPair& g, PairParts& parts);
// Rim and bore checks with the Resume/New entry confirmation; may clear calculationValid.
void checkDimensions(GearPair& g, UserPort& ui);
// Ftjm, FtF, FtH and the equivalent forces of both gears.
void nominalForces(GearPair& g, UserPort& ui);
// xE1, xE2 from the span measurements.
void generatingShiftCoefficients(GearPair& g, UserPort& ui);
// Contact stresses, permissible contact stresses and SH1, SH2. Callable on its own: it first
// recomputes the face widths, nominal forces and contact ratios.
void contactStresses(GearPair& g, UserPort& ui);
// The same with the parts of the pair that are current.
void contactStresses(GearPair& g, PairParts& parts);
// Root stresses, permissible bending stresses and SF1, SF2. Callable on its own like contactStresses;
// it also brings the generating shifts xE1, xE2 up to date.
void bendingStresses(GearPair& g, UserPort& ui);
void bendingStresses(GearPair& g, PairParts& parts);
// The four static overload flags.
void staticOverloadFlags(GearPair& g);
// SigmaF1max, SigmaF2max, SigmaH1max, SigmaH2max as the results display sets them.
void maximumStresses(GearPair& g);

} // namespace gearcap
