// The field binding: when a field is accepted and where the focus goes afterwards.
#include "ui/field_binding.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "dialog_rules/field_description.h"
#include "files/input_watch.h"

namespace gearcap::ui {

namespace {

QString qText(const std::string& text) {
    return QString::fromStdString(text).trimmed();
}

// Whether the typed text stands for the value the field now shows ("21" for "21.0"); the field
// then keeps what the user typed.
bool typedTextShowsValue(const QString& typed, const FieldRule& rule, const GearPair& g) {
    // The tolerance is half a unit of the last shown decimal. With one decimal it is 0.05, so a
    // typed "21.04" stays beside a shown "21.0", while "21.2" counts as different. A text that
    // does not parse as a number never matches.
    const auto typedValue = parseReal(typed.toStdString());
    const auto shownValue = parseReal(fieldText(rule, g));
    if (!typedValue || !shownValue) return false;
    return std::abs(*typedValue - *shownValue) <= 0.5 * std::pow(10.0, -rule.format.decimals);
}

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Qt reports Shift+Tab as Key_Backtab, so both directions of leaving by keyboard count.
bool isTab(const QKeyEvent* key) {
    return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
}

} // namespace

FieldBinding::FieldBinding(GearPair& g, UserPort& ui, QWidget* dialog)
    : QObject(dialog), g_(g), ui_(ui), dialog_(dialog) {
    // The filter sits on the application, not on the fields, because a mouse press has to be seen
    // at the dialog's window before the focus moves. It therefore sees the events of all widgets,
    // and eventFilter must sort out its own.
    qApp->installEventFilter(this);
}

namespace {

// The tool tip of a field: its symbol, unit and the values its rule accepts, as gearcap-cli
// --describe-inputs lists them.
void describe(QWidget* control, const FieldRule& rule) {
    if (!control) return;
    std::string tip(rule.symbol);
    if (!rule.about.unit.empty()) tip += " [" + std::string(rule.about.unit) + "]";
    tip += ": " + acceptedValues(rule);
    control->setToolTip(QString::fromStdString(tip));
}

} // namespace

void FieldBinding::bind(QLineEdit* edit, const FieldRule& rule) {
    describe(edit, rule);
    // The lambda keeps the index, not a pointer, since a later bind may reallocate fields_.
    // textEdited comes only from the user's typing; the setText in show does not set the flag.
    const size_t field = fields_.size();
    fields_.push_back({edit, &rule});
    connect(edit, &QLineEdit::textEdited, this, [this, field] { fields_[field].edited = true; });
}

void FieldBinding::bind(QCheckBox* box, const FieldRule& rule) {
    describe(box, rule);
    const size_t field = fields_.size();
    fields_.push_back({box, &rule});
    // clicked is not emitted by setChecked, so filling the box from the data set does not run its
    // rule.
    connect(box, &QCheckBox::clicked, this, [this, field] { accept(field); });
}

void FieldBinding::bind(QButtonGroup* group, const FieldRule& rule) {
    // The buttons must be in the group before this call, because the first one is taken now and
    // leads back to the group later.
    const size_t field = fields_.size();
    // The group is no widget: its first button stands for it.
    fields_.push_back({group->buttons().value(0), &rule});
    connect(group, &QButtonGroup::idClicked, this, [this, field] { accept(field); });
}

void FieldBinding::bind(QComboBox* list, const FieldRule& rule) {
    describe(list, rule);
    const size_t field = fields_.size();
    fields_.push_back({list, &rule});
    connect(list, &QComboBox::activated, this, [this, field] { accept(field); });
}

void FieldBinding::refresh() {
    // An acceptance already queued by acceptLater finds no matching index afterwards and does
    // nothing.
    pending_.reset();
    for (Field& field : fields_) {
        field.edited = field.refused = false;
        show(field);
    }
}

bool FieldBinding::commit() {
    // A field that was left but not yet accepted goes before the current one. current_ stays set
    // after the focus leaves, so a command button can still commit the last text field.
    std::optional<size_t> field = pending_ ? pending_ : current_;
    pending_.reset();
    if (!field || !waiting(*field)) return true;
    return accept(*field);
}

void FieldBinding::focus(std::string_view symbol) {
    QWidget* target = control(symbol);
    // A bound field wins over a focus target of the same name, and among targets the first match
    // is taken.
    for (const auto& [name, widget] : focusTargets_)
        if (!target && name == symbol) target = widget;
    if (!target) return;
    target->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
}

QWidget* FieldBinding::control(std::string_view symbol) const {
    for (const Field& field : fields_)
        if (field.rule->symbol == symbol) return field.control;
    return nullptr;
}

QAbstractButton* FieldBinding::button(std::string_view symbol, int item) const {
    auto* first = qobject_cast<QAbstractButton*>(control(symbol));
    return first && first->group() ? first->group()->button(item) : nullptr;
}

void FieldBinding::leaveWithoutAccept(QWidget* control) {
    leaveWithoutAccept_.push_back(control);
}

void FieldBinding::addFocusTarget(std::string_view name, QWidget* widget) {
    focusTargets_.emplace_back(name, widget);
}

std::optional<size_t> FieldBinding::fieldOf(const QObject* control) const {
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].control == control) return i;
    return std::nullopt;
}

