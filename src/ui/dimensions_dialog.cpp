// The gear body dimensions dialog.
#include "ui/dimensions_dialog.h"

namespace gearcap::ui {

TRozmery_F::TRozmery_F(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Input of gears dimensions and related  parameters"), 51, parent) {}

} // namespace gearcap::ui
