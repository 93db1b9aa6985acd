// The two forms of one load: a tangential force Ft (N) and a pinion torque T (N·m),
// Ft = 2000 T / d1 with the pinion reference diameter d1 (mm).
#pragma once

#include "base/gear_pair.h"

namespace gearcap {

double forceOfTorque(const GearPair& g, double T);
double torqueOfForce(const GearPair& g, double Ft);

// The pinion torque (N·m) of a power P (kW) at the pinion speed n1 (rev/min): T = 30000 P / (π n1),
// the 9549.3 of the handbooks; and the power of a torque.
double torqueOfPower(double P, double n1);
double powerOfTorque(double T, double n1);

// Stores a nominal load typed in `asForce` form and derives the other form.
void storeNominalLoad(GearPair& g, bool asForce, double value);
// Stores the equivalent load of `gear` (bending or contact) typed in `asForce` form, derives the
// other form and marks it entered.
void storeEquivalentLoad(GearPair& g, int gear, bool bending, bool asForce, double value);
// Sets all eight equivalent loads to 0.
void clearEquivalentLoads(GearPair& g);

// Switches every load of the data set to forces (true) or torques (false): the nominal load, the
// reference loads of a relative spectrum, the equivalent loads and the level loads while they are
// absolute. Choosing the active form changes nothing.
void chooseLoadForm(GearPair& g, bool asForce);

} // namespace gearcap
