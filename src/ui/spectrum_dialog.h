// The spectrum dialog "Spectrum definition - level method" (TSpektrum_F): the level count, 20 rows of
// time and load cells (the wide layout adds the level factors and speeds), the kinds of the axes,
// the nominal and reference loads and the sample spectrum, built from the spectrum field table.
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
class SampleSpectrum;

class TSpektrum_F : public GearDialog {
    Q_OBJECT
  public:
    TSpektrum_F(ProgramWindows& windows, QWidget* parent);

    // Activation: the loads into the kind of axis Y and the level factors of the spectrum (once
    // per opening), then every control filled.
    void refresh() override;
    // Fills every control from the data set and computes nothing.
    void showValues();
    void focusField(std::string_view symbol) override;

    FieldBinding& fields() { return *fields_; }
    QWidget* control(std::string_view symbol) const;
    QLineEdit* edit(std::string_view symbol) const;
    // The cell of `column` ("spectrumX", "KHbeta", "levelSpeed", ...) of level 1..20.
    QLineEdit* cell(std::string_view column, int level) const;
    QAbstractButton* choice(std::string_view symbol, int item) const;
    // The heading of the time (0), load (1) column.
    QLabel* heading(int column) const { return headings_[column]; }
    QPushButton* computeFactorsButton() const { return computeFactors_; }
    QPushButton* factorsOneButton() const { return factorsOne_; }
    QPushButton* resetButton() const { return reset_; }
    QPushButton* okButton() const { return ok_; }
    QWidget* nominalLoad() const { return nominalLoad_; }
    QWidget* referenceLoad() const { return referenceLoad_; }
    QLabel* referenceCaption() const { return referenceCaption_; }
    const SampleSpectrum* sample() const { return sample_; }

    // "O&k" checks and converts; "&Esc" gives back the loading switches; the Esc key only closes.
    void done(int result) override;

  private:
    QWidget* buildLevels();
    QWidget* buildAxes();
    QWidget* buildLoads();
    QWidget* buildButtons();
    QLineEdit* fieldFor(std::string_view symbol, int gear, int width);
    // Rows, columns, headings, the enabled cells and choices, the loads' fields and the picture.
    void showState();
    // Runs a command of the dialog, then shows its result.
    void command(void (*run)(GearPair&, UserPort&));

    FieldBinding* fields_;
    QWidget* rows_[20] = {};
    QLabel* headings_[2] = {};
    std::vector<QWidget*> wideColumns_;
    QPushButton* computeFactors_ = nullptr;
    QPushButton* factorsOne_ = nullptr;
    QPushButton* nominalSpeeds_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QWidget* nominalLoad_ = nullptr;
    QLabel* nominalCaption_ = nullptr;
    QLabel* nominalSymbol_ = nullptr;
    QWidget* referenceLoad_ = nullptr;
    QLabel* referenceCaption_ = nullptr;
    QLabel* referenceSymbol_ = nullptr;
    SampleSpectrum* sample_ = nullptr;
};

} // namespace gearcap::ui
