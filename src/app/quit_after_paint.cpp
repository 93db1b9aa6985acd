// gearcap --quit-after-paint: an event filter that waits for the window's first paint.
#include "app/quit_after_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace gearcap {

namespace {

// Lets the paint through and queues the quit behind it, so that the painting itself completes.
class FirstPaintWatch : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitQueued_) {
            quitQueued_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool quitQueued_ = false;
};

} // namespace

void quitAfterFirstPaint(QWidget& window) {
    window.installEventFilter(new FirstPaintWatch(&window));
}

} // namespace gearcap