// A refused field keeps waiting even when nothing more is typed, so each further attempt to leave
// it runs the rule again.
bool FieldBinding::waiting(size_t field) const {
    return fields_[field].edited || fields_[field].refused;
}

bool FieldBinding::accept(size_t index) {
    // While a rule runs, its message or a focus change can lead back here; the nested call must
    // not run a second rule.
    if (accepting_) return false;
    Field& field = fields_[index];
    std::string text;
    // A group's checked id is its item number, also for a check rule bound to two radio buttons.
    if (auto* edit = qobject_cast<QLineEdit*>(field.control))
        text = edit->text().toStdString();
    else if (auto* list = qobject_cast<QComboBox*>(field.control))
        text = std::to_string(list->currentIndex());
    else if (auto* button = qobject_cast<QAbstractButton*>(field.control); button && button->group())
        text = std::to_string(button->group()->checkedId());
    else if (field.rule->kind == FieldKind::Check)
        text = static_cast<QAbstractButton*>(field.control)->isChecked() ? "1" : "0";

    accepting_ = true;
    const Accept result = acceptInput(*field.rule, g_, ui_, text);
    accepting_ = false;

    field.edited = false;
    field.refused = !result.accepted;
    // The rule may have changed other values of the data set, so the other controls are filled
    // again, also after a refusal.
    for (Field& other : fields_)
        if (&other != &field) show(other);
    // An accepted text is rewritten in the field's format only when it differs from the shown
    // value beyond the rounding. Boxes, groups and lists are always set from the data set.
    auto* edit = qobject_cast<QLineEdit*>(field.control);
    // A refused text stays for the user to mend; a refused tick or choice is undone.
    if (!edit || (result.accepted && !typedTextShowsValue(edit->text(), *field.rule, g_))) show(field);
    // Directly connected slots finish before the focus moves below. The symbol is passed with its
    // length because a string_view need not end in a null character.
    emit fieldAccepted(
        QString::fromUtf8(field.rule->symbol.data(), static_cast<qsizetype>(field.rule->symbol.size())));

    if (!result.focus.empty())
        focus(result.focus);
    else if (!result.accepted)
        focus(field.rule->symbol);
    return result.accepted;
}

void FieldBinding::acceptLater(size_t field) {
    // The rule runs from the event loop, after the focus change in progress has finished, because
    // accept may move the focus itself. Until then refresh, commit or the leaving of another field
    // can replace or clear the index, and the queued call then drops out.
    pending_ = field;
    QMetaObject::invokeMethod(
        this,
        [this, field] {
            if (pending_ != field || accepting_) return;
            pending_.reset();
            // The dialog may have been closed, or the field accepted by other means, before the
            // queued call arrives.
            if (dialog_->isVisible() && waiting(field)) accept(field);
        },
        Qt::QueuedConnection);
}

