// The "Loading data" dialog (TZatizeni_F): the method of load input, the four calculation-method
// boxes of a spectrum, the inputs of the method, the direct equivalent loads and the result panel of
// the spectrum, built from the loading field table.
#pragma once

#include <string_view>
#include <vector>

#include "ui/gear_dialog.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gearcap::ui {

class FieldBinding;

class TZatizeni_F : public GearDialog {
    Q_OBJECT
  public:
    TZatizeni_F(ProgramWindows& windows, QWidget* parent);

    // Activation: the result panel refreshed, then every control filled.
    void refresh() override;
    // Fills every control from the data set and computes nothing.
    void showValues();
    void focusField(std::string_view symbol) override;

    FieldBinding& fields() { return *fields_; }
    // The control of `symbol` ("Tjm", "spectrumMethod" as its first box), or null.
    QWidget* control(std::string_view symbol) const;
    QLineEdit* edit(std::string_view symbol) const;
    // The button of item `item` of the radio group or box group of `symbol`.
    QAbstractButton* choice(std::string_view symbol, int item) const;
    QPushButton* drawButton() const { return draw_; }
    QPushButton* enterSpectrumButton() const { return enterSpectrum_; }
    QPushButton* okButton() const { return ok_; }
    QLabel* strengthLimitNotice() const { return notice_; }
    // The result panel's value of case `row` (0 pinion bending, 1 pinion contact, 2 wheel bending,
    // 3 wheel contact): the equivalent load (column 0), the stress or factor Ka (column 1).
    QLabel* resultValue(int row, int column) const { return results_[row][column]; }
    QGroupBox* resultPanel() const { return resultPanel_; }

    // "&Ok" runs the hours note and the completeness check; the dialog stays open when they refuse.
    void done(int result) override;

  protected:
    // The Esc key does not close the dialog: "&Ok" is the way out.

  private:
    QWidget* buildMethods();
    QWidget* buildInputs();
    struct InputGrid;
    void addNominalLoad(InputGrid& grid);
    void addSpeedAndLives(InputGrid& grid);
    void addStressRatios(InputGrid& grid);
    void addApplicationFactor(InputGrid& grid);
    QWidget* pairOfFields(std::string_view first, std::string_view second, int gear);
    template <class Table> QPushButton* helpButton(Table* (ProgramWindows::*table)(), const char* field);
    QWidget* pairOfRadios(std::string_view symbol, const QString& one, const QString& zero,
                          QAbstractButton** oneButton, QAbstractButton** zeroButton);
    QWidget* buildEquivalentLoads();
    QWidget* buildResults();
    QWidget* buildButtons();
    QLineEdit* fieldFor(std::string_view symbol, int gear);
    // Shows, enables and labels the controls of the current method and fills the result panel.
    void showState();
    void showResults();
    void draw();
    void enterSpectrumPressed();

    FieldBinding* fields_;
    QWidget* methodBoxes_ = nullptr;
    QGroupBox* inputs_ = nullptr;
    QGroupBox* equivalentLoads_ = nullptr;
    QGroupBox* resultPanel_ = nullptr;
    QLabel* results_[4][2] = {};
    QLabel* resultSymbols_[4][2] = {};
    QLabel* stressUnit_ = nullptr;
    QLabel* notice_ = nullptr;
    QPushButton* draw_ = nullptr;
    QPushButton* enterSpectrum_ = nullptr;
    QPushButton* ok_ = nullptr;
    // Rows of the inputs grid that follow the method: nominal load, life, KA, life unit.
    std::vector<QWidget*> oneLevelRow_;
    std::vector<QWidget*> lifeRows_;
    std::vector<QWidget*> factorRow_;
    QLabel* nominalSymbol_ = nullptr;
    QLabel* nominalUnit_ = nullptr;
    QLabel* lifeUnits_[2] = {};
    QLabel* factorCaption_ = nullptr;
    QLabel* factorValue_ = nullptr;
    QLabel* equivalentSymbols_[4] = {};
    QLabel* equivalentUnit_ = nullptr;
    QWidget* lifeUnitChoice_ = nullptr;
    QAbstractButton* forceButton_ = nullptr;
    QAbstractButton* torqueButton_ = nullptr;
    QLabel* calculatingCaption_ = nullptr;
};

} // namespace gearcap::ui
