// The KHbeta dialog: the four boxes of the ways, the contact pattern length and KHbeta itself.
#include "ui/khbeta_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/shown_texts.h"
#include "dialog_rules/field_helpers.h"
#include "dialog_rules/khbeta_fields.h"
#include "ui/field_binding.h"
#include "ui/rule_widgets.h"

namespace gearcap::ui {

namespace {

// Offers the ways to obtain KHbeta as check boxes, with number fields for the contact pattern
// length and for KHbeta itself. The controls are bound to field rules through fields_, and an
// accepted field leads to showState, which derives from the gear pair what is visible and enabled.
// Closing with Ok goes through done, which keeps the dialog open until both the edited field and
// the dialog's own check accept.
constexpr int kKHbetaHelp = 71;

} // namespace

TKHbeta_F::TKHbeta_F(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows, QString::fromUtf8(shownText(ShownText::KHbetaCaption).data()), kKHbetaHelp, parent),
      fields_(new FieldBinding(g(), ui(), this)) {
    setObjectName(QStringLiteral("TKHbeta_F"));
    auto* layout = new QVBoxLayout(this);
    // The dialog follows the size hint of its layout, so it grows and shrinks when showState shows
    // or hides the row of bcal.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* group = new QGroupBox(QString::fromUtf8(shownText(ShownText::KHbetaCaption).data()));
    auto* grid = new QGridLayout(group);

    grid->addWidget(addBox("methodCBox", kMethodCBoxCaption), 0, 0, 1, 2);
    grid->addWidget(addBox("arrangementBox", kArrangementBoxCaption), 1, 0);
    arrangement_ = new QLabel;
    arrangement_->setObjectName(QStringLiteral("arrangementNumber"));
    grid->addWidget(arrangement_, 1, 1);
    grid->addWidget(addBox("contactPatternBox", kContactPatternBoxCaption), 2, 0);

    // The row is a widget of its own so that symbol, field and unit can be hidden with one call.
    bcalRow_ = new QWidget;
    auto* bcalLayout = new QHBoxLayout(bcalRow_);
    bcalLayout->setContentsMargins(24, 0, 0, 0);
    bcalLayout->addWidget(richLabel(QStringLiteral("b<sub>cal</sub> =")));
    bcalLayout->addWidget(boundEdit(*fields_, KHbetaFields(), "bcal", 0));
    bcalLayout->addWidget(new QLabel(QStringLiteral("[mm]")));
    bcalLayout->addStretch();
    bcalRow_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grid->addWidget(bcalRow_, 3, 0, 1, 2);
    grid->addWidget(addBox("directInputBox", kDirectInputBoxCaption), 4, 0);
    grid->setColumnStretch(0, 1);
    layout->addWidget(group);

    auto* value = new QHBoxLayout;
    value->addWidget(richLabel(QStringLiteral("K<sub>Hβ</sub> =")));
    value->addWidget(boundEdit(*fields_, KHbetaFields(), "KHbeta", 0));
    nominalLoadNote_ = new QLabel(tr("(For nominal load)"));
    value->addWidget(nominalLoadNote_);
    value->addStretch();
    auto* ok = new QPushButton(tr("&Ok"));
    QPushButton* cancel = makeCancelButton();
    auto* help = new QPushButton(tr("&Help"));
    ok->setObjectName(QStringLiteral("ok"));
    help->setObjectName(QStringLiteral("help"));
    for (QPushButton* button : {ok, cancel, help}) {
        button->setAutoDefault(false);
        value->addWidget(button);
    }
    layout->addLayout(value);
    // The button is registered under a name, so that focus can be sent to it by symbol like to a
    // field.
    fields_->addFocusTarget(kOkButton, ok);
    fields_->leaveWithoutAccept(help);
    setHelpButton(help);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(fields_, &FieldBinding::fieldAccepted, this, &TKHbeta_F::showState);
    // The controls take their values from the data first; showState then sets visibility and
    // enabling for the same data.
    fields_->refresh();
    showState();
}

QCheckBox* TKHbeta_F::addBox(std::string_view symbol, std::string_view caption) {
    auto* box = new QCheckBox(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    box->setObjectName(symbolName(symbol));
    // A symbol without a rule still gives a box, but an unbound one. showState reaches
    // "methodCBox" through its binding, so that symbol needs a rule.
    if (const FieldRule* rule = ruleOf(KHbetaFields(), symbol)) fields_->bind(box, *rule);
    // A press on these boxes takes effect before the field being left is checked.
    if (symbol != "arrangementBox") fields_->leaveWithoutAccept(box);
    return box;
}

void TKHbeta_F::refresh() {
    loadFactorDialogShown(g());
    fields_->refresh();
    showState();
}

void TKHbeta_F::showState() {
    const GearPair& pair = g();
    bcalRow_->setVisible(bcalFieldShown(pair));
    edit("KHbeta")->setEnabled(KHbetaFieldEnabled(pair));
    nominalLoadNote_->setVisible(nominalLoadNoteShown(pair));
    arrangement_->setText(QString::fromStdString(arrangementLabel(pair)));
    // Method C is for external gearing only.
    box("methodCBox")->setEnabled(!internalGearing(pair));
}

// Without a symbol the KHbeta field comes first, then bcal, each only when it can be used. If
// neither can, the focus stays where it is.
void TKHbeta_F::focusField(std::string_view symbol) {
    if (!symbol.empty())
        fields_->focus(symbol);
    else if (KHbetaFieldEnabled(g()))
        fields_->focus("KHbeta");
    else if (bcalFieldShown(g()))
        fields_->focus("bcal");
}

// The cast gives null for a control of another type, e.g. for "bcal", which is a line edit.
QCheckBox* TKHbeta_F::box(std::string_view symbol) const {
    return qobject_cast<QCheckBox*>(fields_->control(symbol));
}

QLineEdit* TKHbeta_F::edit(std::string_view symbol) const {
    return qobject_cast<QLineEdit*>(fields_->control(symbol));
}

// A result other than Accepted closes at once, without committing the edited field. For Ok the
// commit must come first, so that KHbetaDialogOk judges the value just typed.
void TKHbeta_F::done(int result) {
    if (result != QDialog::Accepted) return GearDialog::done(result);
    if (!fields_->commit()) return;
    const Accept ok = KHbetaDialogOk(g(), ui());
    if (!ok.accepted) {
        // KHbetaDialogOk works on the pair itself, so the controls are read again before the focus
        // goes to the field it names; a row or field may have to be shown or enabled first.
        fields_->refresh();
        showState();
        fields_->focus(ok.focus);
        return;
    }
    GearDialog::done(result);
}

} // namespace gearcap::ui
