// The candidates of a sizing.
#include "study/sizing_space.h"

#include <cmath>
#include <numeric>

#include "base/number_text.h"
#include "study/study_plan.h"

namespace gearcap {

namespace {

// z2 / z1 within the relative tolerance of u; a hair of rounding allowed, so that a z2 exactly at
// the edge (u 3.5, 2 %, z1 20: 71.4 is not whole, but u 3, 5 %, z1 20: 63 is) is kept.
bool withinTolerance(int z1, int z2, double u, double tolerance) {
    return std::abs(static_cast<double>(z2) / z1 - u) <= tolerance * u * (1 + 1e-12);
}

} // namespace

std::vector<TeethPair> teethPairs(const SizingPlan& plan) {
    std::vector<TeethPair> pairs;
    for (const std::string& text : plan.ranges.z1) {
        const int z1 = static_cast<int>(*parseReal(text));
        // Both bounds are rounded outwards and withinTolerance decides afterwards: u 3.5, 2 %, z1
        // 20 gives 68 .. 72, of which 69, 70 and 71 remain.
        const double low = std::floor(plan.ratio * (1 - plan.tolerance) * z1);
        const double high = std::ceil(plan.ratio * (1 + plan.tolerance) * z1);
        for (double z = std::max(low, 4.0); z <= high; ++z) {
            const int z2 = static_cast<int>(z);
            if (!withinTolerance(z1, z2, plan.ratio, plan.tolerance)) continue;
            if (plan.hunting && std::gcd(z1, z2) != 1) continue;
            pairs.push_back({z1, z2});
        }
    }
    return pairs;
}

// teeth_ is computed from plan_, not from the moved-from parameter, which needs plan_ declared
// before teeth_.
SizingSpace::SizingSpace(SizingPlan plan) : plan_(std::move(plan)), teeth_(teethPairs(plan_)) {
    for (const std::string& text : plan_.ranges.bd)
        widthRatios_.push_back(*parseReal(text));
    const std::uint64_t factors[] = {plan_.ranges.mn.size(), teeth_.size(), plan_.ranges.Beta.size(),
                                     plan_.ranges.bd.size()};
    size_ = 1;
    for (std::uint64_t factor : factors) {
        // Dividing the limit tests the product before it is formed, so that it cannot overflow; a
        // factor of 0 is not divided by. Once false, countable_ stays false and size_ 0.
        countable_ = countable_ && (factor == 0 || size_ <= kMaxVariants / factor);
        size_ = countable_ ? size_ * factor : 0;
    }
}

// Takes the index apart like a number of mixed bases, the fastest place first. It must be below
// size(), since nothing else bounds the module. With 8 width ratios, 1 helix angle and more than 2
// teeth pairs, index 19 gives width ratio 3, helix 0, teeth 2 and module 0.
SizingCandidate SizingSpace::at(std::uint64_t index) const {
    SizingCandidate c;
    c.widthRatio = static_cast<std::size_t>(index % plan_.ranges.bd.size());
    index /= plan_.ranges.bd.size();
    c.helix = static_cast<std::size_t>(index % plan_.ranges.Beta.size());
    index /= plan_.ranges.Beta.size();
    c.teeth = static_cast<std::size_t>(index % teeth_.size());
    c.module = static_cast<std::size_t>(index / teeth_.size());
    return c;
}

} // namespace gearcap
