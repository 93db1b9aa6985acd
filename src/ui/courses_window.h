// The window of the S-N courses (TPrubehy_F); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class TPrubehy_F : public PlaceholderDialog {
    Q_OBJECT
public:
    TPrubehy_F(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
