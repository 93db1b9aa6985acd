// The accuracy dialog "Gears accur. grades and dev." (TPresnost_F): the grades of both gears, the
// allowable deviations by ISO 1328-1 and the measured deviations that replace them.
#pragma once

#include <array>
#include <vector>

#include "ui/gear_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gearcap::ui {

class FieldBinding;

class TPresnost_F : public GearDialog {
    Q_OBJECT
  public:
    // The deviation rows, top to bottom.
    enum Row { Pitch, Profile, HelixSlope };

    TPresnost_F(ProgramWindows& windows, QWidget* parent);

    void refresh() override;
    // A helix slope field is made visible before it takes the focus.
    void focusField(std::string_view symbol) override;
    // Closing by any means first accepts the field being edited.
    void done(int result) override;

    FieldBinding& fields() { return *fields_; }
    QLineEdit* edit(std::string_view symbol) const;
    // The allowable value of `row` for `gear` and the "measured" mark beside it.
    QLabel* allowable(Row row, int gear) const { return cells_[row][gear].value; }
    QLabel* measuredMark(Row row, int gear) const { return cells_[row][gear].mark; }
    QPushButton* resetButton() const { return reset_; }

  private:
    struct AllowableCell {
        QLabel* value = nullptr;
        QLabel* mark = nullptr;
    };

    QWidget* buildGrades();
    // The allowable values with their "measured" marks, or the fields of the measured values.
    QWidget* buildDeviations(bool actual);
    QWidget* buildButtons();
    // Every control from the data set.
    void showState();
    // The allowable values with their marks, and the helix slope rows for method C.
    void showDeviations();
    void showHelixSlopeRows(bool shown);
    void reset();

    FieldBinding* fields_;
    std::array<std::array<AllowableCell, 3>, 3> cells_{};
    std::vector<QWidget*> helixSlopeRow_; // without the "measured" marks, which follow their values
    bool helixSlopeRowsShown_ = false;
    QPushButton* reset_ = nullptr;
};

} // namespace gearcap::ui
