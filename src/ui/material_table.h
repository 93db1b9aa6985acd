// The material table of ISO 6336-5 (TMaterialova_tabulka); a placeholder of its class until its controls are built.
#pragma once

#include "ui/placeholder_dialog.h"

namespace gearcap::ui {

class TMaterialova_tabulka : public PlaceholderDialog {
    Q_OBJECT
public:
    TMaterialova_tabulka(ProgramWindows& windows, QWidget* parent);
};

} // namespace gearcap::ui
