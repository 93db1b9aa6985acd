// The window of the validity restrictions (TPlatnost_F); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class TPlatnost_F : public PlaceholderDialog {
    Q_OBJECT
public:
    TPlatnost_F(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
