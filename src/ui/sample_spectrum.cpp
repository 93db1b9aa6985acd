// Painting of the sample spectrum: axes, three steps, their marks and the time dimension lines.
#include "ui/sample_spectrum.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace gearcap::ui {

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 262;
constexpr QPoint kOrigin{52, 172};
constexpr int kAxisEnd = 285; // x of the arrow of axis X
constexpr int kAxisTop = 22;  // y of the arrow of axis Y
// The right ends of the three steps and their tops, highest load first.
constexpr std::array<int, 3> kStepEnds{98, 162, 252};
constexpr std::array<int, 3> kStepTops{64, 118, 145};

const QColor kStepFill{210, 220, 235};

QFont scaled(const QFont& font, double factor) {
    QFont smaller = font;
    smaller.setPointSizeF(font.pointSizeF() * factor);
    return smaller;
}

// A letter with its index at the baseline `at`; returns the x after it.
qreal drawIndexed(QPainter& painter, QPointF at, const QString& letter, const QString& index) {
    const QFont font = painter.font();
    painter.drawText(at, letter);
    qreal x = at.x() + QFontMetricsF(font).horizontalAdvance(letter);
    painter.setFont(scaled(font, 0.75));
    painter.drawText(QPointF(x, at.y() + 4), index);
    x += QFontMetricsF(painter.font()).horizontalAdvance(index);
    painter.setFont(font);
    return x;
}

// A heading as the column headings write it: "T" with index "j", or a ratio "Tj/T1" of two
// indexed symbols, then the unit.
void drawHeading(QPainter& painter, QPointF at, const Heading& heading) {
    qreal x = at.x();
    if (!heading.letter.empty()) {
        x = drawIndexed(painter, at, QString::fromStdString(heading.letter),
                        QString::fromStdString(heading.index));
    } else {
        const QStringList parts = QString::fromStdString(heading.index).split(QLatin1Char('/'));
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0) {
                painter.drawText(QPointF(x, at.y()), QStringLiteral(" / "));
                x += QFontMetricsF(painter.font()).horizontalAdvance(QStringLiteral(" / "));
            }
            x = drawIndexed(painter, QPointF(x, at.y()), parts[i].left(1), parts[i].mid(1));
        }
    }
    if (!heading.unit.empty())
        painter.drawText(QPointF(x + 4, at.y()), QString::fromUtf8(heading.unit.c_str()));
}

void drawArrowHead(QPainter& painter, QPointF tip, QPointF direction) {
    const QPointF normal(-direction.y(), direction.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - 7 * direction + 3 * normal);
    head.lineTo(tip - 7 * direction - 3 * normal);
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

// A dimension line from x0 to x1 at height y with arrows at both ends and its label above the part
// from labelFrom to x1, where the lines above it have ended, so that it clears their arrowheads.
void drawDimension(QPainter& painter, int x0, int x1, int y, int labelFrom, const QString& letter,
                   const QString& index) {
    painter.drawLine(x0, y, x1, y);
    drawArrowHead(painter, QPointF(x0, y), QPointF(-1, 0));
    drawArrowHead(painter, QPointF(x1, y), QPointF(1, 0));
    painter.drawLine(x1, y - 4, x1, y + 4);
    const qreal width = QFontMetricsF(painter.font()).horizontalAdvance(letter + index);
    drawIndexed(painter, QPointF((labelFrom + x1 - width) / 2, y - 6), letter, index);
}

} // namespace

SampleSpectrum::SampleSpectrum(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sampleSpectrum"));
    setFixedSize(kWidth, kHeight);
}

QSize SampleSpectrum::sizeHint() const {
    return {kWidth, kHeight};
}

QPoint SampleSpectrum::origin() {
    return kOrigin;
}
QPoint SampleSpectrum::topOfTheFirstStep() {
    return {kOrigin.x() + 1, kStepTops[0]};
}

QPoint SampleSpectrum::timeLineEnd(int step, bool cumulative) {
    return {kStepEnds[step], kOrigin.y() + 40 + (cumulative ? 17 * step : 0)};
}

void SampleSpectrum::setLabels(const SampleSpectrumLabels& labels) {
    labels_ = labels;
    update();
}

QImage SampleSpectrum::image() const {
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font());
    paint(painter);
    return picture;
}

void SampleSpectrum::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    paint(painter);
}

void SampleSpectrum::paint(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    QFont title = painter.font();
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(0, 2, kWidth, 16), Qt::AlignHCenter, QStringLiteral("Sample spectrum"));
    painter.setFont(font());

    // The three steps, highest load first.
    int left = kOrigin.x();
    for (int step = 0; step < 3; ++step) {
        const QRect bar(QPoint(left, kStepTops[step]), QPoint(kStepEnds[step], kOrigin.y()));
        painter.fillRect(bar, kStepFill);
        painter.drawRect(bar);
        painter.drawText(QRect(left, kStepTops[step] - 16, kStepEnds[step] - left, 14), Qt::AlignHCenter,
                         QStringLiteral("%1.level").arg(step + 1));
        // The mark of the step's load on axis Y, with a dotted line to it.
        painter.drawText(QRect(0, kStepTops[step] - 7, kOrigin.x() - 6, 14),
                         Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(labels_.marks[step]));
        painter.drawLine(kOrigin.x() - 4, kStepTops[step], kOrigin.x(), kStepTops[step]);
        left = kStepEnds[step];
    }

    // Axes with their titles.
    painter.drawLine(kOrigin, QPoint(kAxisEnd, kOrigin.y()));
    painter.drawLine(kOrigin, QPoint(kOrigin.x(), kAxisTop));
    drawArrowHead(painter, QPointF(kAxisEnd, kOrigin.y()), QPointF(1, 0));
    drawArrowHead(painter, QPointF(kOrigin.x(), kAxisTop), QPointF(0, -1));
    drawHeading(painter, QPointF(kOrigin.x() + 8, kAxisTop + 14), labels_.axisY);
    drawHeading(painter, QPointF(kAxisEnd - 80, kOrigin.y() + 16), labels_.axisX);

    // Times: cumulative from the origin to the end of each level, per level over each step.
    const QString letter = QString::fromStdString(labels_.axisX.letter);
    left = kOrigin.x();
    for (int step = 0; step < 3; ++step) {
        const QString index = QString::fromStdString(labels_.levelTimes[step]);
        const QPoint end = timeLineEnd(step, labels_.cumulative);
        drawDimension(painter, labels_.cumulative ? kOrigin.x() : left, end.x(), end.y(), left, letter,
                      index);
        left = end.x();
    }
}

} // namespace gearcap::ui
