// The accuracy grades and deviations dialog.
#include "ui/accuracy_dialog.h"

namespace gearcap::ui {

TPresnost_F::TPresnost_F(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Gears accur. grades and dev."), 61, parent) {}

} // namespace gearcap::ui
