// The "Gearing geometry" dialog: the pair, pinion and wheel side by side, the annulus cutter.
#include "ui/geometry_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "dialog_rules/geometry_dialog_rules.h"
#include "dialog_rules/geometry_fields.h"
#include "ui/accuracy_dialog.h"
#include "ui/dimensions_dialog.h"
#include "ui/field_binding.h"
#include "ui/module_table_window.h"
#include "ui/program_windows.h"
#include "ui/result_style.h"
#include "ui/tooth_form_window.h"

namespace gearcap::ui {

namespace {

constexpr int kGeometryHelp = 21;

// Finds a rule by exact symbol, or gives null. The pointer leads into the table itself and
// FieldBinding keeps it, so the table must outlive the dialog.
const FieldRule* geometryRule(std::string_view symbol) {
    for (const FieldRule& rule : geometryFields())
        if (rule.symbol == symbol) return &rule;
    return nullptr;
}

// A line of the pinion and wheel table: what the quantity is, its symbol, unit and fields.
struct GearLine {
    const char* meaning;
    const char* symbol;
    const char* unit;
    std::string_view pinion;
    std::string_view wheel;
};

// The order here is the order of the rows on screen. The field names must match the rule symbols
// to the letter, the asterisk of "haP1*" included, or fieldFor leaves the field disabled. The size
// is written out: with fewer entries than 11 the rest would hold null texts.
constexpr std::array<GearLine, 11> kGearLines{{
    {"Number of teeth", "z", "", "z1", "z2"},
    {"Profile shift coefficient", "x", "", "x1", "x2"},
    {"Tip diameter", "d<sub>a</sub>", "mm", "da1", "da2"},
    {"Addendum of the basic rack", "h<sub>aP</sub>*", "", "haP1*", "haP2*"},
    {"Tip clearance of the basic rack", "c<sub>P</sub>*", "", "caP1*", "caP2*"},
    {"Root radius of the basic rack", "ρ<sub>fP</sub>*", "", "RofP1*", "RofP2*"},
    {"Protuberance residual of the tool", "s<sub>pr</sub>", "mm", "spr1", "spr2"},
    {"Tip relief", "C<sub>a</sub>", "µm", "ca1", "ca2"},
    {"Root relief", "C<sub>f</sub>", "µm", "cf1", "cf2"},
    {"Span measurement", "W<sub>k</sub>", "mm", "Wk1", "Wk2"},
    {"Number of measured teeth", "z<sub>W</sub>", "", "zW1", "zW2"},
}};

struct PairLine {
    const char* meaning;
    const char* symbol;
    const char* unit;
    std::string_view field;
};

// buildPair puts the Modules button in row 0 and the double helical box in row 1, so moving the
// first two lines separates those controls from the module and the helix angle.
constexpr std::array<PairLine, 4> kPairLines{{
    {"Normal module", "m<sub>n</sub>", "mm", "mn"},
    {"Helix angle at the reference cylinder", "β", "°", "Beta"},
    {"Normal pressure angle of the basic rack", "α<sub>n</sub>", "°", "Alfan"},
    {"Working centre distance", "a<sub>w</sub>", "mm", "aw"},
}};

QLabel* richLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::RichText);
    return label;
}

} // namespace

// fields_ is created in the initialiser list because the build functions bind their controls to
// it. The three groups are built before the button row, which uses modules_ set by buildPair.
TGeometrie_F::TGeometrie_F(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows, QStringLiteral("Gearing geometry"), kGeometryHelp, parent),
      fields_(new FieldBinding(g(), ui(), this)) {
    setObjectName(QStringLiteral("TGeometrie_F"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildPair());
    layout->addWidget(buildGears());
    layout->addWidget(buildCutter());

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tr("&OK"));
    // Has to follow the creation of fields_, so that a press on Cancel does not first run the rule
    // of a half-typed field.
    QPushButton* cancel = makeCancelButton();
    auto* help = new QPushButton(tr("&Help"));
    auto* toothForm = new QPushButton(tr("&Tooth form"));
    toothForm->setObjectName(QStringLiteral("toothForm"));
    // Enter in a text field is meant to accept that field, so none of these buttons may take it as
    // a click.
    for (QPushButton* button : {ok, modules_, help, toothForm})
        button->setAutoDefault(false);
    // QDialog::accept ends in the virtual done(), where the last field is committed and the dialog
    // can still refuse to close.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The window is filled before it is shown, because the handler below skips it while it is
    // hidden.
    connect(toothForm, &QPushButton::clicked, this, [this] {
        ToothFormWindow* window = this->windows().toothForm();
        window->refresh();
        this->windows().showModeless(window);
    });
    setHelpButton(help);
    buttons->addWidget(toothForm);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);

    // The signal also comes after a refused entry, so these refreshes must be harmless when
    // nothing changed. The dimensions dialog is refreshed whenever it exists, the tooth form
    // window only while it is visible.
    connect(fields_, &FieldBinding::fieldAccepted, this, [this](const QString& symbol) {
        if (TRozmery_F* dimensions = this->windows().createdDimensions()) dimensions->refresh();
        if (ToothFormWindow* teeth = this->windows().createdToothForm(); teeth && teeth->isVisible())
            teeth->refresh();
        // The accuracy dialog's refresh also marks the load factor dialogs shown, opened or not.
        if (symbol == QLatin1String("mn")) this->windows().accuracy()->refresh();
    });
}

