// The window of kinematic arrangements (TPudorysne_schema): a picture of gear-train sketches in
// which a click picks the arrangement of the pair for KHbeta.
#pragma once

#include <QImage>
#include <QWidget>

#include "dialog_rules/kinematic_scheme.h"
#include "ui/gear_dialog.h"

namespace gearcap::ui {

// Paints the sketches, with the region `framed` (may be null) in a red dash-dot frame.
void paintKinematicScheme(QPainter& painter, const SchemeRegion* framed);
QImage kinematicSchemeImage(const SchemeRegion* framed);

// The picture: frames the region under the mouse and reports a release.
class KinematicSchemePicture : public QWidget {
    Q_OBJECT
  public:
    explicit KinematicSchemePicture(QWidget* parent);

    const SchemeRegion* framed() const { return framed_; }
    // Frames `region` (null: none), as the mouse over it does.
    void frame(const SchemeRegion* region);

  signals:
    // The mouse button was released at `region` (null outside every region).
    void released(const SchemeRegion* region);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    const SchemeRegion* framed_ = nullptr;
};

class TPudorysne_schema : public GearDialog {
    Q_OBJECT
  public:
    TPudorysne_schema(ProgramWindows& windows, QWidget* parent);

    // Opening: no region framed until the mouse moves.
    void refresh() override;

    KinematicSchemePicture* picture() const { return picture_; }

  private:
    void pick(const SchemeRegion* region);

    KinematicSchemePicture* picture_;
};

} // namespace gearcap::ui
