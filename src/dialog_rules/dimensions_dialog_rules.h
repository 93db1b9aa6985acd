// What the dimensions dialog computes when it is activated, the hints it shows and its "&Ok".
#pragma once

#include <string>

#include "base/gear_pair.h"
#include "base/per_gear.h"
#include "base/user_port.h"

namespace gearcap {

// On activation: the service life results are dropped; contact ratios, tooth heights, minimum rim
// thicknesses and face widths are computed.
void activateDimensionsDialog(GearPair& g, UserPort& ui);

// The red texts of the "Hints" group.
struct DimensionHints {
    double sRmin = 0;                            // the larger of sR1min, sR2min
    PerGear<double> df{0, 0};                    // the root diameters
    bool impossiblePinion = false;               // "Impossible pinion's dimens."
    bool impossibleWheel = false;                // "Impossible wheel's dimens." (external gearing only)
    PerGear<bool> rimInsufficient{false, false}; // "s     is insufficient", index r1 / r2
    bool gearsOut = false;                       // "Gears are out": no common face width
    bool stiffnessImpossible = false;            // "Impossible to fix c'", the c' field then empty
};
DimensionHints dimensionHints(const GearPair& g);

// The texts after "Common face width  b = ", "bwF1 = " and "bwF2 = ": 2 decimals, or "  ---"
// while the wheel is offset beyond a face width, when no common width exists to show.
struct FaceWidthTexts {
    std::string b;
    PerGear<std::string> bwF{"", ""};
};
FaceWidthTexts faceWidthTexts(const GearPair& g);

// "&Ok": the fit and rim checks; true when the dialog may close, after the moments of inertia and
// the mesh stiffness were computed.
bool confirmDimensions(GearPair& g, UserPort& ui);

} // namespace gearcap
