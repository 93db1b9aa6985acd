// Standard normal modules in four decade groups, first (preferred) and second row.
#include "geometry/module_table.h"

#include <span>

namespace gearcap {

namespace {

struct ModuleGroup {
    // The spans and the string views only refer to the constexpr arrays and literals below, which
    // live as long as the program, so the lines handed out stay valid after the call.
    std::span<const std::string_view> row1;
    std::span<const std::string_view> row2;
};

constexpr std::string_view kRow1Group1[] = {"0,05", "0,06", "0,08", "0,1", "0,12",
                                            "0,15", "0,2",  "0,25", "0,3", "0,4"};
constexpr std::string_view kRow2Group1[] = {"0,055", "0,07", "0,09", "0,11", "0,14",
                                            "0,18",  "0,22", "0,28", "0,35", "0,45"};
constexpr std::string_view kRow1Group2[] = {"0,5", "0,6", "0,8", "1", "1,25", "1,5", "2", "2,5", "3", "4"};
constexpr std::string_view kRow2Group2[] = {"0,55", "0,7",  "0,9",  "1,125", "1,375",
                                            "1,75", "2,25", "2,75", "3,5",   "4,5"};
constexpr std::string_view kRow1Group3[] = {"5", "6", "8", "10", "12", "16", "20", "25", "32", "40"};
constexpr std::string_view kRow2Group3[] = {"5,5", "7", "9", "11", "14", "18", "22", "28", "36", "45"};
// The only group whose rows differ in length: four values against three.
constexpr std::string_view kRow1Group4[] = {"50", "60", "80", "100"};
constexpr std::string_view kRow2Group4[] = {"55", "70", "90"};

// The position in this array is the pair index that moduleTableLines takes, so the order of the
// groups is the order of the column pairs.
constexpr ModuleGroup kGroups[kModuleColumnPairs] = {
    {kRow1Group1, kRow2Group1},
    {kRow1Group2, kRow2Group2},
    {kRow1Group3, kRow2Group3},
    {kRow1Group4, kRow2Group4},
};

constexpr std::string_view kNone = "--";

} // namespace

std::vector<ModuleLine> moduleTableLines(int pair) {
    std::vector<ModuleLine> lines;
    // An index outside 0..3 gives an empty list.
    if (pair < 0 || pair >= kModuleColumnPairs) return lines;
    const ModuleGroup& group = kGroups[pair];
    // Row 1 sets the length of the loop, so a Row 2 longer than Row 1 would lose its tail.
    for (size_t i = 0; i < group.row1.size(); ++i) {
        lines.push_back({group.row1[i], kNone});
        // Pair 3 gives 50, 55, 60, 70, 80, 90, 100: seven lines, the last without a Row 2 partner.
        if (i < group.row2.size()) lines.push_back({kNone, group.row2[i]});
    }
    return lines;
}

} // namespace gearcap
