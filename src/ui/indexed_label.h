// A label of rich text with symbols and their indices ("s<sub>R1</sub>"), tall enough that the
// descenders of an index are not cut off.
#pragma once

#include <QColor>
#include <QString>

class QLabel;

namespace gearcap::ui {

QLabel* indexedLabel(const QString& richText, const QColor& colour = {});

} // namespace gearcap::ui
