// Push buttons of the study windows.
#pragma once

#include <QPushButton>
#include <QString>

namespace gearcap::ui {

// A button named `name`, which Enter in a field does not press.
inline QPushButton* namedButton(const QString& text, const char* name) {
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace gearcap::ui
