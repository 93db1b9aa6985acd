// The gear body dimensions dialog (TRozmery_F); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class TRozmery_F : public PlaceholderDialog {
    Q_OBJECT
public:
    TRozmery_F(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
