// The help table of the application factor KA.
#include "ui/application_factor_table.h"

namespace gearcap::ui {

THelp_1::THelp_1(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Application factor KA    ISO 6336 - 6 (2006), tab. B 1,2,3,4)"), 0, parent) {}

} // namespace gearcap::ui
