// Whether the user changed the inputs since they were last saved or loaded.
#pragma once

#include "base/per_gear.h"

namespace gearcap {

// The program's record of the user's editing, not a quantity of the pair: GearPair::fields leaves
// it out, so that listings of the data set show the calculation alone.
struct EditState {
    // An input changed since the program started, since the last Save data or since the last Load
    // data: ending the program or loading a file then asks first.
    bool inputChanged = false;
    // The one level of load that the service life dialog turned into a spectrum: its nominal load
    // and required life, which a return to one level of load takes back.
    bool oneLevelKept = false;
    double keptFtjm = 0;
    double keptTjm = 0;
    PerGear<double> keptNL{0, 0};
    PerGear<double> keptNLh{0, 0};
};

} // namespace gearcap
