// The dialog of directly entered factors.
#include "ui/other_factors_dialog.h"

namespace gearcap::ui {

TSouc_F::TSouc_F(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Other factors and inputs"), 82, parent) {}

} // namespace gearcap::ui
