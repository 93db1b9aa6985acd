// The two sectional sketches of the gear bodies. Horizontal is the axial direction, vertical the
// radial one; each body is cut through its axis on the side that faces the mesh (a half section),
// so that a diameter is dimensioned from beyond the axis with one arrowhead, as in a half section.
#include "ui/dimension_sketch.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <vector>

#include "ui/result_style.h"

namespace gearcap::ui {

namespace {

constexpr int kWidth = 330;
constexpr int kHeight = 340;

// One ring of a body section (teeth, rim, web or hub) of gear 1 or 2.
struct Ring {
    QRectF area;
    int gear;
    bool teeth; // teeth are not hatched; their pitch line runs through the middle
};

enum class DimensionKind { Length, Diameter };

// A dimension line from `from` to `to` (for a diameter: from beyond the axis to the edge, with the
// arrowhead at the edge only) and its symbol, baseline left at `label`.
struct Dimension {
    DimensionKind kind;
    QPointF from;
    QPointF to;
    const char* symbol;
    const char* index;
    int gear; // 0: belongs to the pair (black)
    QPointF label;
};

struct Axis {
    double y;
    const char* text;
    double textRight; // the text ends here, clear of the dimension lines beside the bodies
};

struct Sketch {
    std::vector<Ring> rings;
    std::vector<QLineF> extensions;
    std::vector<Dimension> dimensions;
    std::vector<Axis> axes;
};

QColor colourOf(int gear) {
    return gear == 0 ? QColor(Qt::black) : gearColour(gear);
}

// The gear's colour mixed with white by `share`.
QColor faded(const QColor& colour, double share) {
    return QColor::fromRgbF(1 - share + share * colour.redF(), 1 - share + share * colour.greenF(),
                            1 - share + share * colour.blueF());
}

void fillRing(QPainter& p, const Ring& ring) {
    const QColor colour = gearColour(ring.gear);
    p.setPen(Qt::NoPen);
    p.setBrush(faded(colour, ring.teeth ? 0.10 : 0.18));
    p.drawRect(ring.area);
    if (ring.teeth) return;
    p.setBrush(QBrush(colour, ring.gear == 1 ? Qt::BDiagPattern : Qt::FDiagPattern));
    p.drawRect(ring.area);
}

// Drawn after every fill, so that both outlines show where the teeth of pinion and wheel mesh.
void outlineRing(QPainter& p, const Ring& ring) {
    const QColor colour = gearColour(ring.gear);
    p.setPen(QPen(colour, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(ring.area);
    if (!ring.teeth) return;
    p.setPen(QPen(colour, 1, Qt::DashDotLine));
    const double y = ring.area.center().y();
    p.drawLine(QPointF(ring.area.left() - 4, y), QPointF(ring.area.right() + 4, y));
}

void drawArrowHead(QPainter& p, QPointF tip, QPointF from) {
    const QLineF line(tip, from);
    QLineF left = line;
    left.setLength(7);
    QLineF right = left;
    left.setAngle(line.angle() + 18);
    right.setAngle(line.angle() - 18);
    QPainterPath head(tip);
    head.lineTo(left.p2());
    head.lineTo(right.p2());
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

// A symbol with its index set lower and smaller, as the dialog's labels show it.
void drawSymbol(QPainter& p, QPointF at, const QString& symbol, const QString& index) {
    p.drawText(at, symbol);
    const double indexX = at.x() + p.fontMetrics().horizontalAdvance(symbol);
    p.save();
    QFont small = p.font();
    small.setPixelSize(p.font().pixelSize() * 3 / 4);
    p.setFont(small);
    p.drawText(QPointF(indexX, at.y() + 3), index);
    p.restore();
}

void drawDimension(QPainter& p, const Dimension& d) {
    p.setPen(QPen(colourOf(d.gear), 1));
    p.drawLine(d.from, d.to);
    drawArrowHead(p, d.to, d.from);
    if (d.kind == DimensionKind::Length) drawArrowHead(p, d.from, d.to);
    drawSymbol(p, d.label, QString::fromUtf8(d.symbol), QString::fromUtf8(d.index));
}

void drawAxis(QPainter& p, const Axis& axis) {
    p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    p.drawLine(QPointF(8, axis.y), QPointF(kWidth - 8, axis.y));
    p.setPen(Qt::darkGray);
    p.drawText(QRectF(axis.textRight - 112, axis.y - 15, 112, 14), Qt::AlignRight,
               QString::fromUtf8(axis.text));
}

// External gearing, pinion above the wheel. Pinion: axis 28, bore 42, hub 58, rim 96, root 120,
// tip 136; wheel: tip 120, root 136, rim 174, hub 252, bore 274, axis 306. Pinion faces x 90..210,
// wheel faces 114..254: the wheel is offset by db.
Sketch externalSketch() {
    using K = DimensionKind;
    Sketch s;
    s.axes = {{28, "pinion axis", kWidth - 8}, {306, "wheel axis", kWidth - 8}};
    s.rings = {{{90, 120, 120, 16}, 1, true},  {{90, 96, 120, 24}, 1, false},
               {{134, 58, 32, 38}, 1, false},  {{90, 42, 120, 16}, 1, false},
               {{114, 120, 140, 16}, 2, true}, {{114, 136, 140, 38}, 2, false},
               {{164, 174, 40, 78}, 2, false}, {{114, 252, 140, 22}, 2, false}};
    s.extensions = {{90, 42, 90, 8},     {210, 42, 210, 8},    {114, 274, 114, 330}, {254, 274, 254, 330},
                    {90, 136, 90, 152},  {210, 96, 232, 96},   {210, 120, 232, 120}, {210, 42, 232, 42},
                    {210, 58, 232, 58},  {254, 136, 278, 136}, {254, 174, 278, 174}, {254, 252, 278, 252},
                    {254, 274, 278, 274}};
    s.dimensions = {
        {K::Length, {90, 12}, {210, 12}, "b", "1", 1, {142, 24}},
        {K::Length, {134, 78}, {166, 78}, "b", "s1", 1, {170, 82}},
        {K::Length, {114, 326}, {254, 326}, "b", "2", 2, {258, 330}},
        {K::Length, {164, 214}, {204, 214}, "b", "s2", 2, {208, 218}},
        {K::Length, {90, 148}, {114, 148}, "d", "b", 0, {66, 152}},
        {K::Length, {226, 96}, {226, 120}, "s", "R1", 1, {232, 112}},
        {K::Length, {226, 42}, {226, 58}, "s", "d1", 1, {232, 54}},
        {K::Length, {272, 136}, {272, 174}, "s", "R2", 2, {278, 159}},
        {K::Length, {272, 252}, {272, 274}, "s", "d2", 2, {278, 267}},
        {K::Diameter, {24, 18}, {24, 120}, "d", "f1", 1, {28, 84}},
        {K::Diameter, {64, 18}, {64, 42}, "d", "h1", 1, {40, 52}},
        {K::Diameter, {24, 316}, {24, 136}, "d", "f2", 2, {28, 222}},
        {K::Diameter, {64, 316}, {64, 274}, "d", "h2", 2, {40, 268}},
    };
    return s;
}

// Internal gearing: the annulus (teeth ring and rim only) lies outside the pinion, its axis far
// below the pinion's. Annulus: rim 36, root 76, tip 92; pinion: tip 76, root 92, rim 116, web
// down to the hub 222, bore 248, axis 278.
Sketch internalSketch() {
    using K = DimensionKind;
    Sketch s;
    s.axes = {{278, "pinion axis", 296}};
    s.rings = {{{114, 36, 140, 40}, 2, false},  {{114, 76, 140, 16}, 2, true},
               {{90, 76, 120, 16}, 1, true},    {{90, 92, 120, 24}, 1, false},
               {{134, 116, 32, 106}, 1, false}, {{90, 222, 120, 26}, 1, false}};
    s.extensions = {{114, 36, 114, 8},    {254, 36, 254, 8},    {90, 248, 90, 330},  {210, 248, 210, 330},
                    {90, 76, 90, 50},     {254, 36, 278, 36},   {254, 76, 278, 76},  {210, 92, 232, 92},
                    {210, 116, 232, 116}, {210, 222, 232, 222}, {210, 248, 232, 248}};
    s.dimensions = {
        {K::Length, {114, 12}, {254, 12}, "b", "2", 2, {176, 26}},
        {K::Length, {90, 326}, {210, 326}, "b", "1", 1, {214, 330}},
        {K::Length, {134, 170}, {166, 170}, "b", "s1", 1, {170, 174}},
        {K::Length, {90, 54}, {114, 54}, "d", "b", 0, {66, 58}},
        {K::Length, {272, 36}, {272, 76}, "s", "R2", 2, {278, 60}},
        {K::Length, {226, 92}, {226, 116}, "s", "R1", 1, {232, 108}},
        {K::Length, {226, 222}, {226, 248}, "s", "d1", 1, {232, 239}},
        {K::Diameter, {306, 334}, {306, 76}, "d", "f2", 2, {284, 300}},
        {K::Diameter, {24, 288}, {24, 92}, "d", "f1", 1, {28, 190}},
        {K::Diameter, {64, 288}, {64, 248}, "d", "h1", 1, {40, 244}},
    };
    return s;
}

void paint(QPainter& p, const Sketch& sketch) {
    for (const Ring& ring : sketch.rings)
        fillRing(p, ring);
    for (const Ring& ring : sketch.rings)
        outlineRing(p, ring);
    for (const Axis& axis : sketch.axes)
        drawAxis(p, axis);
    p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    for (const QLineF& line : sketch.extensions)
        p.drawLine(line);
    for (const Dimension& dimension : sketch.dimensions)
        drawDimension(p, dimension);
}

} // namespace

void paintDimensionSketch(QPainter& painter, bool internal) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    paint(painter, internal ? internalSketch() : externalSketch());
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
