// The face load factor KHbeta dialog.
#include "ui/khbeta_dialog.h"

namespace gearcap::ui {

TKHbeta_F::TKHbeta_F(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Determination of the factor KHß"), 71, parent) {}

} // namespace gearcap::ui
