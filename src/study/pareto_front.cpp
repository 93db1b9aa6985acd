// The Pareto front of sized pairs.
#include "study/pareto_front.h"

#include <algorithm>

namespace gearcap {

bool dominates(const ParetoPoint& a, const ParetoPoint& b) {
    const bool noWorse = a.mass <= b.mass && a.aw <= b.aw && a.margin >= b.margin;
    const bool better = a.mass < b.mass || a.aw < b.aw || a.margin > b.margin;
    return noWorse && better;
}

bool ParetoFront::add(const ParetoPoint& point) {
    for (const ParetoPoint& kept : points_)
        if (dominates(kept, point)) return false;
    std::erase_if(points_, [&](const ParetoPoint& kept) { return dominates(point, kept); });
    points_.push_back(point);
    return true;
}

} // namespace gearcap
