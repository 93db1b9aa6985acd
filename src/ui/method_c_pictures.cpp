// The method C illustrations, drawn with a few lines each: a tooth flank with its contact pattern,
// a pinion shaft between its bearings with the torque input, and the flank line of a modification.
#include "ui/method_c_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/result_style.h"

namespace gearcap::ui {

namespace {

// The tooth flank over the face width with the contact pattern where position `item` puts it:
// a) in the middle, b) and e) at one end, c) and d) spread from one end, f) over the whole width.
void paintContactPosition(QPainter& p, const QRectF& r, int item) {
    const QRectF flank = contactFlank(r);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(flank);
    const double w = flank.width();
    struct Pattern {
        double from, to;
    };
    constexpr Pattern kPatterns[7] = {{},         {0.3, 0.7},  {0.0, 0.35}, {0.0, 0.6},
                                      {0.4, 1.0}, {0.65, 1.0}, {0.05, 0.95}};
    const Pattern& pattern = kPatterns[item];
    p.setBrush(QColor(0, 0, 255, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(flank.left() + pattern.from * w, flank.top() + 3, (pattern.to - pattern.from) * w,
                         flank.height() - 6));
    // The torque enters at the left end of the face width: "T" stands beside that end, clear of it.
    p.setPen(QPen(Qt::black, 1));
    p.drawText(QRectF(r.left(), flank.top(), flank.left() - r.left() - 2, flank.height()), Qt::AlignCenter,
               QStringLiteral("T"));
}

// The pinion shaft between two bearings, the pinion at its place and the torque arrow "T".
void paintArrangement(QPainter& p, const QRectF& r, int item) {
    const double y = r.center().y();
    const double left = r.left() + 10;
    const double right = r.right() - 10;
    struct Layout {
        double pinionAt; // 0 at the left bearing, 1 at the right one
        bool torqueLeft;
    };
    constexpr Layout kLayouts[6] = {{}, {0.3, false}, {0.7, false}, {1.25, true}, {0.3, true}, {0.7, true}};
    const Layout& layout = kLayouts[item];
    const double span = item == 3 ? 0.7 * (right - left) : right - left;
    const double pinion = left + layout.pinionAt * span;
    p.setPen(QPen(kPinionColour, 2));
    p.drawLine(QPointF(r.left() + 2, y), QPointF(std::max(right, pinion + 6), y));
    p.setBrush(QColor(0, 0, 255, 60));
    p.drawRect(QRectF(pinion - 5, y - 9, 10, 18));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    for (double x : {left, left + span}) {
        QPainterPath bearing;
        bearing.moveTo(x, y + 2);
        bearing.lineTo(x - 4, y + 9);
        bearing.lineTo(x + 4, y + 9);
        bearing.closeSubpath();
        p.drawPath(bearing);
    }
    const double arrowX = layout.torqueLeft ? r.left() + 2 : r.right() - 4;
    p.drawText(QRectF(arrowX - 4, r.top(), 12, 12), Qt::AlignCenter, QStringLiteral("T"));
}

// The flank line over the face width: straight, crowned, relieved at the ends, corrected (slanted)
// or crowned and corrected.
void paintHelixModification(QPainter& p, const QRectF& r, int code) {
    const double left = r.left() + 4;
    const double right = r.right() - 4;
    const double y = r.center().y();
    p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    p.drawLine(QPointF(left, y), QPointF(right, y));
    p.setPen(QPen(kPinionColour, 2));
    p.setBrush(Qt::NoBrush);
    const bool slanted = code == 4 || code == 5;
    const double tilt = slanted ? 5 : 0;
    QPainterPath line;
    line.moveTo(left, y + tilt);
    switch (code) {
    case 2:
    case 5:
        line.quadTo(QPointF((left + right) / 2, y - 10), QPointF(right, y - tilt));
        break;
    case 6: {
        const double relief = 0.2 * (right - left);
        line.moveTo(left, y + 5);
        line.lineTo(left + relief, y);
        line.lineTo(right - relief, y);
        line.lineTo(right, y + 5);
        break;
    }
    default:
        line.lineTo(right, y - tilt);
        break;
    }
    p.drawPath(line);
}

} // namespace

QRectF contactFlank(const QRectF& area) {
    return area.adjusted(14, 6, -4, -6);
}

void paintMethodCPicture(QPainter& painter, const QRect& area, MethodCPictureKind kind, int item) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r(area);
    switch (kind) {
    case MethodCPictureKind::ContactPosition:
        paintContactPosition(painter, r, item);
        break;
    case MethodCPictureKind::Arrangement:
        paintArrangement(painter, r, item);
        break;
    case MethodCPictureKind::HelixModification:
        paintHelixModification(painter, r, item);
        break;
    }
}

MethodCPicture::MethodCPicture(MethodCPictureKind kind, int item, QWidget* parent)
    : QWidget(parent), kind_(kind), item_(item) {
    setFixedSize(72, 34);
}

void MethodCPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintMethodCPicture(painter, rect(), kind_, item_);
}

} // namespace gearcap::ui
