// The service life dialog.
#include "ui/service_life_dialog.h"

namespace gearcap::ui {

TZivotnost_F::TZivotnost_F(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Service life calculation"), 0, parent) {}

} // namespace gearcap::ui
