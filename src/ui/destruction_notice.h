// The destruction notice (THavarie_); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class THavarie_ : public PlaceholderDialog {
    Q_OBJECT
public:
    THavarie_(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
