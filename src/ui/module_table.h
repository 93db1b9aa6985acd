// The table of standard normal modules (TTabulka_modulu); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class TTabulka_modulu : public PlaceholderDialog {
    Q_OBJECT
public:
    TTabulka_modulu(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
