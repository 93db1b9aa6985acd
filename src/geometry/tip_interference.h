// Tip interference on the transverse line of action (ISO 21771): a tip that reaches the mate's
// flank below the mate's root form circle, where the mate has a fillet instead of an involute.
//
// Points of the line of action are roll lengths from a gear's base tangent point T, doubled to the
// scale of a diameter and signed like its base diameter (negative for the annulus): the flank point
// of diameter d lies at sqrt(d² - db²), and the pinion's point at R1 meets the mate's at T1T2 - R1,
// with the signed T1T2 = tan Alfawt (db1 + db2).
#pragma once

#include <cmath>

#include "base/gear_pair.h"

namespace gearcap {

// The flank point of diameter d of a gear of base diameter db on the doubled roll scale.
inline double rollDiameter(double d, double db) {
    return std::copysign(std::sqrt(d * d - db * db), db);
}

// Where the generated involute of `gear` ends on its root side, on the doubled roll scale: for a
// rack-cut gear the point that the end of its rack's straight flank cuts, the height hFfP - x mn
// below the reference circle on the cutting line of action, or its undercut point where it is
// undercut; for the annulus the point that its Fellow cutter's flank end cuts, where the cutter's
// tip rounding RofP2* mn begins (taken in the transverse section), and -infinity beyond the
// cutter's critical shift sum, where it cuts none. Reads hFfP, the undercut point and the cutter
// data as the contact ratios leave them.
double rootFormRollDiameter(const GearPair& g, int gear);

// The root form diameter dNf of `gear`, signed like its base diameter.
double rootFormDiameter(const GearPair& g, int gear);

// The tip of `gear` (da as given) meets the mate's flank below the mate's root form circle, beyond
// the interference point T when the form circle is the base circle. Not for an undercut mate: its
// undercut leaves the tip room, and its effective tip diameter already ends the contact there.
bool tipInterference(const GearPair& g, int gear);

} // namespace gearcap
