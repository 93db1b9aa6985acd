// The window "Damage on individual stress levels" and the destruction notice without their widgets:
// the rows of decisiveCase from the highest load down, the sum of damages, and the exceeded limits.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/gear_pair.h"

namespace gearcap {

// The headings of the four value columns, each with its unit; the level column is headed "Level".
inline constexpr std::array<std::string_view, 4> kDamageColumnHeadings{"n [cycles]", "N [cycles]",
                                                                       "Stress [MPa]", "Damage n/N"};
// What the columns hold, above the headings.
inline constexpr std::string_view kDamageColumnsNote =
    "n: load cycles of the level; N: load cycles the S-N course permits at its stress";

struct DamageRow {
    int row = 0;        // 1 is the level of the highest load
    std::string n;      // the level's load cycles
    std::string N;      // the load cycles the S-N course permits at the level's stress ("0" above
                        // the static limit, "Infin." where the stress does no damage)
    std::string stress; // MPa, one decimal
    std::string damage; // four significant figures, or ">> 1" above the static limit
    bool destroyed = false;
};

struct DamageTable {
    std::vector<DamageRow> rows; // p rows
    std::string sum;             // four significant figures, or "Destruction" when a row shows ">> 1"
    bool sumExceeded = false;    // the sum is 1 or more, or a row shows ">> 1": drawn red
    int height = 0;              // window height in pixels
    std::string caption;
};

// Activation of the damage window: one level unless the load is a spectrum.
void activateDamageWindow(GearPair& g);

DamageTable damageTable(const GearPair& g);

// The line of the destruction notice for case c.
const char* destructionNoticeLine(LoadCase c);
// The lines of the destruction notice, one for every case whose destruction counter is not zero, in
// the order pinion bending, pinion contact, wheel bending, wheel contact.
std::vector<std::string> destructionNoticeLines(const GearPair& g);

} // namespace gearcap
