// Labels with indexed symbols.
#include "ui/indexed_label.h"

#include <QFontMetrics>
#include <QLabel>

#include "ui/result_style.h"

namespace gearcap::ui {

QLabel* indexedLabel(const QString& richText, const QColor& colour) {
    auto* label = new QLabel(richText);
    label->setTextFormat(Qt::RichText);
    // An index sits lower than the line's descent: give it room below the baseline.
    label->setMinimumHeight(label->fontMetrics().height() + label->fontMetrics().descent() + 2);
    if (colour.isValid()) setTextColour(label, colour);
    return label;
}

} // namespace gearcap::ui
