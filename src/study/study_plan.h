// A study: the Cartesian product of its variations, numbered so that the last variation changes
// fastest, as nested loops in the order the variations were given.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "study/variation.h"

namespace gearcap {

// The most variants one study may have: what its variant numbers hold.
constexpr std::uint64_t kMaxVariants = std::numeric_limits<std::uint64_t>::max();

struct StudyPlan {
    std::vector<Variation> variations;
};

// The number of variants (1 for no variation: the base case alone); nothing above kMaxVariants.
std::optional<std::uint64_t> variantCount(const StudyPlan& plan);

// The position of variant `index` (0-based) in each variation's list of values.
std::vector<std::size_t> valuePositions(const StudyPlan& plan, std::uint64_t index);
// The same into `positions`, which holds one entry per variation.
void fillValuePositions(const StudyPlan& plan, std::uint64_t index, std::vector<std::size_t>& positions);

// The texts variant `index` gives the varied inputs, in the order of the variations.
std::vector<std::string> variantValues(const StudyPlan& plan, std::uint64_t index);

} // namespace gearcap
