// The grinding notch window (TRog_F): the notch radius of one gear from the edge radius of the
// grinding disk.
#pragma once

#include <string>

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
    // "Use it". The notch radius is then in the data set (Rog1 or Rog2), and "Use it" puts the
    // focus of the other factors dialog on its field `returnField` (the one beside the Help button
    // that opened the window).
    bool openFor(int gear, std::string_view returnField = {});

    void refresh() override;

    QLineEdit* edgeRadiusField() const { return edgeRadius_; }
    QLabel* resultLabel() const { return result_; }
    QPushButton* useItButton() const { return useIt_; }

  private:
    void useIt();
    // The result label in the gear's colour; the other factors dialog shows the radius too.
    void showResult();

    FieldBinding* binding_;
    QLineEdit* edgeRadius_;
    QLabel* resultSymbol_;
    QLabel* result_;
    QPushButton* useIt_;
    std::string returnField_;
};

} // namespace gearcap::ui
