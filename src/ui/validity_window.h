// The window "Validity restrictions" (TPlatnost_F): a title line and sixteen message places stacked
// in a panel, the limits of applicability of the formulae in red.
#pragma once

#include <array>

#include "presentation/validity_view.h"
#include "ui/gear_dialog.h"

class QLabel;
class QScrollArea;

namespace gearcap::ui {

class TPlatnost_F : public GearDialog {
    Q_OBJECT
  public:
    TPlatnost_F(ProgramWindows& windows, QWidget* parent);

    // Rebuilds the title and the places from the raised slots.
    void refresh() override;

    QLabel* title() const { return title_; }
    QLabel* place(int k) const { return places_[k - 1]; } // 1 to 16
    QWidget* panel() const { return panel_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* title_;
    QScrollArea* scroll_;
    QWidget* panel_;
    std::array<QLabel*, kValidityPlaces> places_{};
};

} // namespace gearcap::ui
