// What the window "Validity restrictions" shows: its title line and sixteen message places stacked
// top-down in a panel.
#pragma once

#include <array>
#include <string>

#include "base/gear_pair.h"

namespace gearcap {

constexpr int kValidityPlaces = 16;

struct ValidityPlace {
    std::string text;                  // lines separated by "\r"
    bool limitOfApplicability = false; // a message of slots 1 to 8, shown red
    int top = 0;                       // pixels below the top of the panel
    int height = 0;                    // 20 pixels per line, 0 for an empty place
};

struct ValidityWindowView {
    std::string title;
    std::array<ValidityPlace, kValidityPlaces> places{};
    int panelHeight = 0; // ends 10 pixels below the last message
};

// The title line before any raised slot was shown.
inline constexpr const char* kValidityTitle = "Restrictions and warnings";

// The view from the raised slots, enumerated by NextValidityMessage from position 1; at most the
// first sixteen raised messages have a place.
ValidityWindowView validityWindowView(GearPair& g);

} // namespace gearcap
