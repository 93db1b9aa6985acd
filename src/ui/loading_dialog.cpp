// The loading data dialog.
#include "ui/loading_dialog.h"

namespace gearcap::ui {

TZatizeni_F::TZatizeni_F(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Loading data"), 42, parent) {}

} // namespace gearcap::ui
