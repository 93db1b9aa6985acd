// The window "Damage on individual stress levels" (TPrubehy_jednF): the levels of one case from the
// highest load down with their cycles, stresses and damages, and the sum of the damages.
#pragma once

#include <array>

#include "base/gear_pair.h"
#include "ui/gear_dialog.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace gearcap::ui {

class TPrubehy_jednF : public GearDialog {
    Q_OBJECT
  public:
    TPrubehy_jednF(ProgramWindows& windows, QWidget* parent);

    // Repaint: the rows, the sum, the height and the caption from the arrays as they are.
    void refresh() override;

    static constexpr int kRows = 20;
    static constexpr int kColumns = 5; // level, n, N, stress, damage
    QLabel* cell(int row, int column) const { return cells_[row - 1][column]; }
    QLabel* sum() const { return sum_; }
    // The heading of value column `column` (1 to 4).
    QLabel* heading(int column) const { return headings_[column - 1]; }
    QRadioButton* caseButton(LoadCase c) const { return cases_[c]; }
    QPushButton* backButton() const { return back_; }

  protected:
    // Activation: one level unless a spectrum is loaded, the case of decisiveCase checked.
    void showEvent(QShowEvent* event) override;

  private:
    void buildRows();
    void buildCases();

    std::array<std::array<QLabel*, kColumns>, kRows> cells_{};
    std::array<QLabel*, kColumns - 1> headings_{};
    std::array<QRadioButton*, kLoadCases> cases_{};
    QLabel* sum_ = nullptr;
    QPushButton* back_ = nullptr;
};

} // namespace gearcap::ui
