// The dialog "Other factors and inputs" (TSouc_F): the grinding notches, the oil viscosity and
// fZCa (Obligatory), and the factors entered directly instead of computed (Optional).
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ui/gear_dialog.h"

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gearcap::ui {

class FieldBinding;
// A line of a factor box: its symbol and the fields of pinion and wheel (or the shared field).
struct FactorLine;

class TSouc_F : public GearDialog {
    Q_OBJECT
  public:
    TSouc_F(ProgramWindows& windows, QWidget* parent);

    void refresh() override;
    void focusField(std::string_view symbol) override;
    // Closing by any means first accepts the field being edited, then checks the notches.
    void done(int result) override;

    FieldBinding& fields() { return *fields_; }
    QLineEdit* edit(std::string_view symbol) const;
    QButtonGroup* oilTemperature() const { return oilTemperature_; }
    QButtonGroup* fZCa() const { return fZCa_; }
    // The "Help" button beside the notch field of `symbol` ("tg1", "Rog2").
    QPushButton* notchHelp(std::string_view symbol) const;
    QLabel* viscositySymbol() const { return viscositySymbol_; }

  private:
    QGroupBox* buildObligatory();
    QGroupBox* buildOptional();
    QGroupBox* buildFactorBox(const QString& title, std::span<const FactorLine> lines, bool perGear);
    void addNotchRow(QGridLayout* grid, int row, const QString& meaning, const QString& symbol,
                     const char* pinion, const char* wheel);
    QButtonGroup* addRadios(QGridLayout* grid, int row, std::string_view symbol, const QStringList& texts);
    void openNotchWindow(const std::string& field, int gear);
    void showState();

    FieldBinding* fields_;
    QButtonGroup* oilTemperature_ = nullptr;
    QButtonGroup* fZCa_ = nullptr;
    QLabel* viscositySymbol_ = nullptr;
    std::vector<std::pair<std::string, QPushButton*>> notchHelp_;
};

} // namespace gearcap::ui
