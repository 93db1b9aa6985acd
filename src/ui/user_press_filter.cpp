// The application-wide filter of mouse presses on the controls of watched dialogs.
#include "ui/user_press_filter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace gearcap::ui {

// Sees the events of the whole application and passes left presses to the handlers of the dialogs
// around the pressed control. It needs an existing QApplication.
UserPressFilter::UserPressFilter(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

void UserPressFilter::watch(QWidget* dialog, PressHandler handler) {
    watches_.push_back({dialog, std::move(handler)});
}

bool UserPressFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
    auto* control = static_cast<QWidget*>(watched);
    // The QPointer turns null once its dialog is destroyed, so the entry is skipped. A press on
    // the dialog's own ground does not count.
    for (const Watch& w : watches_)
        if (w.dialog && w.dialog != control && w.dialog->isAncestorOf(control)) w.handler(control);
    return false;
}

} // namespace gearcap::ui
