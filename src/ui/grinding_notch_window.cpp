// The grinding notch window.
#include "ui/grinding_notch_window.h"

namespace gearcap::ui {

TRog_F::TRog_F(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Radius and maximum depth of grinding notch in the  tooth root"), 81, parent) {}

} // namespace gearcap::ui
