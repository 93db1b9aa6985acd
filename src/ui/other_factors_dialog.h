// The dialog of directly entered factors (TSouc_F); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class TSouc_F : public PlaceholderDialog {
    Q_OBJECT
public:
    TSouc_F(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
