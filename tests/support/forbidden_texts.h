// What no text shown to people may hold: the typos, the broken phrases and the Czech words the
// program once showed, and the data-set spelling of symbols the reports print in Greek.
#pragma once

#include <string_view>

namespace gearcap::testing {

inline constexpr std::string_view kForbiddenInShownTexts[] = {
    "Incomplet ",
    "is  missing",
    "All does not fit",
    "Epsilongama <",
    "fuction",
    "It is calculating",
    "dimens.",
    "Cummulative",
    "methodics",
    "Absolutely",
    "Relatively",
    "ot-min",
    "accur.",
    "KHß",
    "Tablle",
    "O&k",
    "grater",
    "sped ",
    " fore ",
    "must lay",
    "coeff.",
    "calcul.",
    "in insufficient",
    "Fellow cutter",
    "gears geometry",
    "bigger one",
    "according ISO",
    "(some one)",
    // Czech
    "Neúplné",
    "zadání",
    "Chybně",
    "Neplatné",
    "Životnost",
    "Pracovní",
    "Hnací",
    "součinitel",
    "údaje",
    "chybí",
    "síla",
};

// A symbol spelled out where the reports print Greek, or "ekv" for the equivalent values.
inline constexpr std::string_view kSpelledSymbols[] = {"Epsilonalfa", "Epsilonbeta", "Alfawn", "ekv"};

} // namespace gearcap::testing
