// The loading data dialog (TZatizeni_F); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class TZatizeni_F : public PlaceholderDialog {
    Q_OBJECT
public:
    TZatizeni_F(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
