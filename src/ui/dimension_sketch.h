// The sectional sketch of the dimensions dialog: the bodies of pinion and wheel cut through their
// axes, with the symbols of the dimensions the dialog asks for.
#pragma once

#include <QWidget>

class QPainter;

namespace gearcap::ui {

// Paints the sketch of external (pinion above the wheel) or internal gearing (the annulus around
// the pinion) into a 330 x 340 area at the painter's origin.
void paintDimensionSketch(QPainter& painter, bool internal);

class DimensionSketch : public QWidget {
    Q_OBJECT
  public:
    explicit DimensionSketch(QWidget* parent = nullptr);

    void setInternal(bool internal);
    bool internal() const { return internal_; }
    QSize sizeHint() const override { return {330, 340}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool internal_ = false;
};

} // namespace gearcap::ui
