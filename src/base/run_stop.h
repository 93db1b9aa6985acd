// A stop is a value: a stage that ends the run returns what the user is told and the dialog the user
// is sent to; the command that ran the stage acts on it after the stage has returned.
#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

class Run;
struct Stop;

// What a stage gives back: nothing while the run goes on, else its stop.
using StageResult = std::optional<Stop>;
inline constexpr std::nullopt_t kGoOn = std::nullopt;

struct Stop {
    std::string text; // said as a message, or asked when `asks`; empty: nothing is said
    Caption caption = Caption::None;
    bool asks = false;                // the Resume / New entry question: Resume goes on
    std::optional<DialogId> dialog{}; // where the user is sent (after "New entry" when `asks`)
    std::string focusField{};
    // A factor the user may enter directly in the dialog: the run goes on when its switch of `gear`
    // is set after the dialog.
    PerGear<bool> GearPair::*enteredSwitch = nullptr;
    int gear = 0;
    // How the run goes on after the question or the dialog; each stage the stop passes adds its rest.
    std::function<StageResult(Run&)> then{};

    // The run may go on after this stop: by the answer, or by what the user enters in its dialog.
    bool mayGoOn() const { return asks || enteredSwitch != nullptr; }
};

// A stop that says `text` and sends the user to `dialog` (none: the user stays where the run began).
inline Stop stopWith(std::string text, Caption caption = Caption::None, std::optional<DialogId> dialog = {},
                     std::string focusField = {}) {
    return Stop{
        .text = std::move(text), .caption = caption, .dialog = dialog, .focusField = std::move(focusField)};
}

// The stop "Calculation is invalid - SYMBOL cannot be calculated from the present data.".
Stop cannotBeCalculated(std::string_view symbol);
// The same naming the symbol of `gear` from a pattern such as "SigmaHP#" (base/gear_symbol.h).
Stop cannotBeCalculated(std::string_view pattern, int gear);

// Nothing when `value` is a finite number, else the stop naming `symbol`, so that no NaN or
// infinity reaches a shown result. Inline, as the run checks every value it stores.
inline StageResult unlessFinite(double value, std::string_view symbol) {
    if (std::isfinite(value)) return kGoOn;
    return cannotBeCalculated(symbol);
}
// The same naming the symbol of `gear` from a pattern, spelled out only when the run stops.
inline StageResult unlessFinite(double value, std::string_view pattern, int gear) {
    if (std::isfinite(value)) return kGoOn;
    return cannotBeCalculated(pattern, gear);
}

// Nothing when `value` is above 0; otherwise (0, negative or NaN) the stop of unlessFinite: a
// stress, permissible stress or safety factor of a valid run is never 0 or below.
inline StageResult unlessPositive(double value, std::string_view pattern, int gear) {
    if (value > 0) return kGoOn;
    return cannotBeCalculated(pattern, gear);
}
inline StageResult unlessFiniteAndPositive(double value, std::string_view pattern, int gear) {
    if (std::isfinite(value) && value > 0) return kGoOn;
    return cannotBeCalculated(pattern, gear);
}

} // namespace gearcap
