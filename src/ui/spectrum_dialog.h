// The load spectrum dialog (TSpektrum_F); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class TSpektrum_F : public PlaceholderDialog {
    Q_OBJECT
public:
    TSpektrum_F(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
