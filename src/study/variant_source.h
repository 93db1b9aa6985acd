// What a study's threads evaluate: the variants of a study or the candidates of a sizing, by their
// numbers, each thread on an evaluator of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "study/variant_row.h"

namespace gearcap {

// Evaluates variants one after another on one thread.
class RowEvaluator {
  public:
    virtual ~RowEvaluator() = default;
    virtual VariantRow evaluate(std::uint64_t index) = 0;
};

class VariantSource {
  public:
    virtual ~VariantSource() = default;
    // An evaluator for one thread; `resume` answers the Resume/New entry question of every variant.
    virtual std::unique_ptr<RowEvaluator> evaluator(bool resume) const = 0;
};

} // namespace gearcap
