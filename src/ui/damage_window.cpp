// The window of the damage per load level.
#include "ui/damage_window.h"

namespace gearcap::ui {

TPrubehy_jednF::TPrubehy_jednF(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Damage on individual stress levels"), 0, parent) {}

} // namespace gearcap::ui
