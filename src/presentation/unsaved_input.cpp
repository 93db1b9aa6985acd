// The question before changed inputs are dropped.
#include "presentation/unsaved_input.h"

namespace gearcap {

// Gates a command that drops inputs: `save` runs only after the Save answer, and its result
// decides, so a false from it stops the command.
bool mayDropInputs(const GearPair& g, UserPort& ui, const std::function<bool()>& save) {
    if (!g.inputChanged) return true;
    switch (ui.askSaveChanges(kSaveChangesQuestion)) {
    case SaveChangesAnswer::Save:
        return save();
    case SaveChangesAnswer::Discard:
        return true;
    case SaveChangesAnswer::Cancel:
        return false;
    }
    return false;
}

} // namespace gearcap
