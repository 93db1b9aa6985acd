// The help window of the stress ratios R and the mean stress factor YM (THelp_2).
#pragma once

#include "ui/reference_window.h"

namespace gearcap::ui {

class THelp_2 : public ReferenceWindow {
    Q_OBJECT
  public:
    THelp_2(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
