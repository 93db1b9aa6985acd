// gearcap --quit-after-paint: the application quits once its main window has been painted.
#pragma once

class QWidget;

namespace gearcap {

// Quits the application's event loop after the first paint of `window`.
void quitAfterFirstPaint(QWidget& window);

} // namespace gearcap
