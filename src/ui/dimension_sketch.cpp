// The two sectional sketches of the gear bodies. Horizontal is the axial direction, vertical the
// radial one; each body is cut on the side of its axis that faces the mesh.
#include "ui/dimension_sketch.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/result_style.h"

namespace gearcap::ui {

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 320;

// One ring of a body section between two radial levels (y, in pixels) over an axial span (x).
struct Ring {
    int left;
    int right;
    int top;
    int bottom;
};

// The gear's colour faded towards white, half transparent so that the mating teeth show through.
QColor faded(const QColor& colour, double share) {
    return QColor::fromRgbF(1 - share + share * colour.redF(), 1 - share + share * colour.greenF(),
                            1 - share + share * colour.blueF(), 0.6);
}

void drawRing(QPainter& p, const Ring& r, const QColor& colour, Qt::BrushStyle hatch) {
    const QRect area(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(faded(colour, 0.15)));
    p.drawRect(area);
    p.setBrush(QBrush(faded(colour, 0.6), hatch));
    p.drawRect(area);
    p.setPen(QPen(colour, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
}

void drawAxis(QPainter& p, int y) {
    p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    p.drawLine(8, y, kWidth - 8, y);
}

void drawArrowHead(QPainter& p, QPointF tip, QPointF from) {
    const QLineF line(tip, from);
    QLineF side = line;
    side.setLength(6);
    QLineF left = side;
    left.setAngle(line.angle() + 20);
    QLineF right = side;
    right.setAngle(line.angle() - 20);
    QPainterPath head(tip);
    head.lineTo(left.p2());
    head.lineTo(right.p2());
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

// A dimension line from a to b with arrows at both ends and its symbol beside the middle.
void drawDimension(QPainter& p, QPointF a, QPointF b, const QString& symbol, const QColor& colour,
                   QPointF labelOffset) {
    p.setPen(QPen(colour, 1));
    p.drawLine(a, b);
    drawArrowHead(p, a, b);
    drawArrowHead(p, b, a);
    const QPointF middle = (a + b) / 2 + labelOffset;
    p.drawText(QRectF(middle.x() - 20, middle.y() - 8, 40, 16), Qt::AlignCenter, symbol);
}

void drawExtension(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    p.drawLine(from, to);
}

// External gearing: pinion axis at the top, wheel axis at the bottom, the mesh between them.
void paintExternal(QPainter& p) {
    const QColor pinion = kPinionColour;
    const QColor wheel = kWheelColour;
    // Pinion: axis 24, bore 36, hub 52, rim inner edge 92, root 118, tip 132.
    drawAxis(p, 24);
    drawRing(p, {70, 190, 118, 132}, pinion, Qt::Dense5Pattern); // teeth
    drawRing(p, {70, 190, 92, 118}, pinion, Qt::BDiagPattern);   // rim
    drawRing(p, {112, 148, 52, 92}, pinion, Qt::BDiagPattern);   // web
    drawRing(p, {70, 190, 36, 52}, pinion, Qt::BDiagPattern);    // hub
    // Wheel: tip 118, root 132, rim inner edge 170, hub 250, bore 272, axis 300.
    drawAxis(p, 300);
    drawRing(p, {94, 234, 118, 132}, wheel, Qt::Dense6Pattern);
    drawRing(p, {94, 234, 132, 170}, wheel, Qt::FDiagPattern);
    drawRing(p, {144, 184, 170, 250}, wheel, Qt::FDiagPattern);
    drawRing(p, {94, 234, 250, 272}, wheel, Qt::FDiagPattern);

    // Axial dimensions: b1 and bs1 above, b2 and bs2 below, the offset db between the faces.
    drawExtension(p, {70, 36}, {70, 10});
    drawExtension(p, {190, 36}, {190, 10});
    drawDimension(p, {70, 12}, {190, 12}, "b1", pinion, {0, -1});
    drawDimension(p, {112, 72}, {148, 72}, "bs1", pinion, {40, 0});
    drawExtension(p, {94, 272}, {94, 312});
    drawExtension(p, {234, 272}, {234, 312});
    drawDimension(p, {94, 310}, {234, 310}, "b2", wheel, {90, 0});
    drawDimension(p, {144, 212}, {184, 212}, "bs2", wheel, {40, 0});
    drawExtension(p, {70, 132}, {70, 146});
    drawExtension(p, {94, 132}, {94, 146});
    drawDimension(p, {70, 142}, {94, 142}, "db", Qt::black, {-26, 0});

    // Radial dimensions of the pinion: root diameter, rim, hub wall and bore.
    drawDimension(p, {30, 24}, {30, 118}, "df1", pinion, {-10, 0});
    drawDimension(p, {204, 92}, {204, 118}, "sR1", pinion, {20, 0});
    drawDimension(p, {204, 36}, {204, 52}, "sd1", pinion, {20, 0});
    drawDimension(p, {54, 24}, {54, 36}, "dh1", pinion, {-4, 14});
    // Of the wheel.
    drawDimension(p, {30, 132}, {30, 300}, "df2", wheel, {-10, 0});
    drawDimension(p, {250, 132}, {250, 170}, "sR2", wheel, {20, 0});
    drawDimension(p, {250, 250}, {250, 272}, "sd2", wheel, {20, 0});
    drawDimension(p, {76, 272}, {76, 300}, "dh2", wheel, {-4, -18});
}

// Internal gearing: the annulus lies outside the pinion; both axes are below the mesh and the
// annulus has teeth ring and rim only.
void paintInternal(QPainter& p) {
    const QColor pinion = kPinionColour;
    const QColor wheel = kWheelColour;
    // Annulus: rim outer edge 40, root 78, tip 92; its axis far below (arrow to it).
    drawRing(p, {94, 234, 40, 78}, wheel, Qt::FDiagPattern);
    drawRing(p, {94, 234, 78, 92}, wheel, Qt::Dense6Pattern);
    // Pinion: tip 78, root 92, rim inner edge 118, web to the hub 220, bore 248, axis 276.
    drawRing(p, {70, 190, 78, 92}, pinion, Qt::Dense5Pattern);
    drawRing(p, {70, 190, 92, 118}, pinion, Qt::BDiagPattern);
    drawRing(p, {112, 148, 118, 220}, pinion, Qt::BDiagPattern);
    drawRing(p, {70, 190, 220, 248}, pinion, Qt::BDiagPattern);
    drawAxis(p, 276);

    drawExtension(p, {94, 40}, {94, 14});
    drawExtension(p, {234, 40}, {234, 14});
    drawDimension(p, {94, 16}, {234, 16}, "b2", wheel, {0, -1});
    drawExtension(p, {70, 248}, {70, 312});
    drawExtension(p, {190, 248}, {190, 312});
    drawDimension(p, {70, 310}, {190, 310}, "b1", pinion, {80, 0});
    drawDimension(p, {112, 170}, {148, 170}, "bs1", pinion, {40, 0});
    drawExtension(p, {70, 92}, {70, 106});
    drawExtension(p, {94, 92}, {94, 106});
    drawDimension(p, {70, 102}, {94, 102}, "db", Qt::black, {-26, 0});

    drawDimension(p, {250, 40}, {250, 78}, "sR2", wheel, {20, 0});
    p.setPen(QPen(wheel, 1, Qt::DashLine));
    p.drawLine(QPointF(270, 78), QPointF(270, 312));
    drawArrowHead(p, {270, 78}, {270, 312});
    p.drawText(QRectF(236, 290, 64, 16), Qt::AlignRight, "df2");
    drawDimension(p, {30, 92}, {30, 276}, "df1", pinion, {-10, 0});
    drawDimension(p, {204, 92}, {204, 118}, "sR1", pinion, {20, 0});
    drawDimension(p, {204, 220}, {204, 248}, "sd1", pinion, {20, 0});
    drawDimension(p, {54, 248}, {54, 276}, "dh1", pinion, {-4, -18});
}

} // namespace

void paintDimensionSketch(QPainter& painter, bool internal) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    if (internal)
        paintInternal(painter);
    else
        paintExternal(painter);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, kWidth - 1, kHeight - 1));
    painter.restore();
}

DimensionSketch::DimensionSketch(QWidget* parent) : QWidget(parent) {
    setFixedSize(kWidth, kHeight);
}

void DimensionSketch::setInternal(bool internal) {
    if (internal_ == internal) return;
    internal_ = internal;
    update();
}

void DimensionSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintDimensionSketch(painter, internal_);
}

} // namespace gearcap::ui
