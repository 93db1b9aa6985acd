// Reading the texts of check boxes, choices and commands typed into the loading dialogs' fields.
#pragma once

#include <optional>
#include <string_view>

#include "base/data/method_switches.h"

namespace gearcap {

// The item number first..last of a choice or check box; nothing for any other text.
std::optional<int> itemNumber(std::string_view text, int first, int last);

// The method switch whose number is typed; nothing for any other text.
template <class Switch> std::optional<Switch> switchItem(std::string_view text) {
    const std::optional<int> number = itemNumber(text, -9, 9);
    return number ? switchOfCode<Switch>(*number) : std::nullopt;
}

// A command runs on "1".
inline bool commandGiven(std::string_view text) {
    return text == "1";
}

} // namespace gearcap
