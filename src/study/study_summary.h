// How the variants of a study ended: valid, stopped, refused, and how many meet the requirements.
#pragma once

#include <array>
#include <cstdint>

#include "study/study_layout.h"

namespace gearcap {

struct StudySummary {
    std::array<std::uint64_t, 3> byState{}; // by VariantState
    std::uint64_t passing = 0;

    void add(const VariantRow& row, const StudyLayout& layout) {
        ++byState[static_cast<std::size_t>(row.state)];
        passing += layout.passes(row);
    }
    std::uint64_t variants() const { return byState[0] + byState[1] + byState[2]; }
};

} // namespace gearcap
