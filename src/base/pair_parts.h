// The parts of the calculation that depend on the pair alone, which the stages of a run and the
// routines of the spectrum levels need again and again: each is computed once while it stays current.
#pragma once

#include <array>
#include <cstddef>

#include "base/data/pair_part_values.h"
#include "base/run_log.h"

namespace gearcap {

enum class PairPart {
    ContactRatios,        // contactRatios: the transverse contact and Epsilonbeta, Epsilongama
    TransverseContact,    // transverseContact: undercut check, effective tips, Epsilonalfa(n)
    Stiffness,            // c', cgamaalfa, cgamabeta of meshStiffness
    ReducedMass,          // mred
    ContactFactors,       // ZB, ZD, Zbeta, ZE, ZH, Zepsilon of contactFactors
    BasicContactFactors,  // ZE, ZH, Zepsilon of basicContactFactors and contactFactors
    Deviations,           // the working deviations of updateDeviations
    KvCoefficients,       // Cv1 ... Cv7 of method B
    HelixDeviations,      // fHbetaT1, fHbetaT2 and fHbeta5 of methodCDeviations
    Arrangement,          // K', the contact influence, B1 and B2 of arrangementFactors
    LevelsKFbeta,         // NF and the KFbeta of every level from its KHbeta
    PitchAndProfileRange, // the ISO 1328 range check of the pitch and profile deviations
    HelixSlopeRange,      // the ISO 1328 range check of the helix slope deviations
    PitchRunningIn,       // the running-in allowances yalfa found from the pitch deviations
    ProfileRunningIn,     // the same from the profile deviations
    BendingFactors,       // Ybeta, YF, YS, YSg, YB and YDT with their sections of bendingFactors
    FaceWidths,           // b, bwF1, bwF2 and bmin of faceWidths
    MaterialRows,         // the rows of the materials in the running-in tables
    KvRunningIn,          // the running-in of the dynamic factor from the profile and the pitch
};
constexpr std::size_t kPairParts = 19;

// The cache of the parts a run has computed. A part stays current while the run says nothing: the
// same inputs give it again, and only a dialog could change them. A part whose computation said
// something is therefore stale at once, and its next use computes it, and says it, again. The stages
// change no input of a part: the face widths and nominal forces they recompute come out as before,
// as long as no part that reads them is computed before the run's own first face widths and nominal
// forces, and the stiffness, which reads the nominal force, is forgotten where a stage has changed it.
class PairParts {
  public:
    explicit PairParts(const RunLog& log) : log_(log) { computedAt_.fill(-1); }

    void forget(PairPart part) { computedAt_[index(part)] = -1; }

    bool current(PairPart part) const { return computedAt_[index(part)] == log_.said(); }
    // Notes that `part` is being computed: it is current from now on unless something is said.
    void computing(PairPart part) { computedAt_[index(part)] = log_.said(); }
    // Computes `part` by `compute` unless it is current; gives what `compute` gives, or nothing.
    template <class Compute> auto refresh(PairPart part, Compute&& compute) -> decltype(compute()) {
        if (current(part)) return decltype(compute())();
        computing(part);
        return compute();
    }

    // What the parts keep besides the data set.
    PairPartValues values;

  private:
    static std::size_t index(PairPart part) { return static_cast<std::size_t>(part); }

    const RunLog& log_;
    std::array<long, kPairParts> computedAt_;
};

} // namespace gearcap
