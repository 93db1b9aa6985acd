// Small pieces shared by the field tables of the load factor dialogs.
#pragma once

#include <string_view>

#include "base/gear_pair.h"

namespace gearcap {

// The focus target of a field whose rule sends the focus to the dialog's "&Ok" button.
constexpr std::string_view kOkButton = "&Ok";

// An empty field (blanks only): the dialogs take it as 0 or as "no value".
inline bool blankText(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Showing a load factor dialog withdraws the service life request and the courses window's mark
// on the loading dialog's result panel: the inputs may change.
inline void loadFactorDialogShown(GearPair& g) {
    g.serviceLifeOn = false;
    g.resultPanelInitialised = false;
}

} // namespace gearcap
