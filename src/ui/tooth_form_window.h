// The "Tooth forms" window, opened from the Gearing geometry dialog without blocking it: both gears'
// teeth as their tools generate them, in mesh at a roll angle the user chooses.
#pragma once

#include <QImage>

#include "ui/gear_dialog.h"

class QDoubleSpinBox;
class QLabel;

namespace gearcap::ui {

class ToothFormWindow : public GearDialog {
    Q_OBJECT
  public:
    ToothFormWindow(ProgramWindows& windows, QWidget* parent);

    // Draws the teeth of the geometry as the data set holds it now.
    void refresh() override;

    QDoubleSpinBox* rollAngle() const { return roll_; }
    const QImage& drawing() const { return drawing_; }

  private:
    QDoubleSpinBox* roll_;
    QLabel* area_;
    QImage drawing_;
};

} // namespace gearcap::ui
