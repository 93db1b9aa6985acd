// The picture of the kinematic arrangements.
#include "ui/arrangement_scheme.h"

namespace gearcap::ui {

TPudorysne_schema::TPudorysne_schema(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("Kinematic arrangement    (ČSN 01 4686 part 4, fig.1)"), 0, parent) {}

} // namespace gearcap::ui
