// Reading the texts of check boxes, choices and commands typed into the loading dialogs' fields.
#pragma once

#include <optional>
#include <string_view>

namespace gearcap {

// The item number first..last of a choice or check box; nothing for any other text.
std::optional<int> itemNumber(std::string_view text, int first, int last);

// A command runs on "1".
inline bool commandGiven(std::string_view text) {
    return text == "1";
}

} // namespace gearcap
