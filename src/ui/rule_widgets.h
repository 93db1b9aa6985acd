// Controls of a dialog bound to the rules of its field table, and the labels that go with them.
#pragma once

#include <QString>
#include <string_view>

#include "base/field_rule.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace gearcap::ui {

class FieldBinding;

// `symbol` as a widget's object name.
QString symbolName(std::string_view symbol);

// A label of rich text (indices as <sub>).
QLabel* richLabel(const QString& text, int gear = 0);

// "PINION" in blue or "WHEEL" in green, for the head of a gear column.
QLabel* gearHeading(int gear);

// A text field named `symbol`, coloured for `gear` (0: neither) and bound to its rule in `table`;
// disabled when the table has no such rule.
QLineEdit* boundEdit(FieldBinding& binding, FieldTable table, std::string_view symbol, int gear,
                     int width = 70);

} // namespace gearcap::ui
