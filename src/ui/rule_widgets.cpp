// Bound text fields and labels shared by the dialogs.
#include "ui/rule_widgets.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/field_binding.h"
#include "ui/indexed_label.h"
#include "ui/result_style.h"

namespace gearcap::ui {

// The size is passed along because a string_view need not end in a null character.
QString symbolName(std::string_view symbol) {
    return QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size()));
}

// Gear 0 passes an invalid QColor, not the normal text colour that gearColour(0) would give.
QLabel* richLabel(const QString& text, int gear) {
    return indexedLabel(text, gear ? gearColour(gear) : QColor());
}

// Any gear other than 1 reads WHEEL. The label has no parent yet, so the caller must place it in a
// layout or widget that takes ownership.
QLabel* gearHeading(int gear) {
    auto* label = new QLabel(gear == 1 ? QStringLiteral("PINION") : QStringLiteral("WHEEL"));
    setTextColour(label, gearColour(gear));
    return label;
}

QLineEdit* boundEdit(FieldBinding& binding, FieldTable table, std::string_view symbol, int gear, int width) {
    auto* edit = new QLineEdit;
    edit->setObjectName(symbolName(symbol));
    edit->setFixedWidth(width);
    if (gear) setTextColour(edit, gearColour(gear));
    // Without a rule the field still appears, named and coloured, but is never handed to the
    // binding.
    if (const FieldRule* rule = ruleOf(table, symbol))
        binding.bind(edit, *rule);
    else
        edit->setEnabled(false);
    return edit;
}

} // namespace gearcap::ui