// Makes one field whose object name equals its symbol. Gear 1 or 2 gives it that gear's colour,
// and 0 leaves the default for values that belong to the pair or the cutter.
QLineEdit* TGeometrie_F::fieldFor(std::string_view symbol, int gear) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size())));
    edit->setMaximumWidth(90);
    if (gear) setTextColour(edit, gearColour(gear));
    // Binding is what fills the field and checks its input, so a symbol without a rule gets an
    // empty field that cannot be typed into.
    if (const FieldRule* rule = geometryRule(symbol))
        fields_->bind(edit, *rule);
    else
        edit->setEnabled(false);
    return edit;
}

// Grid columns are meaning, symbol, field and unit, with the extra controls in column 4. Only the
// meaning column stretches, which keeps the fields aligned at the right.
QWidget* TGeometrie_F::buildPair() {
    auto* group = new QGroupBox(tr("Gear pair"));
    auto* grid = new QGridLayout(group);
    for (int row = 0; row < static_cast<int>(kPairLines.size()); ++row) {
        const PairLine& line = kPairLines[row];
        grid->addWidget(new QLabel(tr(line.meaning)), row, 0);
        grid->addWidget(richLabel(QString::fromUtf8(line.symbol)), row, 1);
        grid->addWidget(fieldFor(line.field, 0), row, 2);
        grid->addWidget(new QLabel(QString::fromUtf8(line.unit)), row, 3);
    }
    modules_ = new QPushButton(tr("Modules"));
    connect(modules_, &QPushButton::clicked, this, [this] { windows().moduleTable()->openModeless(); });
    grid->addWidget(modules_, 0, 4);
    doubleHelical_ = new QCheckBox(tr("Double helical"));
    doubleHelical_->setObjectName(QStringLiteral("doubleHelical"));
    if (const FieldRule* rule = geometryRule("doubleHelical")) fields_->bind(doubleHelical_, *rule);
    grid->addWidget(doubleHelical_, 1, 4);
    grid->setColumnStretch(0, 1);
    return group;
}

// One row for each entry of kGearLines, with the pinion's field in column 2 and the wheel's in
// column 3 under their coloured headings.
QWidget* TGeometrie_F::buildGears() {
    auto* group = new QGroupBox(tr("Pinion and wheel"));
    auto* grid = new QGridLayout(group);
    QLabel* pinion = new QLabel(tr("PINION"));
    QLabel* wheel = new QLabel(tr("WHEEL"));
    setTextColour(pinion, kPinionColour);
    setTextColour(wheel, kWheelColour);
    grid->addWidget(pinion, 0, 2, Qt::AlignHCenter);
    grid->addWidget(wheel, 0, 3, Qt::AlignHCenter);
    for (int k = 0; k < static_cast<int>(kGearLines.size()); ++k) {
        const GearLine& line = kGearLines[k];
        // Row 0 holds the headings. The teeth line, k = 0, therefore lands in row 1 with z1 and
        // z2, and the last line, k = 10, in row 11.
        const int row = k + 1;
        grid->addWidget(new QLabel(tr(line.meaning)), row, 0);
        grid->addWidget(richLabel(QString::fromUtf8(line.symbol)), row, 1);
        grid->addWidget(fieldFor(line.pinion, 1), row, 2);
        grid->addWidget(fieldFor(line.wheel, 2), row, 3);
        grid->addWidget(new QLabel(QString::fromUtf8(line.unit)), row, 4);
    }
    grid->setColumnStretch(0, 1);
    return group;
}

// The group is kept in cutter_ because refresh shows it only for internal gearing. Its fields are
// bound in either case, so they are filled even while hidden.
QWidget* TGeometrie_F::buildCutter() {
    cutter_ = new QGroupBox(tr("Pinion-type cutter of the annulus"));
    auto* grid = new QGridLayout(cutter_);
    grid->addWidget(new QLabel(tr("Number of teeth")), 0, 0);
    grid->addWidget(richLabel(QStringLiteral("z<sub>0</sub>")), 0, 1);
    grid->addWidget(fieldFor("z0", 0), 0, 2);
    grid->addWidget(new QLabel(tr("Profile shift coefficient")), 1, 0);
    grid->addWidget(richLabel(QStringLiteral("x<sub>0</sub>")), 1, 1);
    grid->addWidget(fieldFor("x0", 0), 1, 2);
    grid->setColumnStretch(0, 1);
    return cutter_;
}

void TGeometrie_F::refresh() {
    // Runs before the fields are filled, so any value it sets in the data set is already the one
    // displayed.
    geometryDialogShown(g());
    fields_->refresh();
    cutter_->setVisible(internalGearing(g()));
    // Comes after the cutter group is shown or hidden, so the window takes the size of what is
    // visible now.
    adjustSize();
}

void TGeometrie_F::focusField(std::string_view symbol) {
    // An empty symbol is the default of openModal and openInput; the focus then goes to the
    // pinion's number of teeth.
    fields_->focus(symbol.empty() ? "z1" : symbol);
}

// The cast gives null for a bound control that is not a text field, such as the double helical
// box, as well as for an unknown symbol.
QLineEdit* TGeometrie_F::edit(std::string_view symbol) const {
    return qobject_cast<QLineEdit*>(fields_->control(symbol));
}

// OK, Cancel and Esc all arrive here. Only an accepted close commits the field and runs the OK
// rule; any other result goes straight to the base, and openInput then restores its snapshot.
void TGeometrie_F::done(int result) {
    if (result == QDialog::Accepted) {
        // Returning without calling the base keeps the dialog open on the refused field. The
        // commit comes first so that geometryDialogOk works with the value typed last.
        if (!fields_->commit()) return;
        geometryDialogOk(g(), ui());
    }
    GearDialog::done(result);
}

} // namespace gearcap::ui
