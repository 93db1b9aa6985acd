// The load spectrum dialog.
#include "ui/spectrum_dialog.h"

namespace gearcap::ui {

TSpektrum_F::TSpektrum_F(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Spectrum definition - level method"), 44, parent) {}

} // namespace gearcap::ui
