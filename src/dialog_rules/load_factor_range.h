// The one rule of each load factor that a value is given for, whichever dialog, level cell or data
// file gives it: KHbeta, KFbeta and Kv are at least 1 (ISO 6336-1), KHalfa and KFalfa above 0.
#pragma once

#include <string>
#include <string_view>

namespace gearcap {

enum class LoadFactorKind { KHbeta, KFbeta, Kv, KHalfa, KFalfa };

constexpr bool loadFactorAtLeastOne(LoadFactorKind kind) {
    return kind == LoadFactorKind::KHbeta || kind == LoadFactorKind::KFbeta || kind == LoadFactorKind::Kv;
}

bool loadFactorAllowed(LoadFactorKind kind, double value);

// ">= 1" or "> 0".
std::string_view loadFactorRange(LoadFactorKind kind);

// The refusal of a value below the range: "KHbeta must be greater than or equal to 1".
std::string loadFactorRefusal(LoadFactorKind kind);

} // namespace gearcap
