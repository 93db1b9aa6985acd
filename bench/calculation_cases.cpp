// The benchmarks' data sets, entered through the dialogs' field rules.
#include "calculation_cases.h"

#include <string>

#include "dialog_rules/field_registry.h"
#include "run/defaults.h"

namespace gearcap::bench {

// Both data sets begin with programStart; the 20-level one then passes its inputs as text through
// the field rules, and calculationCase picks between the two by name.
GearPair defaultsAtStart(UserPort& ui) {
    GearPair g;
    programStart(g, ui);
    return g;
}

GearPair twentyLevelHaibach(UserPort& ui) {
    GearPair g = defaultsAtStart(ui);
    const auto set = [&](const std::string& symbol, const std::string& value) {
        return findFieldRule(symbol)->accept(g, ui, value).accepted;
    };
    // The && chain stops at the first refused value, so no later field is entered after it.
    bool entered = set("loadInputMethod", "2") && set("spectrumMethod", "4") && set("enterSpectrum", "1") &&
                   set("p", "20");
    for (int level = 1; level <= 20; ++level) {
        const std::string cell = "(" + std::to_string(level) + ")";
        // Level 3, for example, enters 9000 in spectrumX(3) and 4400 in spectrumY(3).
        entered = entered && set("spectrumX" + cell, std::to_string(1000 * level * level)) &&
                  set("spectrumY" + cell, std::to_string(5000 - 200 * level));
    }
    entered = entered && set("computeFactors", "1") && set("spectrumOk", "1");
    if (!entered) g.p = 0;
    return g;
}

// True says only that the name is known: a refused haibach20 entry also returns true, with g.p at
// 0. An unknown name leaves g untouched.
bool calculationCase(std::string_view name, UserPort& ui, GearPair& g) {
    if (name == "defaults")
        g = defaultsAtStart(ui);
    else if (name == "haibach20")
        g = twentyLevelHaibach(ui);
    else
        return false;
    return true;
}

} // namespace gearcap::bench
