// Binds a dialog's controls to the field rules of its table: fills them from the data set and
// accepts a field when the user presses Enter in it, leaves it, or the dialog loses the focus.
// The rule shows its message through the user port; a refused field takes the focus back.
#pragma once

#include <QObject>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/field_rule.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace gearcap::ui {

class FieldBinding : public QObject {
    Q_OBJECT
  public:
    FieldBinding(GearPair& g, UserPort& ui, QWidget* dialog);

    // Text fields (FieldKind::Edit), check boxes (Check: "1"/"0"), button groups (Choice: the
    // button id is the item number; a Check rule on two radio buttons with the ids 1 and 0) and
    // lists (Choice: the item's index, accepted when an item is clicked). A check box, radio group or list
    // whose rule refuses shows the data set's value again.
    void bind(QLineEdit* edit, const FieldRule& rule);
    void bind(QCheckBox* box, const FieldRule& rule);
    void bind(QButtonGroup* group, const FieldRule& rule);
    void bind(QComboBox* list, const FieldRule& rule);

    // Fills every control from the data set; nothing is then waiting to be accepted.
    void refresh();
    // Accepts the field being edited when it was changed or refused; false when it is refused.
    // Commands that close the dialog call it first.
    bool commit();
    // Puts the keyboard focus on the field of `symbol` with its text selected.
    void focus(std::string_view symbol);
    // The control of `symbol`, or null.
    QWidget* control(std::string_view symbol) const;
    // The button of item `item` of the radio or box group bound to `symbol`, or null.
    QAbstractButton* button(std::string_view symbol, int item) const;
    // A press on `control` leaves the field being edited without accepting it, so that the
    // control's own action takes effect first.
    void leaveWithoutAccept(QWidget* control);
    // Lets a rule send the focus to `widget` by `name` (a button such as "&Ok").
    void addFocusTarget(std::string_view name, QWidget* widget);

  signals:
    // A field's rule ran (accepted or refused); the dialog refreshes what depends on it.
    void fieldAccepted(const QString& symbol);
    // The user entered the field of `symbol`.
    void fieldEntered(const QString& symbol);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Field {
        QWidget* control;
        const FieldRule* rule;
        bool edited = false;  // typed into since the last fill or acceptance
        bool refused = false; // the last acceptance refused the text
    };

    std::optional<size_t> fieldOf(const QObject* control) const;
    bool waiting(size_t field) const;
    // Runs the rule of `field` with its control's text; returns whether it was accepted.
    bool accept(size_t field);
    void acceptLater(size_t field);
    void show(Field& field);
    bool handleKey(size_t field, QEvent* event);
    bool handleMousePress(QObject* watched, QEvent* event);

    GearPair& g_;
    UserPort& ui_;
    QWidget* dialog_;
    std::vector<Field> fields_;
    std::vector<QWidget*> leaveWithoutAccept_;
    std::vector<std::pair<std::string, QWidget*>> focusTargets_;
    std::optional<size_t> current_; // the text field being edited
    std::optional<size_t> pending_; // left by a means other than a key or a press; accepted next
    bool accepting_ = false;
    bool skipNextLeave_ = false;
};

} // namespace gearcap::ui
