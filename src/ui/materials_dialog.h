// The dialog "Input of material parameters" (TMaterialy_F): the PINION and WHEEL groups, built from
// the material field table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/gear_dialog.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace gearcap::ui {

class FieldBinding;

class TMaterialy_F : public GearDialog {
    Q_OBJECT
  public:
    TMaterialy_F(ProgramWindows& windows, QWidget* parent);

    void refresh() override;
    void focusField(std::string_view symbol) override;

    FieldBinding& fields() { return *fields_; }
    // The control of a field, radio group (its first button), check box or list of `symbol`
    // ("SigmaHlim1", "hardnessUnit2", "materialKind1"), or null.
    QWidget* control(std::string_view symbol) const;
    QLineEdit* edit(std::string_view symbol) const;
    // The button of item `item` (1..) of the radio group of `symbol`.
    QAbstractButton* radio(std::string_view symbol, int item) const;
    // The label before the field of `symbol`.
    QLabel* label(std::string_view symbol) const;
    // "Choose  ISO" (gear 1) or "Choose ISO" (gear 2).
    QAbstractButton* tableButton(int gear) const { return tableButtons_[gear - 1]; }

    // Ok accepts the field being edited, then checks the yield limits and normalizes the hardness;
    // Esc closes with what was accepted so far.
    void done(int result) override;

  private:
    struct FieldLabel {
        QLabel* label;
        QString pattern; // "%1" the gear, "%u" the hardness unit, "%y" the yield limit's index
        int gear;
        std::string symbol;
    };

    QGroupBox* buildGear(int gear);
    QWidget* buildChoices(int gear);
    QLineEdit* fieldFor(const std::string& symbol, int gear);
    void chooseFromTable(int gear);
    // The modulus and the knee cycles show an accepted value in the standard number format.
    void redisplayAccepted(const std::string& symbol);
    // Unit labels, and the controls that the materials enable or show.
    void showStates();

    FieldBinding* fields_;
    std::vector<FieldLabel> labels_;
    std::vector<QWidget*> qualityBoxes_; // per gear
    std::vector<QWidget*> pittingSwitches_;
    QAbstractButton* tableButtons_[2] = {nullptr, nullptr};
};

} // namespace gearcap::ui
