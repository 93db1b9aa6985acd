// The material input of pinion and wheel (TMaterialy_F); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class TMaterialy_F : public PlaceholderDialog {
    Q_OBJECT
public:
    TMaterialy_F(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
