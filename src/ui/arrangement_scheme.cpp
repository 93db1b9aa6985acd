// The kinematic arrangement picture: each region holds a sketch of two shafts with their bearings
// and the gear pair, the pinion placed on its shaft as the arrangement says.
#include "ui/arrangement_scheme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "ui/result_style.h"

namespace gearcap::ui {

namespace {

constexpr int kArrangementHelp = 73;

// Where the pinion sits between its bearings (0 at one bearing, 1 at the other), whether it
// overhangs them instead, and whether the bearings are roller bearings rather than ball bearings.
struct ArrangementSketch {
    double pinionAt;
    bool overhung;
    bool rollerBearings;
};

// By arrangement number: 1 and 2 overhung, 3 to 7 from close to a bearing to the middle of the span.
constexpr std::array<ArrangementSketch, 8> kSketches = {{
    {},
    {0.86, true, false},
    {0.86, true, true},
    {0.12, false, false},
    {0.2, false, false},
    {0.28, false, false},
    {0.38, false, false},
    {0.5, false, false},
}};

constexpr int kInset = 4;

QRect regionRect(const SchemeRegion& region) {
    return QRect(QPoint(region.left, region.top), QPoint(region.right, region.bottom));
}

// The part of a region its sketch takes. Region 9 shares its lower part with region 4, which is
// tested first, so the sketch of 9 stays above that part.
QRect sketchArea(const SchemeRegion& region, const SchemeRegion& sharedWith) {
    QRect area = regionRect(region);
    if (region.arrangement == 7) area.setBottom(sharedWith.top - 3);
    return area.adjusted(kInset, kInset, -kInset, -kInset);
}

// A bearing across a shaft at (x, y): a box with a cross (ball) or with two bars (roller).
void drawBearing(QPainter& p, double x, double y, bool roller) {
    const QRectF box(x - 3, y - 6, 6, 12);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(box);
    if (roller) {
        p.drawLine(QPointF(box.left() + 1.5, box.top() + 2), QPointF(box.left() + 1.5, box.bottom() - 2));
        p.drawLine(QPointF(box.right() - 1.5, box.top() + 2), QPointF(box.right() - 1.5, box.bottom() - 2));
    } else {
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
    }
}

// A gear seen from the side: its face width across the shaft, its diameter along the other axis.
void drawGear(QPainter& p, double x, double y, double halfWidth, double radius, const QColor& colour) {
    p.setPen(QPen(colour, 1.5));
    p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 40));
    p.drawRect(QRectF(x - halfWidth, y - radius, 2 * halfWidth, 2 * radius));
}

// One sketch in local coordinates: the shafts run along x over `length`, across `breadth`;
// `mirrored` puts the pinion near the other bearing.
void drawTrain(QPainter& p, const ArrangementSketch& sketch, double length, double breadth, bool mirrored) {
    const double a = 0.1 * length;
    const double b = 0.9 * length;
    const auto along = [&](double at) {
        const double x = a + at * (b - a);
        return mirrored ? length - x : x;
    };
    const double pinionShaft = 0.18 * breadth;
    const double pinionRadius = 0.13 * breadth;
    const double wheelRadius = 0.27 * breadth;
    const double wheelShaft = pinionShaft + pinionRadius + wheelRadius;
    const double halfFace = 0.08 * length;

    const double pinionBearings[2] = {0, sketch.overhung ? 0.48 : 1};
    const double wheelBearings[2] = {sketch.overhung ? 0.6 : 0, 1};
    const double gearAt = along(sketch.pinionAt);

    // The pinion shaft comes in from one end, the wheel shaft goes out at the other.
    p.setPen(QPen(kPinionColour, 2));
    p.drawLine(QPointF(along(-0.12), pinionShaft),
               QPointF(along(std::max(pinionBearings[1], sketch.pinionAt) + 0.1), pinionShaft));
    p.setPen(QPen(kWheelColour, 2));
    p.drawLine(QPointF(along(wheelBearings[0] - 0.05), wheelShaft), QPointF(along(1.12), wheelShaft));

    drawGear(p, gearAt, pinionShaft, halfFace, pinionRadius, kPinionColour);
    drawGear(p, gearAt, wheelShaft, halfFace, wheelRadius, kWheelColour);
    for (double at : pinionBearings)
        drawBearing(p, along(at), pinionShaft, sketch.rollerBearings);
    for (double at : wheelBearings)
        drawBearing(p, along(at), wheelShaft, sketch.rollerBearings);
}

