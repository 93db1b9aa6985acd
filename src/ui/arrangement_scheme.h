// The picture of the kinematic arrangements (TPudorysne_schema); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class TPudorysne_schema : public PlaceholderDialog {
    Q_OBJECT
public:
    TPudorysne_schema(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
