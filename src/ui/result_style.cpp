// Result symbols as rich text and the colours of the results.
#include "ui/result_style.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace gearcap::ui {

// Colours results and builds their symbols: gear 1 and gear 2 have fixed colours, any other number
// takes the application's normal text colour.
QColor gearColour(int gear) {
    if (gear == 1) return kPinionColour;
    if (gear == 2) return kWheelColour;
    return QApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

// Letter and index are escaped, so that a "<" in them is shown and not read as a tag.
QString symbolText(const ResultSymbol& symbol) {
    return QString::fromStdString(symbol.letter).toHtmlEscaped() + QStringLiteral("<sub>") +
           QString::fromStdString(symbol.index).toHtmlEscaped() + QStringLiteral("</sub> =");
}

} // namespace gearcap::ui
