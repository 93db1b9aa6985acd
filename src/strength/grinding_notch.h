// The grinding notch window: the radius of a grinding notch in the tooth root (Rog1, Rog2) from the
// edge radius of the grinding disk rhoa0g.
#pragma once

#include <string>
#include <string_view>

#include "base/field_rule.h"
#include "base/gear_pair.h"
#include "base/shown_texts.h"
#include "base/user_port.h"

namespace gearcap {

inline const std::string_view kNotchWindowCaption = shownText(ShownText::NotchCaption);

// The window is opened for `gear` (1 or 2): its field and result start empty.
void startNotchWindow(GearPair& g, int gear);

// Rog of `gear` from rhoa0g: the root fillet radius of ISO 6336-3 with the disk's edge radius in
// place of the tool's root radius, at the critical section angle Teta of the form factor. The
// annulus's notch is half the edge radius. False, with a message and Rog as it was, when the edge
// radius gives no radius (too large for the tooth root).
bool notchRadius(GearPair& g, UserPort& ui, int gear);

// The field takes a radius only for a gear with a notch depth.
bool notchFieldEnabled(const GearPair& g);

// The result label: the notch radius with 3 decimals, empty while it is 0.
std::string notchRadiusText(const GearPair& g);

// "Use it" with the field's text: a non-empty field counts as entered.
void useNotchRadius(GearPair& g, std::string_view fieldText);

// The window's one field, rhoa0g.
FieldTable notchFields();

} // namespace gearcap