void FieldBinding::show(Field& field) {
    const FieldRule& rule = *field.rule;
    QSignalBlocker blocker(field.control);
    if (auto* edit = qobject_cast<QLineEdit*>(field.control)) {
        edit->setText(qText(fieldText(rule, g_)));
        edit->setCursorPosition(0); // a number longer than the field shows its leading digits
        return;
    }
    if (auto* list = qobject_cast<QComboBox*>(field.control)) {
        // Rounding guards against a stored 1.9999, which a plain cast would turn into item 1
        // instead of 2. A rule without a value function leaves the control as it is.
        if (rule.value) list->setCurrentIndex(static_cast<int>(std::lround(rule.value(g_))));
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(field.control);
    if (!button || !rule.value) return;
    const double value = rule.value(g_);
    if (QButtonGroup* group = button->group()) {
        if (QAbstractButton* chosen = group->button(static_cast<int>(std::lround(value)))) {
            // The group sends signals of its own, which the blocker on the first button does not
            // stop. If no button has the value as its id, the choice stays unchanged.
            QSignalBlocker groupBlocker(group);
            chosen->setChecked(true);
        }
    } else if (rule.kind == FieldKind::Check) {
        button->setChecked(value != 0);
    }
}

bool FieldBinding::handleKey(size_t field, QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter runs the rule even on an unchanged text and is consumed, so that it does not also
    // press the dialog's default button.
    if (isEnter(key)) {
        accept(field);
        return true;
    }
    if (isTab(key) && waiting(field)) {
        // Tab is consumed when the rule refuses or has itself moved the focus; passing it on would
        // then move the focus one control further. After a plain acceptance it goes through and
        // moves on as usual.
        QWidget* before = QApplication::focusWidget();
        const bool accepted = accept(field);
        return !accepted || QApplication::focusWidget() != before;
    }
    return false;
}

// The press reaches the dialog's window before the application gives the focus to the control
// under the mouse, so that a refused field can keep the focus and the press can be dropped.
bool FieldBinding::handleMousePress(QObject* watched, QEvent* event) {
    // The same press passes the filter again for the widget under the mouse; only its arrival at
    // the window counts, and there the position is relative to the dialog.
    if (!current_ || accepting_ || watched != dialog_->windowHandle()) return false;
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    QWidget* target = dialog_->childAt(at);
    // The walk up finds the control that would take the focus. A press on a plain label ends at
    // the dialog, and the edited field is then not left.
    while (target && target != dialog_ && !(target->isEnabled() && (target->focusPolicy() & Qt::ClickFocus)))
        target = target->parentWidget();
    QWidget* edited = fields_[*current_].control;
    if (!target || target == dialog_ || target == edited) return false;
    const bool leaves =
        std::any_of(leaveWithoutAccept_.begin(), leaveWithoutAccept_.end(), [target](QWidget* control) {
            return control == target || control->isAncestorOf(target);
        });
    if (leaves) {
        // The FocusOut that follows this press uses the flag up, so the field keeps its text
        // unaccepted.
        skipNextLeave_ = true;
        return false;
    }
    if (!waiting(*current_)) return false;
    // A refused field keeps the focus: the press does not reach its target.
    return !accept(*current_);
}

bool FieldBinding::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return handleMousePress(watched, event);
    case QEvent::KeyPress:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        break;
    default:
        return false;
    }
    const std::optional<size_t> field = fieldOf(watched);
    // Only text fields need key and focus handling; boxes, groups and lists accept through their
    // own signals.
    if (!field || !qobject_cast<QLineEdit*>(fields_[*field].control)) return false;
    if (event->type() == QEvent::KeyPress) return handleKey(*field, event);
    if (event->type() == QEvent::FocusIn) {
        current_ = field;
        emit fieldEntered(QString::fromUtf8(fields_[*field].rule->symbol.data(),
                                            static_cast<qsizetype>(fields_[*field].rule->symbol.size())));
        return false;
    }
    // Focus lost while a rule runs, for example to its message, is not the user leaving the field.
    if (accepting_) return false;
    if (skipNextLeave_)
        skipNextLeave_ = false;
    else if (waiting(*field))
        acceptLater(*field);
    return false;
}

} // namespace gearcap::ui
