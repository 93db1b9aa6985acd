// The destruction notice (THavarie_): "Warning !" and a red line for every case whose static
// strength limit a level exceeds.
#pragma once

#include <array>

#include "base/gear_pair.h"
#include "ui/gear_dialog.h"

class QLabel;
class QPushButton;

namespace gearcap::ui {

class THavarie_ : public GearDialog {
    Q_OBJECT
  public:
    THavarie_(ProgramWindows& windows, QWidget* parent);

    // The lines of pinion bending, pinion contact, wheel bending and wheel contact.
    QLabel* line(LoadCase c) const { return lines_[c]; }
    QPushButton* okButton() const { return ok_; }

  protected:
    // Activation: each line shown while its destruction counter is not zero.
    void showEvent(QShowEvent* event) override;

  private:
    std::array<QLabel*, kLoadCases> lines_{};
    QPushButton* ok_ = nullptr;
};

} // namespace gearcap::ui
