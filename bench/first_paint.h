// The moment a window is first painted, for tools/measure-window-start: at the first paint event
// of the watched window the time since the epoch in microseconds goes to stdout and the program
// ends at once, so that only the way from exec to the first paint is measured.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace gearcap::bench {

class FirstPaint : public QObject {
  public:
    explicit FirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("%lld\n", static_cast<long long>(
                                  std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
        std::fflush(stdout);
        _exit(0);
    }
};

} // namespace gearcap::bench
