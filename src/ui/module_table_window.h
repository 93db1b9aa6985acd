// The table of standard normal modules (TTabulka_modulu), opened from the geometry dialog; not modal.
#pragma once

#include "ui/gear_dialog.h"

namespace gearcap::ui {

class TTabulka_modulu : public GearDialog {
    Q_OBJECT
  public:
    TTabulka_modulu(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
