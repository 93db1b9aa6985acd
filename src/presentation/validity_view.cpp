// The places of the validity window: texts, colours and the stacking of their heights.
#include "presentation/validity_view.h"

#include <algorithm>

#include "base/validity_slots.h"
#include "presentation/validity_texts.h"

namespace gearcap {

namespace {

// Lays out the validity window in pixels: takes the texts of the raised slots into a fixed row of
// places, derives each height from the line count and stacks the places downwards.
constexpr int kLineHeight = 20;
constexpr int kFirstTop = 30;
constexpr int kGap = 10;

// Every place gets a top, but only the first `shown` ones count for the panel, so `shown` must not
// exceed the number of places. One message of one line starts at 30 and ends the panel at 30 + 20
// + 10 = 60.
void stack(ValidityWindowView& view, int shown) {
    int top = kFirstTop;
    for (ValidityPlace& place : view.places) {
        place.top = top;
        top += place.height + kGap;
    }
    int bottom = kFirstTop;
    for (int k = 0; k < shown; ++k)
        bottom += view.places[k].height + kGap;
    view.panelHeight = bottom;
}

} // namespace

ValidityWindowView validityWindowView(GearPair& g) {
    ValidityWindowView view;
    const int raised = raisedValiditySlots(g);
    if (raised == 0) {
        view.title = kValidityTitle;
        view.places[0].text = "Gearing inputs have no errors or warnings";
        view.places[0].height = kLineHeight;
        stack(view, 1);
        return view;
    }
    view.title =
        std::string(kValidityTitle) + " - " + std::to_string(raised) + (raised == 1 ? " report" : " reports");
    // Restarts the enumeration, so that the first raised slot gets the first place wherever an
    // earlier walk had stopped.
    g.validityPosition = 1;
    for (ValidityPlace& place : view.places) {
        const int slot = nextValiditySlot(g);
        place.text = validityText(g, slot);
        place.limitOfApplicability = limitOfApplicability(slot);
        place.height = kLineHeight * validityTextLines(place.text);
    }
    stack(view, std::min(raised, kValidityPlaces));
    return view;
}

} // namespace gearcap
