// How the windows draw result symbols and colour the values of pinion, wheel and exceeded limits.
#pragma once

#include <QColor>
#include <QString>

#include "presentation/main_window_logic.h"

class QWidget;

namespace gearcap::ui {

inline const QColor kPinionColour{0, 0, 255};
inline const QColor kWheelColour{0, 128, 0};
inline const QColor kExceededColour{255, 0, 0};

// The colour of gear 1 (pinion) or 2 (wheel); the normal text colour for 0.
QColor gearColour(int gear);
// Sets the text colour of a label or button.
void setTextColour(QWidget* widget, const QColor& colour);

// Rich text of a symbol with its index, e.g. "σ<sub>F1</sub>", followed by " =".
QString symbolText(const ResultSymbol& symbol);

} // namespace gearcap::ui
