// The "Tooth forms" window.
#include "ui/tooth_form_window.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "presentation/tooth_form_picture.h"
#include "ui/picture_painter.h"

namespace gearcap::ui {

// Shows the gear pair's tooth picture at a roll angle from -180° to 180°. A change of the spin box
// runs refresh(), which takes the data set from g() and the angle, paints the picture into
// drawing_ and puts it on the label of fixed size. The constructor draws once itself, since the
// connection reports later changes only.
ToothFormWindow::ToothFormWindow(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows, QStringLiteral("Tooth forms"), 0, parent), roll_(new QDoubleSpinBox),
      area_(new QLabel) {
    setObjectName(QStringLiteral("ToothFormWindow"));
    auto* layout = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    roll_->setObjectName(QStringLiteral("rollAngle"));
    roll_->setRange(-180, 180);
    roll_->setDecimals(1);
    roll_->setSingleStep(1);
    roll_->setSuffix(QStringLiteral(" °"));
    // A step past 180 goes on from -180, so the pinion can be rolled on without a stop.
    roll_->setWrapping(true);
    auto* label = new QLabel(tr("&Roll angle of the pinion"));
    label->setBuddy(roll_);
    auto* close = new QPushButton(tr("&Close"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    controls->addWidget(label);
    controls->addWidget(roll_);
    controls->addStretch();
    controls->addWidget(close);
    layout->addLayout(controls);
    area_->setFixedSize(kToothFormWidth, kToothFormHeight);
    layout->addWidget(area_);
    connect(roll_, &QDoubleSpinBox::valueChanged, this, [this] { refresh(); });
    refresh();
}

void ToothFormWindow::refresh() {
    drawing_ = paintPicture(toothFormPicture(g(), roll_->value()));
    area_->setPixmap(QPixmap::fromImage(drawing_));
}

} // namespace gearcap::ui
