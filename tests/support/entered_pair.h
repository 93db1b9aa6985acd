// A pair entered as gearcap-cli --set enters it, and the head of a line of the simulation's tables
// (tests/strength/cutting_simulation.py, tests/geometry/path_of_contact.py): a name, the gearing
// (1 external, 2 internal), optionally a gear, then SYMBOL=VALUE assignments.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "factors/field_access.h"
#include "presentation/main_window_logic.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap::testing {

// SYMBOL, TEXT as gearcap-cli --set takes them, in their order.
using Inputs = std::vector<std::pair<std::string, std::string>>;

// The data set of program start with the gearing chosen and the inputs entered; none when one is
// refused.
inline std::optional<GearPair> enteredPair(Gearing gearing, const Inputs& inputs) {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    ResultsView view;
    if (gearing == Gearing::Internal && !chooseGearing(g, ui, view, Gearing::Internal)) return std::nullopt;
    for (const auto& [symbol, text] : inputs) {
        if (!enter(g, ui, symbol, text).accepted) return std::nullopt;
    }
    return g;
}

struct TableLineHead {
    std::string name;
    Gearing gearing = Gearing::External;
    int gear = 0; // 0 where the table has no gear column
    Inputs inputs;
};

// The part of a table line before " | ", with a gear column when `withGear`.
inline TableLineHead tableLineHead(const std::string& head, bool withGear) {
    std::istringstream words(head);
    TableLineHead h;
    int gearing = 1;
    words >> h.name >> gearing;
    if (withGear) words >> h.gear;
    h.gearing = gearing == 2 ? Gearing::Internal : Gearing::External;
    for (std::string assignment; words >> assignment;) {
        const auto equals = assignment.find('=');
        h.inputs.emplace_back(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
    return h;
}

} // namespace gearcap::testing
