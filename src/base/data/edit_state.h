// Whether the user changed the inputs since they were last saved or loaded.
#pragma once

namespace gearcap {

// The program's record of the user's editing, not a quantity of the pair: GearPair::fields leaves
// it out, so that listings of the data set show the calculation alone.
struct EditState {
    // An input changed since the program started, since the last Save data or since the last Load
    // data: ending the program or loading a file then asks first.
    bool inputChanged = false;
};

} // namespace gearcap
