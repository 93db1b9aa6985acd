// The "Other factors and inputs" dialog: the notches with their "Help" buttons, the viscosity with
// its temperature, fZCa, and the boxes of directly entered factors.
#include "ui/other_factors_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialog_rules/field_helpers.h"
#include "dialog_rules/other_factors_fields.h"
#include "ui/field_binding.h"
#include "ui/grinding_notch_window.h"
#include "ui/program_windows.h"
#include "ui/rule_widgets.h"

namespace gearcap::ui {

// Builds the dialog from two boxes and ties its controls to the rules of otherFactorsFields()
// through one FieldBinding over the data set. The notch rows, the radio buttons and the tables of
// FactorLine each add controls to that binding, so it has to exist before the boxes are built.
// Every accepted field comes back to showState(), which sets what the binding does not: the
// viscosity symbol and an fZCa that matches no button. OK ends in done(), which closes the dialog
// only when the last field is accepted and otherFactorsOk() agrees.
struct FactorLine {
    const char* symbol;      // rich text
    // Empty on a wheel-only line such as Z W2 stat; buildFactorBox then leaves the pinion's cell
    // blank.
    std::string_view pinion; // or the shared field
    std::string_view wheel;  // empty for a shared factor, or a wheel-only line's field
};

namespace {

constexpr int kFieldWidth = 60;

// The empty second name makes buildFactorBox place a single field in column 1.
constexpr FactorLine kBendingShared[] = {
    {"K<sub>Fα</sub>", "KFalfa", ""},
    {"K<sub>Fβ</sub>", "KFbeta", ""},
};
constexpr FactorLine kContactShared[] = {
    {"K<sub>Hα</sub>", "KHalfa", ""},
    {"K<sub>Hβ</sub>", "otherKHbeta", ""},
};
constexpr FactorLine kBendingAndContact[] = {{"K<sub>v</sub>", "Kv", ""}};
// The mean stress factors YM1ref to YM2stat have no fields on the dialog; they stay reachable by
// their rules and keep their values in the data set and the data file.
constexpr FactorLine kBending[] = {
    {"Y<sub>F</sub>", "YF1", "YF2"},
    {"Y<sub>S</sub>", "YS1", "YS2"},
    {"Y<sub>Sg</sub>", "YSg1", "YSg2"},
    {"Y<sub>δrelT ref</sub>", "YdeltarelT1ref", "YdeltarelT2ref"},
    {"Y<sub>δrelT st</sub>", "YdeltarelT1st", "YdeltarelT2st"},
    {"Y<sub>RrelT ref</sub>", "YRrelT1ref", "YRrelT2ref"},
    {"Y<sub>X ref</sub>", "YX1ref", "YX2ref"},
};
// The last two lines have no pinion field, so their only field stands in column 2, under the
// heading of gear 2.
constexpr FactorLine kContact[] = {
    {"Z<sub>B</sub>, Z<sub>D</sub>", "ZB", "ZD"}, {"Z<sub>L ref</sub>", "ZL1ref", "ZL2ref"},
    {"Z<sub>R ref</sub>", "ZR1ref", "ZR2ref"},    {"Z<sub>V ref</sub>", "ZV1ref", "ZV2ref"},
    {"Z<sub>W2 stat</sub>", "", "ZW2stat"},       {"Z<sub>W2 ref</sub>", "", "ZW2ref"},
};

} // namespace

// fields_ is created in the initializer list because both builders bind their controls through it.
// As a child of the dialog it is also found by the search in ProgramWindows that connects every
// binding to the main window.
TSouc_F::TSouc_F(ProgramWindows& windows, QWidget* parent)
    : GearDialog(
          windows,
          QString::fromUtf8(kOtherFactorsCaption.data(), static_cast<qsizetype>(kOtherFactorsCaption.size())),
          otherFactorsHelpContext({}), parent),
      fields_(new FieldBinding(g(), ui(), this)) {
    setObjectName(QStringLiteral("TSouc_F"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildObligatory());
    layout->addWidget(buildOptional());

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tr("&Ok"));
    QPushButton* cancel = makeCancelButton();
    auto* help = new QPushButton(tr("&Help"));
    ok->setObjectName(QStringLiteral("ok"));
    // QDialog makes its push buttons auto-default, so without this Enter in a field could press
    // one of these two.
    for (QPushButton* button : {ok, help})
        button->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    // Registers the button with the binding, so that the focus can be sent to it by name as to a
    // field.
    fields_->addFocusTarget(kOkButton, ok);
    // accept() ends in done(Accepted), so OK passes the checks there.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setHelpButton(help);
    // Help follows the field last entered.
    connect(fields_, &FieldBinding::fieldEntered, this,
            [this](const QString& symbol) { setHelpContext(otherFactorsHelpContext(symbol.toStdString())); });
    connect(fields_, &FieldBinding::fieldAccepted, this, &TSouc_F::showState);
    // The controls are filled first, since showState() compares the ticked fZCa button with the
    // data set.
    fields_->refresh();
    showState();
}

// The grid's columns are: 0 meaning, 1 symbol, 2 and 3 the pinion's field and Help button, 4 and 5
// the wheel's, 6 the unit. Also sets viscositySymbol_ and fZCa_, which showState() uses without
// testing them.
QGroupBox* TSouc_F::buildObligatory() {
    auto* group = new QGroupBox(tr("Obligatory"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(gearHeading(1), 0, 2, 1, 2, Qt::AlignHCenter);
    grid->addWidget(gearHeading(2), 0, 4, 1, 2, Qt::AlignHCenter);
    addNotchRow(grid, 1, tr("Grinding notch depth"), QStringLiteral("t<sub>g</sub>"), "tg1", "tg2");
    addNotchRow(grid, 2, tr("Grinding notch radius"), QStringLiteral("ρ<sub>g</sub>"), "Rog1", "Rog2");

    grid->addWidget(new QLabel(tr("Oil viscosity")), 3, 0);
    // Stays empty until showState() writes the symbol for 40 or 50 °C.
    viscositySymbol_ = richLabel({});
    viscositySymbol_->setObjectName(QStringLiteral("viscositySymbol"));
    grid->addWidget(viscositySymbol_, 3, 1);
    // Gear 0 marks a field that belongs to neither gear.
    grid->addWidget(boundEdit(*fields_, otherFactorsFields(), "nu", 0, kFieldWidth), 3, 2);
    grid->addWidget(new QLabel(QStringLiteral("mm²/s")), 3, 3);
    grid->addWidget(new QLabel(tr("Oil temperat.")), 3, 4);
    oilTemperature_ =
        addRadios(grid, 3, "oilTemperature", {QStringLiteral("40 °C"), QStringLiteral("50 °C")});

    fZCa_ = addRadios(grid, 4, "fZCa",
                      {tr("Gears without modif. - f zca =1.20"), tr("With no so good modif. - f zca =1.07"),
                       tr("With very good modif. - f zca =1.0")});
    // Column 7 holds nothing and takes the spare width, so that the fields stay together.
    grid->setColumnStretch(7, 1);
    return group;
}

// Gear n has its field in column 2n and its Help button in 2n + 1: 2 and 3 for the pinion, 4 and 5
// for the wheel.
void TSouc_F::addNotchRow(QGridLayout* grid, int row, const QString& meaning, const QString& symbol,
                          const char* pinion, const char* wheel) {
    grid->addWidget(new QLabel(meaning), row, 0);
    grid->addWidget(richLabel(symbol), row, 1);
    const char* fields[] = {pinion, wheel};
    for (int gear : {1, 2}) {
        // An own string, because the click handler below keeps a copy of it long after this loop.
        const std::string field = fields[gear - 1];
        grid->addWidget(boundEdit(*fields_, otherFactorsFields(), field, gear, kFieldWidth), row, 2 * gear);
        auto* help = new QPushButton(tr("Help"));
        help->setObjectName(symbolName(field) + QStringLiteral("Help"));
        help->setAutoDefault(false);
        help->setFixedWidth(50);
        connect(help, &QPushButton::clicked, this, [this, field, gear] { openNotchWindow(field, gear); });
        notchHelp_.emplace_back(field, help);
        grid->addWidget(help, row, 2 * gear + 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("mm")), row, 6);
}

// Radio buttons bound to a choice rule, items numbered from 1; the temperatures share the row of
// the viscosity, the fZCa choices take a row each.
QButtonGroup* TSouc_F::addRadios(QGridLayout* grid, int row, std::string_view symbol,
                                 const QStringList& texts) {
    auto* group = new QButtonGroup(this);
    auto* box = new QWidget;
    // Two texts stand side by side, more stand below each other. The cast gives both branches the
    // common type QBoxLayout*, which the conditional operator can't find by itself.
    auto* layout = texts.size() == 2 ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < texts.size(); ++k) {
        auto* button = new QRadioButton(texts[k]);
        button->setObjectName(symbolName(symbol) + QString::number(k + 1));
        // Ids start at 1 like the values of the choice rule; showState() compares the two
        // directly.
        group->addButton(button, k + 1);
        layout->addWidget(button);
    }
    if (texts.size() == 2)
        grid->addWidget(box, row, 5, 1, 2);
    else
        grid->addWidget(box, row, 0, 1, 7);
    if (const FieldRule* rule = ruleOf(otherFactorsFields(), symbol)) fields_->bind(group, *rule);
    return group;
}

// With `perGear` row 0 holds the headings, the lines start at row 1 and each field is bound for
// gear 1 or 2. Without it the lines start at row 0 and the fields are bound for gear 0.
QGroupBox* TSouc_F::buildFactorBox(const QString& title, std::span<const FactorLine> lines, bool perGear) {
    auto* box = new QGroupBox(title);
    auto* grid = new QGridLayout(box);
    int row = 0;
    if (perGear) {
        grid->addWidget(gearHeading(1), row, 1, Qt::AlignHCenter);
        grid->addWidget(gearHeading(2), row, 2, Qt::AlignHCenter);
        ++row;
    }
    for (const FactorLine& line : lines) {
        grid->addWidget(richLabel(QString::fromUtf8(line.symbol)), row, 0);
        const std::string_view fields[] = {line.pinion, line.wheel};
        for (int gear : {1, 2}) {
            if (fields[gear - 1].empty()) continue;
            grid->addWidget(
                boundEdit(*fields_, otherFactorsFields(), fields[gear - 1], perGear ? gear : 0, kFieldWidth),
                row, gear);
        }
        ++row;
    }
    // The empty row below the lines takes the spare height, so a box of one line beside boxes of
    // two keeps its line at the top.
    grid->setRowStretch(row, 1);
    return box;
}

QGroupBox* TSouc_F::buildOptional() {
    auto* group = new QGroupBox(tr("Optional"));
    auto* layout = new QVBoxLayout(group);
    auto* notes = new QHBoxLayout;
    notes->addWidget(new QLabel(tr("Factor will be calculated after input  = 0")));
    notes->addStretch();
    notes->addWidget(new QLabel(tr("ref - for reference stress\nstat - for static stress")));
    layout->addLayout(notes);
    auto* shared = new QHBoxLayout;
    shared->addWidget(buildFactorBox(tr("Bending - shared"), kBendingShared, false));
    shared->addWidget(buildFactorBox(tr("Contact - shared"), kContactShared, false));
    shared->addWidget(buildFactorBox(tr("Bending, contact"), kBendingAndContact, false));
    layout->addLayout(shared);
    auto* perGear = new QHBoxLayout;
    perGear->addWidget(buildFactorBox(tr("Bending"), kBending, true));
    perGear->addWidget(buildFactorBox(tr("Contact"), kContact, true));
    layout->addLayout(perGear);
    return group;
}

// The notch window may have changed the data set, so the fields are filled again after it returns.
// The focus is set last and goes back to the field whose Help button was pressed.
void TSouc_F::openNotchWindow(const std::string& field, int gear) {
    windows().grindingNotch()->openFor(gear, field);
    fields_->refresh();
    showState();
    fields_->focus(field);
}

// loadFactorDialogShown() runs before the fields are filled, so that they show whatever it sets.
// No field has been entered yet, hence the help context without a symbol.
void TSouc_F::refresh() {
    loadFactorDialogShown(g());
    setHelpContext(otherFactorsHelpContext({}));
    fields_->refresh();
    showState();
}

void TSouc_F::showState() {
    // A factor fZCa of none of the three choices ticks no button.
    if (fZCa_->checkedButton() &&
        fZCa_->checkedId() != static_cast<int>(ruleOf(otherFactorsFields(), "fZCa")->value(g()))) {
        // An exclusive group does not let its ticked button be unticked, so exclusivity is lifted
        // for a moment. With button 2 ticked and a rule value of 0, say, the ids differ and the
        // group ends with no button ticked.
        fZCa_->setExclusive(false);
        fZCa_->checkedButton()->setChecked(false);
        fZCa_->setExclusive(true);
    }
    viscositySymbol_->setText(g().viscosityAt50 ? QStringLiteral("ν<sub>50</sub>")
                                                : QStringLiteral("ν<sub>40</sub>"));
}

void TSouc_F::focusField(std::string_view symbol) {
    fields_->focus(symbol.empty() ? "tg1" : symbol);
}

// The cast gives null for a control that is not a line edit.
QLineEdit* TSouc_F::edit(std::string_view symbol) const {
    return qobject_cast<QLineEdit*>(fields_->control(symbol));
}

QPushButton* TSouc_F::notchHelp(std::string_view symbol) const {
    for (const auto& [field, button] : notchHelp_)
        if (field == symbol) return button;
    return nullptr;
}

// Only OK is checked; any other result closes at once. commit() comes before otherFactorsOk() so
// that the check sees the field still being edited. Returning without GearDialog::done() keeps the
// dialog open, with the focus on the field the check names.
void TSouc_F::done(int result) {
    if (result != QDialog::Accepted) return GearDialog::done(result);
    if (!fields_->commit()) return;
    const Accept ok = otherFactorsOk(g(), ui());
    if (!ok.accepted) {
        fields_->focus(ok.focus);
        return;
    }
    GearDialog::done(result);
}

} // namespace gearcap::ui
