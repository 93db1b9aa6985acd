// The loads of the spectrum levels: the kind of axis Y (absolute loads or ratios to a reference
// load), the conversions between the kinds and the tangential force of every level.
#pragma once

#include "base/gear_pair.h"

namespace gearcap {

// The kinds of axis Y, numbered as the spectrum dialog lists them.
enum class AxisY { Absolute = 1, MaxJ = 2, JMax = 3, JMin = 4 };

AxisY axisYKind(const GearPair& g);
void setAxisYKind(GearPair& g, AxisY kind);

// The spectrum dialog is open with a ratio kind: the level loads hold ratios. Outside the dialog
// they are always absolute in the form of loadAsForce.
bool loadsAreRatios(const GearPair& g);

// The reference load of the kind in the current form: Ftmin/Tmin for j/min, else Ftmax/Tmax.
double referenceLoad(const GearPair& g);
void setReferenceLoad(GearPair& g, double value);

// The absolute load of level i in the current form, from the values as the dialog shows them.
double absoluteLoad(const GearPair& g, int level);
// The level loads become absolute (after the dialog) or ratios of the axis Y kind (on opening).
void loadsToAbsolute(GearPair& g);
void loadsToKind(GearPair& g);

// Ft(i) of levels 1..p: the level loads in force form (N).
void levelForces(GearPair& g);

// Every load of levels 1..p is positive.
bool allLoadsPositive(const GearPair& g);

} // namespace gearcap
