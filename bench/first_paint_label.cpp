// A bare Qt Widgets window with one label: what any window with text pays, the font database among
// it, beside the bare window of gearcap's start; ends at its first paint.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(752, 556);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Calculation")));
    new gearcap::bench::FirstPaint(&window);
    window.show();
    return application.exec();
}
