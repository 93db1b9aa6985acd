// The results a study keeps of each variant: safety factors, stresses, the main dimensions, the
// contact ratios, the raised validity count and the gear body masses.
#pragma once

#include <array>
#include <string_view>

#include "base/gear_pair.h"

namespace gearcap {

struct StudyResultColumn {
    std::string_view name;
    double (*value)(const GearPair& g);
    // A safety factor that the main window shows as "----" (its level-1 stress reaches the static
    // permissible stress): the row shows it so too and fails any requirement on it.
    bool safetyFactor = false;
    // The decimals the Variants window shows, as the main window and the dialogs show the quantity
    // (the CSV file keeps every digit), and its unit.
    int decimals = 3;
    std::string_view unit{};
};

constexpr std::size_t kStudyResultCount = 24;

// In the order of the table and the CSV file.
const std::array<StudyResultColumn, kStudyResultCount>& studyResultColumns();

// The position of the result column `name`, or kStudyResultCount.
std::size_t studyResultIndex(std::string_view name);

} // namespace gearcap
