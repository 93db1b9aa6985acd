// The destruction notice: a bevelled frame with the title and the lines, and "OK".
#include "ui/destruction_notice.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/damage_table.h"
#include "ui/result_style.h"

namespace gearcap::ui {

namespace {

// Warns of exceeded static strength limits. The constructor creates a red line for every load
// case, and showEvent decides from the destruction counters which of them appear, so the same
// window can be shown again with other results.
constexpr int kDamageHelp = 93; // the page of the damages tells of the notice too

QLabel* redBold(const QString& text, QWidget* parent, int pointsMore = 0) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + pointsMore);
    label->setFont(bold);
    label->setAlignment(Qt::AlignCenter);
    setTextColour(label, kExceededColour);
    return label;
}

} // namespace

THavarie_::THavarie_(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows, QStringLiteral("Strength limit"), kDamageHelp, parent) {
    // With the customised hints only the title is asked for, so the title bar has no close button
    // of its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(372, 194);
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    frame->setGeometry(8, 8, 356, 136);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(redBold(QStringLiteral("Warning !"), frame, 4));
    for (LoadCase c : {PinionBending, PinionContact, WheelBending, WheelContact}) {
        lines_[c] = redBold(QString::fromLatin1(destructionNoticeLine(c)), frame);
        layout->addWidget(lines_[c]);
    }
    // Hidden lines give up their place in the layout; the stretch collects the free space below,
    // so the shown ones stay together at the top.
    layout->addStretch();
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(148, 155, 76, 28);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void THavarie_::showEvent(QShowEvent* event) {
    // Counters and lines are both indexed by the LoadCase value.
    for (int c = 0; c < kLoadCases; ++c)
        lines_[c]->setVisible(g().destructionCount[c] != 0);
    GearDialog::showEvent(event);
}

} // namespace gearcap::ui
