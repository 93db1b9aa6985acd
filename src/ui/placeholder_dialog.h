// A window whose controls are not built yet: its caption and a note, so that the program creates
// and opens every window of the set.
#pragma once

#include "ui/gear_dialog.h"

namespace gearcap::ui {

class PlaceholderDialog : public GearDialog {
    Q_OBJECT
  public:
    PlaceholderDialog(ProgramWindows& windows, const QString& caption, int helpContext, QWidget* parent);
};

} // namespace gearcap::ui
