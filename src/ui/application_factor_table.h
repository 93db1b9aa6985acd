// The help table of the application factor KA (THelp_1); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class THelp_1 : public PlaceholderDialog {
    Q_OBJECT
public:
    THelp_1(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
