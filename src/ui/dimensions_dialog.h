// The gear body dimensions dialog (TRozmery_F): face widths, rims, webs, hubs and bores of pinion
// and wheel, the wheel offset, the moments of inertia and the single tooth stiffness, with the
// sectional sketch and the hints.
#pragma once

#include <QPointer>
#include <map>
#include <string>

#include "ui/gear_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gearcap::ui {

class DimensionSketch;
class FieldBinding;

class TRozmery_F : public GearDialog {
    Q_OBJECT
  public:
    TRozmery_F(ProgramWindows& windows, QWidget* parent);

    // Repaints every control from the data set; the geometry dialog and the main window's Kv
    // choice call it. Computes nothing.
    void refresh() override;
    void focusField(std::string_view symbol) override;

    // The field or check box of data-set symbol `symbol`.
    QWidget* control(std::string_view symbol) const;
    QPushButton* okButton() const { return ok_; }
    // The texts of the hints shown now, in their order.
    QStringList shownHints() const;
    const DimensionSketch* sketch() const { return sketch_; }

  protected:
    // Activation: the service life is switched off and the contact ratios, tooth heights, rim
    // minimums and face widths are computed before the dialog is shown.
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildBodyFields();
    QWidget* buildStiffnessFields();
    QWidget* buildHints();
    QLineEdit* addEdit(const char* symbol, int gear);
    QCheckBox* addBox(const char* symbol, const QString& text, int gear);
    // A box whose change is the user's: a recorded press on it, or the keyboard while it has the
    // focus; a change the program makes to it does nothing.
    void boxToggled(QCheckBox* box, const char* symbol);
    // Enabled and hidden controls, the face width labels, the hints and the sketch.
    void showState();
    // The face width fields after a change of the Kv method: ISO B locks b1 of a full pinion and
    // b2 of a full wheel, ISO C unlocks both.
    void followKvMethod();
    void confirm();

    FieldBinding* binding_;
    DimensionSketch* sketch_;
    std::map<std::string, QWidget*, std::less<>> controls_;
    QLabel* commonWidth_ = nullptr;
    QLabel* bendingWidth_[3] = {};
    QLabel* rimMinimum_ = nullptr;
    QLabel* rootDiameter_[3] = {};
    QLabel* impossiblePinion_ = nullptr;
    QLabel* impossibleWheel_ = nullptr;
    QLabel* rimInsufficient_[3] = {};
    QLabel* gearsOut_ = nullptr;
    QLabel* stiffnessImpossible_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* help_ = nullptr;
    // The box the user last pressed among "Full pinion", "Full wheel" and "ISO method"; cleared
    // when the box acts and when the dialog is filled.
    QPointer<QWidget> userPressed_;
    bool shownKvByIsoC_; // the Kv method the face width fields follow
};

} // namespace gearcap::ui
