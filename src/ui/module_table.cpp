// The table of standard normal modules.
#include "ui/module_table.h"

namespace gearcap::ui {

TTabulka_modulu::TTabulka_modulu(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Tablle of modules [mm]  by ČSN 01 4608"), 0, parent) {}

} // namespace gearcap::ui
