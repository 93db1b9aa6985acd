// The Pareto front of sized pairs.
#include "study/pareto_front.h"

#include <algorithm>

namespace gearcap {

bool dominates(const ParetoPoint& a, const ParetoPoint& b) {
    const bool noWorse = a.mass <= b.mass && a.aw <= b.aw && a.margin >= b.margin;
    const bool better = a.mass < b.mass || a.aw < b.aw || a.margin > b.margin;
    // Equal points do not dominate each other, so duplicates stay on the front together.
    return noWorse && better;
}

bool ParetoFront::add(const ParetoPoint& point, std::vector<std::uint64_t>* dropped) {
    // Returning before anything is erased loses nothing: dominance is transitive, so a kept point
    // that beats the new one already rules out whatever the new one would beat.
    for (const ParetoPoint& kept : points_)
        if (dominates(kept, point)) return false;
    std::erase_if(points_, [&](const ParetoPoint& kept) {
        const bool beaten = dominates(point, kept);
        if (beaten && dropped) dropped->push_back(kept.id);
        return beaten;
    });
    points_.push_back(point);
    return true;
}

} // namespace gearcap
