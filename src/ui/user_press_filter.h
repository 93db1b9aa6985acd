// Tells a dialog of the user's mouse presses on its controls, so that it can tell a click by the
// user from a change that the program makes to a control. It never consumes an event.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace gearcap::ui {

class UserPressFilter : public QObject {
    Q_OBJECT
  public:
    using PressHandler = std::function<void(QWidget* control)>;

    // Installs itself on the application.
    explicit UserPressFilter(QObject* parent);

    // `handler` learns of every left mouse press on a control inside `dialog`.
    void watch(QWidget* dialog, PressHandler handler);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Watch {
        QPointer<QWidget> dialog;
        PressHandler handler;
    };
    std::vector<Watch> watches_;
};

} // namespace gearcap::ui
