// The Pareto front of sized pairs: those that no other pair beats at once on mass, on centre
// distance and on the smallest safety margin (lighter, smaller and safer being better, no worse
// on any and better on one).
#pragma once

#include <cstdint>
#include <vector>

namespace gearcap {

struct ParetoPoint {
    double mass = 0;   // kg, the less the better
    double aw = 0;     // mm, the less the better
    double margin = 0; // the more the better
    std::uint64_t id = 0;
};

// Whether `a` is no worse than `b` on every count and better on one.
bool dominates(const ParetoPoint& a, const ParetoPoint& b);

// The front as points arrive in any order: the same points whatever the order.
class ParetoFront {
  public:
    // Keeps the point unless a kept one dominates it, and drops the kept ones it dominates (their ids
    // appended to `dropped` when given); whether it was kept.
    bool add(const ParetoPoint& point, std::vector<std::uint64_t>* dropped = nullptr);
    // The points not dominated by any added one, in no particular order.
    const std::vector<ParetoPoint>& points() const { return points_; }

  private:
    std::vector<ParetoPoint> points_;
};

} // namespace gearcap
