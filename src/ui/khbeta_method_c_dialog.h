// The KHbeta method C dialog (TKHbeta_C); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class TKHbeta_C : public PlaceholderDialog {
    Q_OBJECT
public:
    TKHbeta_C(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
