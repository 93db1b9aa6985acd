// The "Gearing geometry" dialog (TGeometrie_F), built from the geometry's field table.
#pragma once

#include "ui/gear_dialog.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace gearcap::ui {

class FieldBinding;

class TGeometrie_F : public GearDialog {
    Q_OBJECT
  public:
    TGeometrie_F(ProgramWindows& windows, QWidget* parent);

    void refresh() override;
    void focusField(std::string_view symbol) override;

    FieldBinding& fields() { return *fields_; }
    // The text field of `symbol` ("z1", "aw"), or null.
    QLineEdit* edit(std::string_view symbol) const;

    // Closing by any means first accepts the field being edited and then runs the dialog's OK.
    void done(int result) override;

  private:
    QWidget* buildPair();
    QWidget* buildGears();
    QWidget* buildCutter();
    // A text field bound to the rule of `symbol`; disabled when the table has no such rule.
    QLineEdit* fieldFor(std::string_view symbol, int gear);

    FieldBinding* fields_;
    QGroupBox* cutter_ = nullptr;
    QCheckBox* doubleHelical_ = nullptr;
    QPushButton* modules_ = nullptr;
};

} // namespace gearcap::ui
