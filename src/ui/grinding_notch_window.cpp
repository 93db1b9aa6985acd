// The grinding notch window with its picture of the notch in the tooth root.
#include "ui/grinding_notch_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "strength/grinding_notch.h"
#include "ui/field_binding.h"
#include "ui/indexed_label.h"
#include "ui/other_factors_dialog.h"
#include "ui/program_windows.h"
#include "ui/result_style.h"
#include "ui/rule_widgets.h"

namespace gearcap::ui {

namespace {

// Draws a sketch of the notch beside one input field and shows the radius that results from the
// entry. openFor chooses the gear and runs the window. An accepted entry leads to showResult,
// which reads the radius text from the shared data set and refreshes the other factors dialog as
// well. "Use it" commits the field, stores the radius through an input command, closes the window
// and can hand the focus to a field of that dialog. The picture has fixed coordinates and takes no
// values from the data.
constexpr int kHelpContext = 81;

// A symbol with its index, e.g. ρ with g, drawn at `at` (baseline left).
void drawSymbol(QPainter& p, QPointF at, const QString& symbol, const QString& index) {
    p.drawText(at, symbol);
    QFont small = p.font();
    // The painter's font must have a size in pixels, because pixelSize() is -1 for a font set in
    // points. The 13 pixels set in paintEvent give 13 * 3 / 4 = 9 in whole numbers.
    small.setPixelSize(p.font().pixelSize() * 3 / 4);
    p.save();
    p.setFont(small);
    p.drawText(at + QPointF(p.fontMetrics().horizontalAdvance(symbol) + 1, 4), index);
    p.restore();
}

void drawArrowLine(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    // The line runs from the tip back to the start, so its first 6 pixels, turned 20 degrees to
    // either side, are the strokes of the head at `to`. The two points must differ, or there is no
    // direction to turn.
    QLineF back(to, from);
    back.setLength(6);
    for (double turn : {20.0, -20.0}) {
        QLineF side = back;
        side.setAngle(back.angle() + turn);
        p.drawLine(side);
    }
}

// Two tooth flanks meeting in the root fillet, the notch that the edge of the grinding disk cut
// below it, its depth tg and its radius rho g.
class NotchPicture : public QWidget {
  public:
    // The size is fixed because paintEvent draws with absolute coordinates and does not scale.
    NotchPicture() { setFixedSize(220, 170); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        QFont font = p.font();
        font.setPixelSize(13);
        p.setFont(font);
        // The lowest point of the circle is at y = 112 + 14 = 126, 8 pixels below the root line at
        // 118. The circle crosses the root line about 12.6 pixels to either side of x = 110, which
        // is why the tooth outline stops at 97 and starts again at 123.
        const QPointF centre(110, 112);
        constexpr double radius = 14;
        // Flanks and fillet down to the root line at y = 118, broken by the notch.
        QPainterPath tooth;
        tooth.moveTo(20, 10);
        tooth.lineTo(70, 100);
        tooth.quadTo(82, 118, 97, 118);
        tooth.moveTo(123, 118);
        tooth.quadTo(138, 118, 150, 100);
        tooth.lineTo(200, 10);
        p.setPen(QPen(Qt::black, 2));
        p.drawPath(tooth);
        p.setPen(QPen(Qt::red, 2));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arc thus runs from 203 to 337 degrees, the part of the circle below the root line, and
        // meets the ends of the tooth outline.
        p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 203 * 16,
                  134 * 16);
        // The edge of the grinding disk that formed it.
        p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        p.drawEllipse(centre, radius, radius);
        // Both lines have the same offset of (-40, -80), so the sides of the disk are parallel and
        // touch the circle at its left and right ends.
        p.drawLine(QPointF(centre.x() - radius, centre.y()),
                   QPointF(centre.x() - radius - 40, centre.y() - 80));
        p.drawLine(QPointF(centre.x() + radius, centre.y()),
                   QPointF(centre.x() + radius - 40, centre.y() - 80));
        // Depth below the root line and radius.
        p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        p.drawLine(QPointF(125, 118), QPointF(185, 118));
        p.drawLine(QPointF(110, centre.y() + radius), QPointF(185, centre.y() + radius));
        p.setPen(QPen(Qt::black, 1));
        // The depth is only 8 pixels here, too little for arrows with 6 pixel heads between the
        // lines, so they point at the lines from outside.
        drawArrowLine(p, {178, 100}, {178, 118});
        drawArrowLine(p, {178, 146}, {178, centre.y() + radius});
        drawSymbol(p, {186, 134}, QStringLiteral("t"), QStringLiteral("g"));
        // The offset of 0.7 in both directions has a length of about 0.99 radii, so the tip ends
        // practically on the arc.
        drawArrowLine(p, centre, centre + QPointF(-radius * 0.7, radius * 0.7));
        drawSymbol(p, {80, 146}, QStringLiteral("ρ"), QStringLiteral("g"));
    }
};

} // namespace

