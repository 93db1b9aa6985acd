// The material input of pinion and wheel.
#include "ui/materials_dialog.h"

namespace gearcap::ui {

TMaterialy_F::TMaterialy_F(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Input of material parameters"), 31, parent) {}

} // namespace gearcap::ui
