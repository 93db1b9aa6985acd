// The help table of the application factor KA (THelp_1): the guide values of ISO 6336-6 table B.1
// and examples of driving and driven machines by their working characteristic.
#pragma once

#include "ui/reference_window.h"

namespace gearcap::ui {

class THelp_1 : public ReferenceWindow {
    Q_OBJECT
  public:
    THelp_1(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
