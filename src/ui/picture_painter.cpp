// Painting of the core's pictures with QPainter.
#include "ui/picture_painter.h"

#include <QFont>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "ui/result_style.h"

namespace gearcap::ui {

namespace {

// The pixel height of a font size in points on a screen of 96 dots per inch.
int pixelSize(int points) {
    // Rounds to the nearest pixel: 12 points give 16, and 10 points give 13.33 and so 13.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

// The style hint guides Qt to a similar font where the named family is not installed. The size is
// set in pixels, so it does not depend on the resolution of the paint device.
QFont fontOf(const PictureText& text) {
    QFont font;
    switch (text.face) {
    case Face::Courier:
        font.setFamily(QStringLiteral("Courier New"));
        font.setStyleHint(QFont::TypeWriter);
        font.setBold(true);
        break;
    case Face::Symbol:
        font.setFamily(QStringLiteral("Times New Roman"));
        font.setStyleHint(QFont::Serif);
        break;
    case Face::Sans:
        font.setFamily(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        break;
    }
    font.setPixelSize(pixelSize(text.size));
    return font;
}

// The cell a text is drawn in: wide enough for any text, its left edge, centre or right edge at x.
QRect textCell(const PictureText& text, const QRect& bounds, Qt::Alignment& alignment) {
    // Adding the distance of x from 0 lets the cell cover the picture even from an anchor outside
    // it: with a width of 400 and x = -50 the reach is 451, so a left-aligned cell ends beyond the
    // right edge.
    const int reach = bounds.width() + std::abs(text.at.x) + 1;
    switch (text.align) {
    case Align::Left:
        alignment = Qt::AlignLeft;
        return {text.at.x, text.at.y, reach, bounds.height() + 1};
    // The cell extends by `reach` to both sides, so its middle falls on x: for x = 100 and a width
    // of 400 it starts at -401 and is 1002 wide.
    case Align::Centre:
        alignment = Qt::AlignHCenter;
        return {text.at.x - reach, text.at.y, 2 * reach, bounds.height() + 1};
    case Align::Right:
        alignment = Qt::AlignRight;
        return {text.at.x - reach, text.at.y, reach, bounds.height() + 1};
    }
    return {};
}

QPoint point(PicturePoint p) {
    return {p.x, p.y};
}

// The visitor for the shape variant of a picture item, with one overload per kind of shape.
// std::visit needs an overload for each alternative, so a new kind of shape does not compile until
// it is handled here.
class ItemPainter {
  public:
    ItemPainter(QPainter& painter, const Picture& picture, const QColor& background)
        : painter_(painter), bounds_(0, 0, picture.width, picture.height), background_(background) {}

    void operator()(const PictureLine& line) {
        painter_.setPen(QPen(inkColour(line.ink), line.width, line.dotted ? Qt::DotLine : Qt::SolidLine));
        painter_.drawLine(point(line.from), point(line.to));
    }
    void operator()(const PictureCircle& circle) {
        painter_.setPen(QPen(inkColour(circle.ink), circle.width));
        // Filling with the background hides what earlier items drew inside the circle, so lines
        // end at its rim.
        painter_.setBrush(background_);
        // Integer division drops the half of an odd diameter: 7 gives a radius of 3.
        const int r = circle.diameter / 2;
        painter_.drawEllipse(point(circle.centre), r, r);
    }
    void operator()(const PictureText& text) {
        painter_.setPen(inkColour(text.ink));
        painter_.setFont(fontOf(text));
        Qt::Alignment alignment;
        const QRect cell = textCell(text, bounds_, alignment);
        painter_.drawText(cell, alignment | Qt::AlignTop | Qt::TextDontClip,
                          QString::fromStdString(text.text));
    }

  private:
    QPainter& painter_;
    QRect bounds_;
    QColor background_;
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
    case Ink::Grid:
        return {200, 200, 200};
    }
    // Reached only by a value outside the enumerators.
    return Qt::black;
}

void paintPictureItems(QPainter& painter, const Picture& picture, const QColor& background) {
    // Built from a corner and a size, the rectangle leaves out the bottom right corner: from x =
    // 10 to 110 it is 100 wide and covers pixels 10 to 109.
    const QRect clip(point(picture.clipTopLeft), QSize(picture.clipBottomRight.x - picture.clipTopLeft.x,
                                                       picture.clipBottomRight.y - picture.clipTopLeft.y));
    ItemPainter paint(painter, picture, background);
    // Items are painted in list order, later ones over earlier ones. Saving and restoring around a
    // clipped item keeps its clip from reaching the unclipped items after it.
    for (const PictureItem& item : picture.items) {
        if (!item.clipped) {
            std::visit(paint, item.shape);
            continue;
        }
        // Within a clip the painter may have already (a page of the printed report).
        painter.save();
        painter.setClipRect(clip, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        std::visit(paint, item.shape);
        painter.restore();
    }
}

// A new QImage holds undefined pixels, hence the fill before painting. The circles get the same
// colour, so their insides blend with the ground.
QImage paintPicture(const Picture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    image.fill(kDrawingBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paintPictureItems(painter, picture, kDrawingBackground);
    return image;
}

} // namespace gearcap::ui
