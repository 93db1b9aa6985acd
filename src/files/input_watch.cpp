// Change of input measured on the data file.
#include "files/input_watch.h"

#include "files/data_file.h"

namespace gearcap {

// Inputs already marked changed stay so: nothing to note then.
InputWatch::InputWatch(const GearPair& g) : watching_(!g.inputChanged) {
    if (watching_) before_ = dataFileBytes(g);
}

void InputWatch::markChanges(GearPair& g) const {
    if (watching_ && dataFileBytes(g) != before_) g.inputChanged = true;
}

Accept acceptInput(const FieldRule& rule, GearPair& g, UserPort& ui, std::string_view text) {
    const InputWatch watch(g);
    const Accept result = rule.accept(g, ui, text);
    if (result.accepted) watch.markChanges(g);
    return result;
}

} // namespace gearcap
