// The window of the validity restrictions.
#include "ui/validity_window.h"

namespace gearcap::ui {

TPlatnost_F::TPlatnost_F(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Validity restrictions"), 0, parent) {}

} // namespace gearcap::ui
