// The method C dialog "KHbeta_C  -  ISO 6336-1  pgs. 49-63" (TKHbeta_C): the approach, the
// position of contact, the arrangement, the helix modification, the pinion shaft and the
// deformations, with KHbeta after every entry.
#pragma once

#include <vector>

#include "dialog_rules/method_c_fields.h"
#include "ui/gear_dialog.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace gearcap::ui {

class FieldBinding;
enum class MethodCPictureKind : int;

class TKHbeta_C : public GearDialog {
    Q_OBJECT
  public:
    TKHbeta_C(ProgramWindows& windows, QWidget* parent);

    // Activation: the default modification sizes, then KHbeta.
    void refresh() override;
    void focusField(std::string_view symbol) override;
    // "&Ok" accepts the field being edited and computes KHbeta once more; "&Esc" and Escape only close.
    void done(int result) override;

    FieldBinding& fields() { return *fields_; }
    QLineEdit* edit(std::string_view symbol) const;
    // The approach's radio button, a box of the position of contact (1 = "a)") or of the
    // arrangement, a helix modification box by its code.
    QAbstractButton* approachButton(MethodCApproach approach) const;
    QAbstractButton* positionBox(int item) const;
    QAbstractButton* arrangementBox(int item) const;
    QAbstractButton* modificationBox(int code) const;
    QCheckBox* shrinkFitBox() const { return shrinkFit_; }
    QLabel* resultLine() const { return result_; }
    QLabel* sizeLabel() const { return sizeLabel_; }
    QGroupBox* deformations() const { return deformations_; }
    QGroupBox* positions() const { return positions_; }
    // The radio button of `approach` (1 to 3) as the user clicks it.
    void chooseApproach(int approach);

  private:
    QWidget* buildApproaches();
    QGroupBox* buildChoiceGroup(const QString& title, std::string_view symbol, QButtonGroup*& group,
                                int columns, const std::vector<std::pair<int, QString>>& items,
                                MethodCPictureKind pictures);
    QWidget* buildModificationSize();
    QGroupBox* buildShaft();
    QGroupBox* buildDeformations();
    QWidget* buildResult();
    QLineEdit* lengthField(std::string_view symbol);
    // Which groups, boxes and fields are shown or enabled, and the result line.
    void showState();

    FieldBinding* fields_;
    MethodCApproach approach_ = MethodCApproach::PositionAndModification;
    QButtonGroup* approaches_ = nullptr;
    QButtonGroup* positionGroup_ = nullptr;
    QButtonGroup* arrangementGroup_ = nullptr;
    QButtonGroup* modificationGroup_ = nullptr;
    QGroupBox* positions_ = nullptr;
    QGroupBox* arrangements_ = nullptr;
    QGroupBox* modifications_ = nullptr;
    QGroupBox* shaft_ = nullptr;
    QGroupBox* deformations_ = nullptr;
    QWidget* sizeRow_ = nullptr;
    QWidget* bredRow_ = nullptr;
    QLabel* sizeLabel_ = nullptr;
    QCheckBox* shrinkFit_ = nullptr;
    QLabel* influence_ = nullptr;
    QLabel* result_ = nullptr;
    QLabel* nominalLoadNote_ = nullptr;
};

} // namespace gearcap::ui
