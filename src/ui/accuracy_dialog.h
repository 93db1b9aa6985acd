// The accuracy grades and deviations dialog (TPresnost_F); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class TPresnost_F : public PlaceholderDialog {
    Q_OBJECT
public:
    TPresnost_F(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
