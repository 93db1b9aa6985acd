// The material table of ISO 6336-5.
#include "ui/material_table.h"

namespace gearcap::ui {

TMaterialova_tabulka::TMaterialova_tabulka(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Material table  ISO 6336-5"), 32, parent) {}

} // namespace gearcap::ui
