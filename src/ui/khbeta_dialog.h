// The face load factor KHbeta dialog (TKHbeta_F); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class TKHbeta_F : public PlaceholderDialog {
    Q_OBJECT
public:
    TKHbeta_F(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
