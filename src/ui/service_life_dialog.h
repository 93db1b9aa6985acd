// The "Service life calculation" dialog (TZivotnost_F): the two questions with their panels of
// required values and results, the hypothesis, the life unit, the pinion speed and stress ratios,
// "Enter spectrum", "Draw" and "Back".
#pragma once

#include <map>
#include <string_view>

#include "base/gear_pair.h"
#include "ui/gear_dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace gearcap::ui {

class FieldBinding;

class TZivotnost_F : public GearDialog {
    Q_OBJECT
  public:
    TZivotnost_F(ProgramWindows& windows, QWidget* parent);

    void refresh() override;
    void focusField(std::string_view symbol) override;

    // The control of a field or choice by its symbol ("SF1req", "lifeInCycles"), or null.
    QWidget* control(std::string_view symbol) const;
    // The result label of a case's life or safety factor, and of a gear's required life.
    QLabel* lifeLabel(LoadCase c) const { return lives_[c]; }
    QLabel* safetyFactorLabel(LoadCase c) const { return safetyFactors_[c]; }
    QLabel* requiredLifeLabel(int gear) const { return requiredLives_[gear - 1]; }
    QPushButton* enterSpectrumButton() const { return enterSpectrum_; }
    QPushButton* drawButton() const { return draw_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* cancelButton() const { return cancel_; }
    QLabel* arrow() const { return arrow_; }
    QLabel* strengthNotice() const { return notice_; }

    // "Back" accepts the field being edited and keeps what was computed; Cancel, Esc and the title
    // bar's close give back the data set as the dialog found it.
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildQuestion();
    QWidget* buildPanels();
    QGroupBox* buildRequiredSafetyFactors();
    QGroupBox* buildCalculatedLives();
    QGroupBox* buildRequiredLives();
    QGroupBox* buildCalculatedSafetyFactors();
    QWidget* buildInputs();
    QWidget* buildCommands();
    QLineEdit* addEdit(std::string_view symbol, int gear);
    // Two buttons of a choice with their item numbers, bound to the rule of `symbol`: radio buttons,
    // or check boxes that act as one choice.
    struct Choice {
        QString text;
        int id;
    };
    QGroupBox* addChoice(const QString& title, std::string_view symbol, Choice first, Choice second,
                         bool checkBoxes = false);

    // The results, panels, captions and commands as the data set now stands.
    void showResults();
    void enterSpectrum();

    FieldBinding* binding_;
    std::map<std::string_view, QWidget*> controls_;
    QStackedWidget* panels_ = nullptr;
    QGroupBox* livesGroup_ = nullptr;
    QGroupBox* requiredGroup_ = nullptr;
    QLabel* lives_[kLoadCases]{};
    QLabel* safetyFactors_[kLoadCases]{};
    QLabel* requiredLives_[2]{};
    QPushButton* enterSpectrum_ = nullptr;
    QPushButton* draw_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* arrow_ = nullptr;
    QLabel* notice_ = nullptr;
};

} // namespace gearcap::ui
