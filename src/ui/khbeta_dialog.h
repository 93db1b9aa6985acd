// The dialog "Determination of the factor KHß" (TKHbeta_F): four exclusive ways to obtain KHbeta
// (method C, kinematic arrangement, contact pattern length, direct input).
#pragma once

#include "ui/gear_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gearcap::ui {

class FieldBinding;

class TKHbeta_F : public GearDialog {
    Q_OBJECT
  public:
    TKHbeta_F(ProgramWindows& windows, QWidget* parent);

    void refresh() override;
    void focusField(std::string_view symbol) override;
    // Closing by any means first accepts the field being edited, then runs the dialog's "&Ok".
    void done(int result) override;

    FieldBinding& fields() { return *fields_; }
    // The box of `symbol` ("methodCBox", "arrangementBox", "contactPatternBox", "directInputBox").
    QCheckBox* box(std::string_view symbol) const;
    QLineEdit* edit(std::string_view symbol) const;
    QLabel* arrangementNumber() const { return arrangement_; }
    QLabel* nominalLoadNote() const { return nominalLoadNote_; }

  private:
    QCheckBox* addBox(std::string_view symbol, std::string_view caption);
    // Which fields are shown and enabled, the arrangement number and the note.
    void showState();

    FieldBinding* fields_;
    QLabel* arrangement_ = nullptr;
    QWidget* bcalRow_ = nullptr;
    QLabel* nominalLoadNote_ = nullptr;
};

} // namespace gearcap::ui
