// The window of the S-N courses.
#include "ui/courses_window.h"

namespace gearcap::ui {

TPrubehy_F::TPrubehy_F(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Courses"), 0, parent) {}

} // namespace gearcap::ui
