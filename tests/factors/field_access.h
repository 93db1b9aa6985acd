// Accepting a dialog field by its symbol, as gearcap-cli --set reaches it.
#pragma once

#include <gtest/gtest.h>
#include <string_view>

#include "dialog_rules/field_registry.h"

namespace gearcap::testing {

inline Accept enter(GearPair& g, UserPort& ui, std::string_view symbol, std::string_view text) {
    const FieldRule* rule = findFieldRule(symbol);
    EXPECT_NE(rule, nullptr) << symbol;
    return rule ? acceptFieldText(*rule, g, ui, text) : Accept::refused();
}

inline std::string shown(const GearPair& g, std::string_view symbol) {
    const FieldRule* rule = findFieldRule(symbol);
    EXPECT_NE(rule, nullptr) << symbol;
    return rule ? fieldText(*rule, g) : std::string();
}

} // namespace gearcap::testing
