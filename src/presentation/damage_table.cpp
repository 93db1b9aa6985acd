// Rows, sum and caption of the damage window; the lines of the destruction notice.
#include "presentation/damage_table.h"

#include "base/number_text.h"
#include "loading/spectrum_loads.h"
#include "presentation/courses.h"

namespace gearcap {

namespace {

// The arrays of one case (rising order) and its static limit.
struct CaseLevels {
    const Levels<double, RisingOrder>& cycles;
    const Levels<double, RisingOrder>& stress;
    const Levels<double, RisingOrder>& damage;
    double staticLimit;
};

CaseLevels caseLevels(const GearPair& g, LoadCase c) {
    const int gear = caseGear(c);
    if (caseKind(c) == StressKind::Bending)
        return {g.levelNF[gear], g.levelSigmaF[gear], g.levelDF[gear], g.SigmaFPstat[gear]};
    return {g.levelNH[gear], g.levelSigmaH[gear], g.levelDH[gear], g.SigmaHPstat[gear]};
}

} // namespace

void activateDamageWindow(GearPair& g) {
    if (!spectrumLoading(g)) g.p = 1;
}

DamageTable damageTable(const GearPair& g) {
    const CaseLevels levels = caseLevels(g, g.decisiveCase);
    const int p = levelCount(g);
    DamageTable table;
    double cumulative = 0;
    bool destroyed = false;
    for (int row = 1; row <= p; ++row) {
        const int k = risingIndex(p, row);
        cumulative += levels.cycles[k];
        const bool above = levels.stress[k] > levels.staticLimit;
        destroyed = destroyed || above;
        table.rows.push_back({row, formatWindowCycles(levels.cycles[k]), formatWindowCycles(cumulative),
                              fixed(levels.stress[k], 0, 1), above ? ">> 1" : fixed(levels.damage[k], 0, 6),
                              above});
    }
    // D(1) + ... + D(p) from the lowest load up, so that a sum of exactly 1 is the sum shown red.
    double sum = 0;
    for (int k = 1; k <= p; ++k)
        sum += levels.damage[k];
    table.sum = destroyed ? "Destruction" : fixed(sum, 7, 4);
    table.sumExceeded = destroyed || sum >= 1;
    table.height = p < 6 ? 220 : 20 * p + 130;
    table.caption = std::string("Damage on individual stress levels - ") + (haibach(g) ? "Haibach" : "Miner");
    return table;
}

const char* destructionNoticeLine(LoadCase c) {
    static constexpr const char* kLines[kLoadCases] = {"Bending strength limit of the pinion is exceeded",
                                                       "Contact strength limit of the pinion is exceeded",
                                                       "Bending strength limit of the wheel is exceeded",
                                                       "Contact strength limit of the wheel is exceeded"};
    return kLines[c];
}

std::vector<std::string> destructionNoticeLines(const GearPair& g) {
    std::vector<std::string> lines;
    for (LoadCase c : {PinionBending, PinionContact, WheelBending, WheelContact})
        if (g.destructionCount[c] != 0) lines.emplace_back(destructionNoticeLine(c));
    return lines;
}

} // namespace gearcap
