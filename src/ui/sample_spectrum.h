// The sample spectrum of the spectrum dialog: three falling load steps that explain the inputs, with
// the axis labels and the dimension lines of the times as the current choices name them.
#pragma once

#include <QImage>
#include <QWidget>

#include "dialog_rules/spectrum_display.h"

class QPainter;

namespace gearcap::ui {

class SampleSpectrum : public QWidget {
    Q_OBJECT
  public:
    explicit SampleSpectrum(QWidget* parent = nullptr);

    void setLabels(const SampleSpectrumLabels& labels);
    const SampleSpectrumLabels& labels() const { return labels_; }

    // The picture as the widget paints it.
    QImage image() const;

    // Where the picture puts the origin of its axes and the top of the highest step.
    static QPoint origin();
    static QPoint topOfTheFirstStep();
    // The right end of the dimension line of the time of `step` (0 to 2): from the origin when the
    // times are cumulative, one line below the other, or over the step itself.
    static QPoint timeLineEnd(int step, bool cumulative);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void paint(QPainter& painter) const;

    SampleSpectrumLabels labels_{};
};

} // namespace gearcap::ui
