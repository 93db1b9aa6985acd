// The help table of the stress ratios R and the mean stress factors YM (THelp_2); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class THelp_2 : public PlaceholderDialog {
    Q_OBJECT
public:
    THelp_2(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
