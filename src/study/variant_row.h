// What a study keeps of one variant: its number, how its run ended, the first thing it said and
// its results; and of a sized candidate what the sizing chose.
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

// What a sizing chose for one of its candidates; empty in the rows of a study.
struct SizedChoice {
    bool leftOut = false; // the candidate's shift sum lies outside its limits: it has no row
    double b = 0;         // the face width, mm
    double x1 = 0;
    double x2 = 0;
    double u = 0; // z2 / z1
    // The inputs the candidate gave the base data set, "SYMBOL=VALUE" in the order given, a blank
    // between them: applied so to the base, they reproduce the candidate.
    std::string inputs;
};

struct VariantRow {
    std::uint64_t index = 0; // 0-based number of the variant in the whole study
    VariantState state = VariantState::Stopped;
    std::string message; // the first message or question of the variant, empty when none
    std::array<double, kStudyResultCount> results{}; // valid rows only
    std::bitset<kStudyResultCount> hidden;           // safety factors shown as "----"
    SizedChoice sized;
};

} // namespace gearcap
