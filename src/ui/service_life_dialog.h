// The service life dialog (TZivotnost_F); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class TZivotnost_F : public PlaceholderDialog {
    Q_OBJECT
public:
    TZivotnost_F(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
