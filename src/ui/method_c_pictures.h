// Small illustrations of the method C dialog: the positions of contact, the arrangements of the
// pinion on its shaft and the helix modifications.
#pragma once

#include <QWidget>

namespace gearcap::ui {

enum class MethodCPictureKind : int { ContactPosition, Arrangement, HelixModification };

// The tooth flank of a contact position picture within `area`; "T" stands left of it.
QRectF contactFlank(const QRectF& area);

// Paints the illustration of `item` (a letter "a".."f" as 1..6, or a helix modification code) in `area`.
void paintMethodCPicture(QPainter& painter, const QRect& area, MethodCPictureKind kind, int item);

class MethodCPicture : public QWidget {
    Q_OBJECT
  public:
    MethodCPicture(MethodCPictureKind kind, int item, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    MethodCPictureKind kind_;
    int item_;
};

} // namespace gearcap::ui
