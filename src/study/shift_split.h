// Splitting the shift sum of an external pair between pinion and wheel: the shifts that keep both
// gears free of undercut, and the split of equal specific sliding at the tips.
#pragma once

#include <optional>

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

// The pinion shifts x1 that leave x1 and x2 = xs - x1 each from its undercut limit to the largest
// shift sum (2.0).
struct ShiftWindow {
    double low = 0;
    double high = 0;
};

// The window of the shift sum xs of the pair, whose geometry is computed; nothing when xs lies below
// the sum of both undercut limits.
std::optional<ShiftWindow> shiftWindow(const GearPair& g, double xs);

// Specific sliding (v - v_mate) / v of the pinion at its tip and of the wheel at its tip, on the line
// of action of the computed geometry.
struct TipSliding {
    double pinion = 0;
    double wheel = 0;
};
TipSliding tipSliding(const GearPair& g, UserPort& ui);

// The pinion shift of `window` at which both tips slide equally, the sum x1 + x2 kept at g.xs;
// nothing when the difference keeps its sign over the window. `g` is a scratch copy: its shifts
// and derived diameters are changed.
std::optional<double> equalSlidingShift(GearPair& g, UserPort& ui, ShiftWindow window);

} // namespace gearcap
