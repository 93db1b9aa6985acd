// The candidates of a sizing: every module, pair of teeth numbers, helix angle and face width
// ratio of its ranges, numbered so that the face width ratio changes fastest, then the helix angle,
// the teeth and the module. z2 takes each whole number whose ratio to z1 lies within the tolerance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "study/sizing_plan.h"

namespace gearcap {

struct TeethPair {
    int z1 = 0;
    int z2 = 0;
};

// For each z1 of the plan in its order, the z2 from 4 on with |z2 / z1 - u| <= tolerance * u in
// rising order, without a common factor with z1 when hunting.
std::vector<TeethPair> teethPairs(const SizingPlan& plan);

// One candidate: the positions of its values in the ranges and in teethPairs.
struct SizingCandidate {
    std::size_t module = 0;
    std::size_t teeth = 0;
    std::size_t helix = 0;
    std::size_t widthRatio = 0;
};

class SizingSpace {
  public:
    // The plan must hold no error (sizingPlanError).
    explicit SizingSpace(SizingPlan plan);

    const SizingPlan& plan() const { return plan_; }
    const std::vector<TeethPair>& teeth() const { return teeth_; }
    std::uint64_t size() const { return size_; }
    // Whether the candidates are few enough to be numbered (kMaxVariants at most).
    bool countable() const { return countable_; }

    SizingCandidate at(std::uint64_t index) const;

    const std::string& moduleText(const SizingCandidate& c) const { return plan_.ranges.mn[c.module]; }
    const TeethPair& teethOf(const SizingCandidate& c) const { return teeth_[c.teeth]; }
    const std::string& helixText(const SizingCandidate& c) const { return plan_.ranges.Beta[c.helix]; }
    const std::string& widthRatioText(const SizingCandidate& c) const {
        return plan_.ranges.bd[c.widthRatio];
    }
    double widthRatio(const SizingCandidate& c) const { return widthRatios_[c.widthRatio]; }

  private:
    SizingPlan plan_;
    std::vector<TeethPair> teeth_;
    std::vector<double> widthRatios_;
    std::uint64_t size_ = 0;
    bool countable_ = true;
};

} // namespace gearcap