TRog_F::TRog_F(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows, QString::fromUtf8(kNotchWindowCaption.data(), kNotchWindowCaption.size()),
                 kHelpContext, parent),
      binding_(new FieldBinding(windows.g, windows.ui, this)), edgeRadius_(new QLineEdit),
      resultSymbol_(indexedLabel({})), result_(new QLabel), useIt_(new QPushButton(tr("Use it"))) {
    auto* texts = new QVBoxLayout;
    for (const char* line : {"Radius of grinding notch", "can be", "calculated from the size of the edge ",
                             "radius of the grinding disk"})
        texts->addWidget(new QLabel(QString::fromLatin1(line)));
    texts->addWidget(indexedLabel(QStringLiteral("(for the nonzero value of  t<sub>g</sub> )")));
    texts->addStretch();

    auto* fields = new QGridLayout;
    fields->addWidget(indexedLabel(QStringLiteral("ρ<sub>a0g</sub> =")), 0, 0);
    edgeRadius_->setObjectName(QStringLiteral("rhoa0g"));
    edgeRadius_->setMaximumWidth(70);
    edgeRadius_->setAlignment(Qt::AlignRight);
    fields->addWidget(edgeRadius_, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("[mm]")), 0, 2);
    fields->addWidget(resultSymbol_, 1, 0);
    result_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->addWidget(result_, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("[mm]")), 1, 2);
    fields->setColumnStretch(3, 1);
    texts->addLayout(fields);

    auto* top = new QHBoxLayout;
    top->addWidget(new NotchPicture, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addLayout(texts);

    // Enter can press an auto-default button of a dialog; with this off, Enter in the radius field
    // does not trigger "Use it".
    useIt_->setAutoDefault(false);
    connect(useIt_, &QPushButton::clicked, this, &TRog_F::useIt);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(useIt_);
    buttons->addWidget(makeCancelButton());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // The pointer from ruleOf is dereferenced at once, so notchFields() must contain a rule with
    // exactly this name.
    binding_->bind(edgeRadius_, *ruleOf(notchFields(), "rhoa0g"));
    connect(binding_, &FieldBinding::fieldAccepted, this, &TRog_F::showResult);
    showResult();
}

// startNotchWindow has to come before openInput, since the number and colour of the gear are read
// from the data set. The result is read after openInput returns, when the window has closed.
bool TRog_F::openFor(int gear, std::string_view returnField) {
    const InputCommand command(windows());
    startNotchWindow(g(), gear);
    // Kept as a string of its own, because useIt reads it later, while the window is open.
    returnField_ = returnField;
    openInput("rhoa0g");
    return result() == QDialog::Accepted;
}

void TRog_F::refresh() {
    binding_->refresh();
    edgeRadius_->setEnabled(notchFieldEnabled(g()));
    showResult();
}

// A refused entry leaves the window open and the stored radius untouched. accept() sets the result
// that openFor returns, and it comes before focusField so that this window is closed when the
// focus moves. With an empty return field the focus is not directed anywhere.
void TRog_F::useIt() {
    if (!binding_->commit()) return;
    runInputCommand([this] { useNotchRadius(g(), edgeRadius_->text().toStdString()); });
    accept();
    if (!returnField_.empty()) windows().otherFactors()->focusField(returnField_);
}

void TRog_F::showResult() {
    const int gear = g().notchGear;
    const QColor colour = gearColour(gear);
    resultSymbol_->setText(QStringLiteral("ρ<sub>g%1</sub> =").arg(gear));
    result_->setText(QString::fromStdString(notchRadiusText(g())));
    // The search goes through all levels of children, so captions and units change colour along
    // with the result. The picture is no QLabel and keeps its own colours; the line edit is none
    // either and is coloured separately.
    for (QLabel* label : findChildren<QLabel*>())
        setTextColour(label, colour);
    setTextColour(edgeRadius_, colour);
    // The other factors dialog shows the radius in its notch field.
    windows().otherFactors()->refresh();
}

} // namespace gearcap::ui
