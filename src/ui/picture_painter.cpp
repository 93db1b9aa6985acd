// Painting of the core's pictures with QPainter.
#include "ui/picture_painter.h"

#include <QFont>
#include <QPainter>
#include <cmath>
#include <type_traits>

#include "ui/result_style.h"

namespace gearcap::ui {

namespace {

// The pixel height of a font size in points on a screen of 96 dots per inch.
int pixelSize(int points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont fontOf(const PictureText& text) {
    QFont font(text.face == Face::Courier ? QStringLiteral("Courier New")
                                          : QStringLiteral("Times New Roman"));
    font.setStyleHint(text.face == Face::Courier ? QFont::TypeWriter : QFont::Serif);
    font.setBold(text.face == Face::Courier);
    font.setPixelSize(pixelSize(text.size));
    return font;
}

QPoint point(PicturePoint p) {
    return {p.x, p.y};
}

class ItemPainter {
  public:
    explicit ItemPainter(QPainter& painter) : painter_(painter) {}

    void operator()(const PictureLine& line) {
        painter_.setPen(QPen(inkColour(line.ink), line.width, line.dotted ? Qt::DotLine : Qt::SolidLine));
        painter_.drawLine(point(line.from), point(line.to));
    }
    void operator()(const PictureCircle& circle) {
        painter_.setPen(QPen(inkColour(circle.ink), circle.width));
        painter_.setBrush(kDrawingBackground);
        const int r = circle.diameter / 2;
        painter_.drawEllipse(point(circle.centre), r, r);
    }
    void operator()(const PictureText& text) {
        painter_.setPen(inkColour(text.ink));
        painter_.setFont(fontOf(text));
        const QRect cell(text.at.x, text.at.y, painter_.device()->width(), painter_.device()->height());
        painter_.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                          QString::fromStdString(text.text));
    }

  private:
    QPainter& painter_;
};

} // namespace

QColor inkColour(Ink ink) {
    switch (ink) {
    case Ink::Plain:
        return Qt::black;
    case Ink::Pinion:
        return kPinionColour;
    case Ink::Wheel:
        return kWheelColour;
    case Ink::Overload:
        return kExceededColour;
    case Ink::BeyondKnee:
        return {128, 0, 128};
    case Ink::Passing:
        return {0, 160, 0};
    }
    return Qt::black;
}

QImage paintPicture(const Picture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    image.fill(kDrawingBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRect clip(point(picture.clipTopLeft), QSize(picture.clipBottomRight.x - picture.clipTopLeft.x,
                                                       picture.clipBottomRight.y - picture.clipTopLeft.y));
    ItemPainter paint(painter);
    for (const PictureItem& item : picture.items) {
        painter.setClipRect(clip);
        painter.setClipping(item.clipped);
        std::visit(paint, item.shape);
    }
    return image;
}

} // namespace gearcap::ui
