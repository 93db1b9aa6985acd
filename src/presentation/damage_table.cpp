// Rows, sum and caption of the damage window; the lines of the destruction notice.
#include "presentation/damage_table.h"

#include "base/number_text.h"
#include "loading/damage.h"
#include "loading/spectrum_loads.h"
#include "presentation/courses.h"

namespace gearcap {

namespace {

// Damages and their sum to four figures, so that a sum of small damages shows them.
constexpr int kDamageFigures = 4;

// The arrays of one case (rising order), its static limit and the course its damages count on.
struct CaseLevels {
    const Levels<double, RisingOrder>& cycles;
    const Levels<double, RisingOrder>& stress;
    const Levels<double, RisingOrder>& damage;
    double staticLimit;
    SNCourse course;
};

CaseLevels caseLevels(const GearPair& g, LoadCase c) {
    const int gear = caseGear(c);
    const SNCourse course = damageCourse(g, gear, caseKind(c));
    if (caseKind(c) == StressKind::Bending)
        return {g.levelNF[gear], g.levelSigmaF[gear], g.levelDF[gear], g.SigmaFPstat[gear], course};
    return {g.levelNH[gear], g.levelSigmaH[gear], g.levelDH[gear], g.SigmaHPstat[gear], course};
}

// The load cycles the course permits at a level's stress; none above the static limit.
std::string permissibleCycles(const GearPair& g, const CaseLevels& levels, double stress) {
    if (stress > levels.staticLimit) return "0";
    std::string text = formatWindowCycles(cyclesToFailure(levels.course, stress, hypothesis(g)));
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

} // namespace

void activateDamageWindow(GearPair& g) {
    if (!spectrumLoading(g)) g.p = 1;
}

DamageTable damageTable(const GearPair& g) {
    const CaseLevels levels = caseLevels(g, g.decisiveCase);
    const int p = levelCount(g);
    DamageTable table;
    bool destroyed = false;
    for (int row = 1; row <= p; ++row) {
        const int k = risingIndex(p, row);
        const bool above = levels.stress[k] > levels.staticLimit;
        destroyed = destroyed || above;
        table.rows.push_back({row, formatWindowCycles(levels.cycles[k]),
                              permissibleCycles(g, levels, levels.stress[k]), fixed(levels.stress[k], 0, 1),
                              above ? ">> 1" : significant(levels.damage[k], kDamageFigures), above});
    }
    // D(1) + ... + D(p) from the lowest load up, so that a sum of exactly 1 is the sum shown red.
    double sum = 0;
    for (int k = 1; k <= p; ++k)
        sum += levels.damage[k];
    table.sum = destroyed ? "Destruction" : significant(sum, kDamageFigures);
    table.sumExceeded = destroyed || sum >= 1;
    table.height = p < 6 ? 220 : 20 * p + 130;
    table.caption = std::string("Damage on individual stress levels - ") + (haibach(g) ? "Haibach" : "Miner");
    return table;
}

const char* destructionNoticeLine(LoadCase c) {
    // Indexed by the value of c, so the texts must stay in the order of LoadCase.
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
