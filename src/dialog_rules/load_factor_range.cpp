// The ranges of the load factors.
#include "dialog_rules/load_factor_range.h"

namespace gearcap {

namespace {

std::string_view symbolOf(LoadFactorKind kind) {
    switch (kind) {
    case LoadFactorKind::KHbeta:
        return "KHbeta";
    case LoadFactorKind::KFbeta:
        return "KFbeta";
    case LoadFactorKind::Kv:
        return "Kv";
    case LoadFactorKind::KHalfa:
        return "KHalfa";
    case LoadFactorKind::KFalfa:
        // KFalfa shares the return after the switch, so a value outside the listed kinds still
        // yields a text.
        break;
    }
    return "KFalfa";
}

} // namespace

bool loadFactorAllowed(LoadFactorKind kind, double value) {
    // The bound 1 is itself allowed, the bound 0 is not; NaN fails either comparison and is
    // refused.
    return loadFactorAtLeastOne(kind) ? value >= 1 : value > 0;
}

std::string_view loadFactorRange(LoadFactorKind kind) {
    // Must state the same bounds as loadFactorAllowed and loadFactorRefusal.
    return loadFactorAtLeastOne(kind) ? ">= 1" : "> 0";
}

std::string loadFactorRefusal(LoadFactorKind kind) {
    return std::string(symbolOf(kind)) +
           (loadFactorAtLeastOne(kind) ? " must be greater than or equal to 1" : " must be greater than 0");
}

} // namespace gearcap
