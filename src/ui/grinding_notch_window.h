// The grinding notch window (TRog_F); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class TRog_F : public PlaceholderDialog {
    Q_OBJECT
public:
    TRog_F(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
