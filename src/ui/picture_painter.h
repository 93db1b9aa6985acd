// Paints a picture of the core (lines, circles, texts) onto an image: Qt Gui only, so that the
// windows and gearcap-cli share one painting.
#pragma once

#include <QColor>
#include <QImage>

class QPainter;

#include "base/picture.h"

namespace gearcap::ui {

// The background of drawing areas: the button-face colour.
inline const QColor kDrawingBackground{240, 240, 240};

QColor inkColour(Ink ink);

// The picture on an image of its size, without antialiasing, as the windows show it.
QImage paintPicture(const Picture& picture);

// The picture's items on `painter` in the picture's coordinates (the caller sets the transform and
// fills the background); circles are filled with `background`.
void paintPictureItems(QPainter& painter, const Picture& picture, const QColor& background);

} // namespace gearcap::ui
