// What marks the data set changed: a user's action that changed what Save data would write.
#pragma once

#include <string>
#include <string_view>

#include "base/field_rule.h"
#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

// Watches one action of the user (an input command, a method choice) for a change of the inputs.
// What the data file would hold is the measure: a value re-entered unchanged, or a result that a
// computation stored, is no change of input.
class InputWatch {
  public:
    // Takes note of what Save data would write now.
    explicit InputWatch(const GearPair& g);
    // Marks `g` changed when Save data would now write anything else.
    void markChanges(GearPair& g) const;

  private:
    bool watching_;
    std::string before_;
};

// Before a change of gearing, which resets every input to the new gearing's defaults: true when
// the inputs are the defaults of the gearing in force (nothing would be lost), else the user's
// answer to the question naming the new gearing.
bool mayChangeGearing(const GearPair& g, UserPort& ui, Gearing gearing);

// Accepts `text` into the field of `rule`, as every dialog and check box does: an accepted text
// that changed the inputs marks the data set changed; a refused one does not.
Accept acceptInput(const FieldRule& rule, GearPair& g, UserPort& ui, std::string_view text);

} // namespace gearcap
