// What a study keeps of one variant: its number, how its run ended, the first thing it said and
// its results.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "study/study_columns.h"

namespace gearcap {

enum class VariantState {
    Valid,   // the run ended with results
    Stopped, // the run stopped (or gave only the schematization of an approximate method)
    Refused, // a field rule refused a varied value; the run did not start
};

std::string_view stateText(VariantState state);

struct VariantRow {
    std::uint64_t index = 0; // 0-based number of the variant in the whole study
    VariantState state = VariantState::Stopped;
    std::string message; // the first message or question of the variant, empty when none
    std::array<double, kStudyResultCount> results{}; // valid rows only
    std::bitset<kStudyResultCount> hidden;           // safety factors shown as "----"
};

} // namespace gearcap
