// The KHbeta method C dialog.
#include "ui/khbeta_method_c_dialog.h"

namespace gearcap::ui {

TKHbeta_C::TKHbeta_C(ProgramWindows& windows, QWidget* parent)
    : PlaceholderDialog(windows, QStringLiteral("KHbeta_C  -  ISO 6336-1  pgs. 49-63"), 0, parent) {}

} // namespace gearcap::ui
