// The help table of the stress ratios R and the mean stress factors YM.
#include "ui/stress_ratio_help.h"

namespace gearcap::ui {

THelp_2::THelp_2(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Factors R and YM    (ISO 6336/3 - page 52)"), 0, parent) {}

} // namespace gearcap::ui
