// A bare Qt Widgets window, the yardstick of gearcap's start: ends at its first paint.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(752, 556);
    new gearcap::bench::FirstPaint(&window);
    window.show();
    return application.exec();
}
