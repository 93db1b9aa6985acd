// The destruction notice.
#include "ui/destruction_notice.h"

namespace gearcap::ui {

THavarie_::THavarie_(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Warning !"), 0, parent) {}

} // namespace gearcap::ui
