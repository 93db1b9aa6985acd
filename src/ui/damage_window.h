// The window of the damage per load level (TPrubehy_jednF); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class TPrubehy_jednF : public PlaceholderDialog {
    Q_OBJECT
public:
    TPrubehy_jednF(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