// The sketch of `region` in its area: lengthwise in wide areas, upright in tall ones.
void drawRegionSketch(QPainter& p, const SchemeRegion& region, const QRect& area, bool mirrored) {
    const ArrangementSketch& sketch = kSketches[region.arrangement];
    p.save();
    const QRect train = area.adjusted(0, 0, 0, -12);
    if (train.width() >= train.height()) {
        p.translate(train.left(), train.top());
        drawTrain(p, sketch, train.width(), train.height(), mirrored);
    } else {
        p.translate(train.right(), train.top());
        p.rotate(90);
        drawTrain(p, sketch, train.height(), train.width(), mirrored);
    }
    p.restore();
    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(area.left(), area.bottom() - 12, area.width(), 13), Qt::AlignHCenter | Qt::AlignBottom,
               QString::number(region.arrangement));
}

// The symbols of the sketches, in the free middle of the picture.
void drawLegend(QPainter& p) {
    QFont font = p.font();
    font.setBold(false);
    font.setPointSizeF(8);
    p.setFont(font);
    const int x = 100;
    int y = 200;
    const auto line = [&](const QColor& colour, const QString& text) {
        p.setPen(QPen(colour, 2));
        p.drawLine(x, y, x + 22, y);
        p.setPen(Qt::black);
        p.drawText(x + 30, y + 4, text);
        y += 22;
    };
    line(kPinionColour, QStringLiteral("pinion shaft"));
    line(kWheelColour, QStringLiteral("wheel shaft"));
    drawBearing(p, x + 11, y, false);
    p.setPen(Qt::black);
    p.drawText(x + 30, y + 4, QStringLiteral("ball bearing"));
    y += 22;
    drawBearing(p, x + 11, y, true);
    p.setPen(Qt::black);
    p.drawText(x + 30, y + 4, QStringLiteral("roller bearing"));
}

} // namespace

void paintKinematicScheme(QPainter& painter, const SchemeRegion* framed) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, kKinematicSchemeWidth, kKinematicSchemeHeight), Qt::white);
    const std::span<const SchemeRegion> regions = schemeRegions();
    bool seen[8] = {};
    for (const SchemeRegion& region : regions) {
        // The second sketch of an arrangement shows the pinion near the other bearing.
        const bool mirrored = seen[region.arrangement];
        seen[region.arrangement] = true;
        drawRegionSketch(painter, region, sketchArea(region, regions[3]), mirrored);
    }
    drawLegend(painter);
    if (framed) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::red, 1, Qt::DashDotLine));
        // Region 5 reaches the picture's right edge; its frame stays inside the picture.
        const int right = std::min(framed->right, kKinematicSchemeWidth - 1);
        const int bottom = std::min(framed->bottom, kKinematicSchemeHeight - 1);
        painter.drawRect(QRect(framed->left, framed->top, right - framed->left, bottom - framed->top));
    }
}

QImage kinematicSchemeImage(const SchemeRegion* framed) {
    QImage image(kKinematicSchemeWidth, kKinematicSchemeHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    paintKinematicScheme(painter, framed);
    return image;
}

KinematicSchemePicture::KinematicSchemePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("kinematicSchemePicture"));
    setFixedSize(kKinematicSchemeWidth, kKinematicSchemeHeight);
    setMouseTracking(true);
}

void KinematicSchemePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintKinematicScheme(painter, framed_);
}

void KinematicSchemePicture::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    frame(schemeRegionAt(at.x(), at.y()));
}

void KinematicSchemePicture::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit released(schemeRegionAt(at.x(), at.y()));
}

void KinematicSchemePicture::leaveEvent(QEvent*) {
    frame(nullptr);
}

void KinematicSchemePicture::frame(const SchemeRegion* region) {
    if (region == framed_) return;
    framed_ = region;
    update();
}

TPudorysne_schema::TPudorysne_schema(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows,
                 QString::fromUtf8(kKinematicSchemeCaption.data(),
                                   static_cast<qsizetype>(kKinematicSchemeCaption.size())),
                 kArrangementHelp, parent),
      picture_(new KinematicSchemePicture(this)) {
    setObjectName(QStringLiteral("TPudorysne_schema"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
    // A click on an arrangement takes it and closes the window; Cancel leaves the one there was.
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 6, 6);
    buttons->addStretch();
    buttons->addWidget(makeCancelButton());
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(picture_, &KinematicSchemePicture::released, this, &TPudorysne_schema::pick);
}

void TPudorysne_schema::refresh() {
    picture_->frame(nullptr);
}

void TPudorysne_schema::pick(const SchemeRegion* region) {
    if (!region) {
        QApplication::beep();
        return;
    }
    runInputCommand([this, region] { pickKinematicArrangement(g(), region->arrangement); });
    accept();
}

} // namespace gearcap::ui
