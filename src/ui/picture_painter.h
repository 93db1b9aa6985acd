// Paints a picture of the core (lines, circles, texts) onto an image: Qt Gui only, so that the
// windows and gearcap-cli share one painting.
#pragma once

#include <QColor>
#include <QImage>

#include "base/picture.h"

namespace gearcap::ui {

// The background of drawing areas: the button-face colour.
inline const QColor kDrawingBackground{240, 240, 240};

QColor inkColour(Ink ink);

// The picture on an image of its size, without antialiasing, as the windows show it.
QImage paintPicture(const Picture& picture);

} // namespace gearcap::ui
