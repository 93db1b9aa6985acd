// The grinding notch window (TRog_F): the notch radius of one gear from the edge radius of the
// grinding disk.
#pragma once

#include "ui/gear_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gearcap::ui {

class FieldBinding;

class TRog_F : public GearDialog {
    Q_OBJECT
  public:
    TRog_F(ProgramWindows& windows, QWidget* parent);

    // Opens the window modally for gear 1 (pinion) or 2 (wheel); true when it was closed by
    // "Use it". The notch radius is then in the data set (Rog1 or Rog2).
    bool openFor(int gear);

    void refresh() override;

    QLineEdit* edgeRadiusField() const { return edgeRadius_; }
    QLabel* resultLabel() const { return result_; }
    QPushButton* useItButton() const { return useIt_; }

  private:
    void showResult();

    FieldBinding* binding_;
    QLineEdit* edgeRadius_;
    QLabel* resultSymbol_;
    QLabel* result_;
    QPushButton* useIt_;
};

} // namespace gearcap::ui
