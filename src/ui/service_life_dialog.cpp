// The service life dialog: a view of the data set over the field rules of loading/service_life_fields.
#include "ui/service_life_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "dialog_rules/service_life_dialog_rules.h"
#include "dialog_rules/service_life_display.h"
#include "dialog_rules/service_life_fields.h"
#include "files/input_watch.h"
#include "loading/damage.h"
#include "loading/spectrum_levels.h"
#include "ui/courses_window.h"
#include "ui/field_binding.h"
#include "ui/indexed_label.h"
#include "ui/main_window.h"
#include "ui/program_windows.h"
#include "ui/result_style.h"
#include "ui/stress_ratio_help.h"

namespace gearcap::ui {

namespace {

constexpr int kServiceLifeHelp = 47; // F1 only: the dialog has no Help button

// Searches the rule list from the front, and an unknown symbol gets the first rule. A symbol
// passed here must therefore match an entry exactly, or its control would edit the first field.
// The result refers into the list itself, so no copy of a rule is made.
const FieldRule& rule(std::string_view symbol) {
    for (const FieldRule& r : serviceLifeFields())
        if (r.symbol == symbol) return r;
    return serviceLifeFields()[0];
}

// The four cases as the panels list them.
struct CaseRow {
    // Index into lives_ and safetyFactors_. The position in kCaseRows only sets the grid row, so
    // rows can be reordered for display without mixing up the labels.
    LoadCase loadCase;
    const char* meaning;
    const char* safetyFactor;
    const char* life;
    // Symbol of the case's required safety factor; it becomes a key of controls_, which stores the
    // view and not the characters.
    std::string_view field;
};
// The build methods index this table from 0 to kLoadCases - 1, so it needs a row for each load
// case.
constexpr CaseRow kCaseRows[] = {
    {PinionBending, "Pinion bending", "S<sub>F1</sub>", "L<sub>F1</sub> =", "SF1req"},
    {PinionContact, "Pinion contact", "S<sub>H1</sub>", "L<sub>H1</sub> =", "SH1req"},
    {WheelBending, "Wheel bending", "S<sub>F2</sub>", "L<sub>F2</sub> =", "SF2req"},
    {WheelContact, "Wheel contact", "S<sub>H2</sub>", "L<sub>H2</sub> =", "SH2req"},
};

// The minimum width is measured on a sample result with its " *" mark, so a column keeps its width
// when a result crosses the limit and gains the mark.
QLabel* resultLabel() {
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0.000E+00 *")));
    return label;
}

// A group with a note in brackets under its title.
QGroupBox* groupWithNote(const QString& note, QGridLayout*& grid) {
    // The grid is handed back through the reference for the caller to fill; the column layout owns
    // it. The stretch below it keeps the rows at the top when the neighbouring group on the page
    // is taller.
    auto* group = new QGroupBox;
    auto* column = new QVBoxLayout(group);
    column->addWidget(new QLabel(note));
    grid = new QGridLayout;
    column->addLayout(grid);
    column->addStretch();
    return group;
}

// A hidden widget normally gives up its space in the layout. Retaining it stops the row of
// commands, and with it the fixed-size dialog, from jumping when the widget comes and goes.
void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

// The binding is created before the body runs because the build methods bind their controls to it
// as they create them. The final refresh comes after all four build calls, since showResults
// writes to labels and buttons from the panels and the commands without testing for null.
TZivotnost_F::TZivotnost_F(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows, QStringLiteral("Service life calculation"), kServiceLifeHelp, parent),
      binding_(new FieldBinding(windows.g, windows.ui, this)) {
    setObjectName(QStringLiteral("TZivotnost_F"));
    serviceLifeDialogCreated(windows.g);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildQuestion());
    layout->addWidget(buildPanels());
    layout->addWidget(buildInputs());
    layout->addWidget(buildCommands());
    // The dialog takes the size its contents ask for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // An entered field first goes through serviceLifeFieldEntered, which works on the data set,
    // and only then are the results shown. An accepted one needs only the new results.
    connect(binding_, &FieldBinding::fieldEntered, this, [this] {
        serviceLifeFieldEntered(g());
        showResults();
    });
    connect(binding_, &FieldBinding::fieldAccepted, this, [this](const QString& symbol) {
        showResults();
        // The main window is told about the hypothesis alone; the dialog's other symbols change
        // nothing in it from here.
        if (symbol == QLatin1String("serviceLifeHypothesis")) this->windows().mainWindow->showChoices();
    });
    refresh();
}

QLineEdit* TZivotnost_F::addEdit(std::string_view symbol, int gear) {
    auto* edit = new QLineEdit;
    // A string_view need not end in a null character, so its length is passed along. The object
    // name equals the field's symbol.
    edit->setObjectName(QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size())));
    edit->setMaximumWidth(80);
    edit->setAlignment(Qt::AlignRight);
    // Gear 1 or 2 colours the text as that gear; 0 leaves the default colour.
    if (gear) setTextColour(edit, gearColour(gear));
    binding_->bind(edit, rule(symbol));
    // The map keeps only the view, so the characters of the symbol must outlive the dialog. The
    // string literals and kCaseRows entries passed here do.
    controls_[symbol] = edit;
    return edit;
}

QGroupBox* TZivotnost_F::addChoice(const QString& title, std::string_view symbol, Choice first, Choice second,
                                   bool checkBoxes) {
    auto* group = new QGroupBox(title);
    auto* column = new QVBoxLayout(group);
    // A button group is exclusive by default, and that is what makes two check boxes behave as one
    // choice: checking Haibach unchecks Miner. The ids are the item numbers the binding works
    // with, such as 3 and 4 for the hypotheses.
    auto* buttons = new QButtonGroup(this);
    for (const Choice& choice : {first, second}) {
        QAbstractButton* button = checkBoxes ? static_cast<QAbstractButton*>(new QCheckBox(choice.text))
                                             : new QRadioButton(choice.text);
        column->addWidget(button);
        buttons->addButton(button, choice.id);
    }
    binding_->bind(buttons, rule(symbol));
    // The first button stands for the whole choice, so control("lifeInCycles") gives the Cycles
    // button.
    controls_[symbol] = buttons->buttons().value(0);
    return group;
}

QWidget* TZivotnost_F::buildQuestion() {
    return addChoice({}, "lifeForGivenSF",
                     {QStringLiteral("Calculation of service life for given safety factor"), 1},
                     {QStringLiteral("Calculation of safety factor for given service life "), 0});
}

QWidget* TZivotnost_F::buildPanels() {
    panels_ = new QStackedWidget;
    // The page order is fixed by showResults: index 0 answers the question for given safety
    // factors, index 1 the one for given lives. All four groups are built here at once, so the
    // labels of the hidden page exist too and can be filled.
    for (auto [required, calculated] : {std::pair{buildRequiredSafetyFactors(), buildCalculatedLives()},
                                        std::pair{buildRequiredLives(), buildCalculatedSafetyFactors()}}) {
        auto* page = new QWidget;
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(required);
        row->addWidget(calculated);
        panels_->addWidget(page);
    }
    return panels_;
}

QGroupBox* TZivotnost_F::buildRequiredSafetyFactors() {
    auto* group = new QGroupBox(QStringLiteral("Enter required safety factor"));
    auto* grid = new QGridLayout(group);
    for (int r = 0; r < kLoadCases; ++r) {
        const CaseRow& row = kCaseRows[r];
        grid->addWidget(new QLabel(QString::fromLatin1(row.meaning)), r, 0);
        grid->addWidget(indexedLabel(QString::fromLatin1(row.safetyFactor)), r, 1);
        // These are the only editable values of the two pages, each in the colour of the gear its
        // load case belongs to.
        grid->addWidget(addEdit(row.field, caseGear(row.loadCase)), r, 2);
    }
    grid->setColumnStretch(0, 1);
    return group;
}

QGroupBox* TZivotnost_F::buildCalculatedLives() {
    // The title stays empty here because it names the life unit, which showResults fills in.
    livesGroup_ = new QGroupBox;
    auto* grid = new QGridLayout(livesGroup_);
    for (int r = 0; r < kLoadCases; ++r) {
        const CaseRow& row = kCaseRows[r];
        grid->addWidget(new QLabel(QString::fromLatin1(row.meaning)), r, 0);
        grid->addWidget(indexedLabel(QString::fromLatin1(row.life)), r, 1);
        lives_[row.loadCase] = resultLabel();
        grid->addWidget(lives_[row.loadCase], r, 2);
    }
    grid->setColumnStretch(0, 1);
    return livesGroup_;
}

QGroupBox* TZivotnost_F::buildRequiredLives() {
    QGridLayout* grid = nullptr;
    requiredGroup_ = groupWithNote(QStringLiteral("(given by the spectrum)"), grid);
    // Gear numbers serve directly as grid rows 1 and 2, leaving row 0 empty, while the label array
    // starts at 0, so the wheel's label is requiredLives_[1].
    for (int gear : {1, 2}) {
        grid->addWidget(new QLabel(gear == 1 ? QStringLiteral("Pinion") : QStringLiteral("Wheel")), gear, 0);
        grid->addWidget(indexedLabel(QStringLiteral("N<sub>L%1</sub> =").arg(gear)), gear, 1);
        requiredLives_[gear - 1] = resultLabel();
        setTextColour(requiredLives_[gear - 1], gearColour(gear));
        grid->addWidget(requiredLives_[gear - 1], gear, 2);
    }
    grid->setColumnStretch(0, 1);
    return requiredGroup_;
}

QGroupBox* TZivotnost_F::buildCalculatedSafetyFactors() {
    QGridLayout* grid = nullptr;
    QGroupBox* group = groupWithNote(QStringLiteral("(for given spectrum)"), grid);
    group->setTitle(QStringLiteral("Calculated safety factor"));
    for (int r = 0; r < kLoadCases; ++r) {
        const CaseRow& row = kCaseRows[r];
        grid->addWidget(new QLabel(QString::fromLatin1(row.meaning)), r, 0);
        grid->addWidget(indexedLabel(QString::fromLatin1(row.safetyFactor) + QStringLiteral(" =")), r, 1);
        safetyFactors_[row.loadCase] = resultLabel();
        grid->addWidget(safetyFactors_[row.loadCase], r, 2);
    }
    grid->setColumnStretch(0, 1);
    return group;
}

QWidget* TZivotnost_F::buildInputs() {
    QGroupBox* hypothesis = addChoice(QStringLiteral(" Hypothesis "), "serviceLifeHypothesis",
                                      {QStringLiteral("Miner"), 3}, {QStringLiteral("Haibach"), 4}, true);
    QGroupBox* unit = addChoice(QStringLiteral(" Service life in "), "lifeInCycles",
                                {QStringLiteral("Cycles"), 1}, {QStringLiteral("Hours"), 0});

    auto* loading = new QGroupBox(QStringLiteral(" Loading "));
    auto* grid = new QGridLayout(loading);
    grid->addWidget(indexedLabel(QStringLiteral("n<sub>1eq</sub>")), 0, 0);
    grid->addWidget(addEdit("n1ekv", 1), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("[rev/min]")), 0, 2);
    grid->addWidget(indexedLabel(QStringLiteral("R<sub>1</sub>")), 1, 0);
    grid->addWidget(addEdit("R1", 1), 1, 1);
    grid->addWidget(indexedLabel(QStringLiteral("R<sub>2</sub>")), 2, 0);
    grid->addWidget(addEdit("R2", 2), 2, 1);
    auto* help = new QPushButton(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("stressRatioHelp"));
    // In a dialog a push button is auto-default, so Enter in a line edit could press it. Turning
    // that off keeps Enter for the field.
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this, [this] { this->windows().stressRatioHelp()->openModeless(); });
    // Row 1, column 2, two rows high: one button beside both stress ratios.
    grid->addWidget(help, 1, 2, 2, 1);
    grid->addWidget(indexedLabel(QStringLiteral("K<sub>A</sub>  = 1")), 0, 3);
    grid->setColumnStretch(3, 1);

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(hypothesis);
    layout->addWidget(unit);
    layout->addWidget(loading, 1);
    return row;
}

QWidget* TZivotnost_F::buildCommands() {
    arrow_ = new QLabel(QStringLiteral(">>>"));
    QFont large = arrow_->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 2);
    arrow_->setFont(large);
    setTextColour(arrow_, kExceededColour);
    keepPlaceWhenHidden(arrow_);

    enterSpectrum_ = new QPushButton(QStringLiteral("Enter spectrum"));
    draw_ = new QPushButton(QStringLiteral("Draw"));
    back_ = new QPushButton(QStringLiteral("Back"));
    cancel_ = makeCancelButton();
    // As with the help button, Enter in a field must not open the spectrum or leave the dialog.
    for (QPushButton* button : {enterSpectrum_, draw_, back_})
        button->setAutoDefault(false);
    connect(enterSpectrum_, &QPushButton::clicked, this, &TZivotnost_F::enterSpectrum);
    connect(draw_, &QPushButton::clicked, this, [this] { this->windows().courses()->openModeless(); });
    // Accepting ends in done, which can still refuse to close when the edited field is not valid.
    connect(back_, &QPushButton::clicked, this, &QDialog::accept);

    notice_ = new QLabel(QStringLiteral("*\nStrength\nlimit\nis exceeded !"));
    notice_->setAlignment(Qt::AlignCenter);
    setTextColour(notice_, kExceededColour);
    keepPlaceWhenHidden(notice_);

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(arrow_);
    layout->addWidget(enterSpectrum_);
    layout->addWidget(draw_);
    layout->addStretch();
    layout->addWidget(notice_);
    layout->addStretch();
    layout->addWidget(back_);
    layout->addWidget(cancel_);
    return row;
}

QWidget* TZivotnost_F::control(std::string_view symbol) const {
    const auto found = controls_.find(symbol);
    return found == controls_.end() ? nullptr : found->second;
}

void TZivotnost_F::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Only a show made by the program activates the dialog's data again.
    if (!event->spontaneous()) {
        activateServiceLifeDialog(g());
        refresh();
    }
    GearDialog::showEvent(event);
}

void TZivotnost_F::refresh() {
    binding_->refresh();
    showResults();
}

void TZivotnost_F::focusField(std::string_view symbol) {
    // An empty symbol stands for the spectrum, which has no field of its own here, so the focus
    // goes to the button that opens it.
    if (symbol.empty())
        enterSpectrum_->setFocus(Qt::OtherFocusReason);
    else
        binding_->focus(symbol);
}

void TZivotnost_F::showResults() {
    // This works on the data set and must come first, as the captions, marks and button states
    // below are read from it.
    countDestructiveLevels(g());
    const GearPair& pair = g();
    setWindowTitle(QString::fromStdString(serviceLifeCaption(pair)));
    panels_->setCurrentIndex(pair.lifeForGivenSF ? 0 : 1);
    const QString unit = pair.lifeInCycles ? QStringLiteral("cycles") : QStringLiteral("hours");
    livesGroup_->setTitle(QStringLiteral("Calculated service life in ") + unit);
    requiredGroup_->setTitle(QStringLiteral("Required service life in ") + unit);
    // Both pages are filled whichever is visible, so switching the question needs no further work.
    // An exceeded case gets the star and the colour that the notice beside the commands explains.
    for (const CaseRow& row : kCaseRows) {
        const bool exceeded = serviceLifeCaseExceeded(pair, row.loadCase);
        const QString mark = exceeded ? QStringLiteral(" *") : QString();
        const QColor colour = exceeded ? kExceededColour : QColor(Qt::black);
        lives_[row.loadCase]->setText(QString::fromStdString(serviceLifeText(pair, row.loadCase)).trimmed() +
                                      mark);
        safetyFactors_[row.loadCase]->setText(
            QString::fromStdString(serviceSafetyFactorText(pair, row.loadCase)).trimmed() + mark);
        setTextColour(lives_[row.loadCase], colour);
        setTextColour(safetyFactors_[row.loadCase], colour);
    }
    for (int gear : {1, 2})
        requiredLives_[gear - 1]->setText(QString::fromStdString(requiredLifeText(pair, gear)).trimmed());
    // Arrow and Draw are opposites: while there is nothing to draw, the arrow points at Enter
    // spectrum.
    draw_->setEnabled(serviceLifeDrawEnabled(pair));
    arrow_->setVisible(!serviceLifeDrawEnabled(pair));
    notice_->setVisible(serviceLifeLimitExceeded(pair));
}

void TZivotnost_F::enterSpectrum() {
    // A field still being edited must be accepted first; otherwise the spectrum would open on the
    // old value. If it is refused, nothing else happens.
    if (!binding_->commit()) return;
    const InputCommand command(windows());
    serviceLifeEnterSpectrum(g(), ui());
    refresh();
}

void TZivotnost_F::done(int result) {
    // Every result but Accepted goes straight to the base class without committing, so a
    // half-typed value cannot keep the user from cancelling.
    if (result != QDialog::Accepted) return GearDialog::done(result);
    if (!binding_->commit()) return;
    serviceLifeBack(g());
    // Without a service life the loading returns to what the dialog found; what else was typed
    // (the question, the safety factors, the stress ratios) stays and counts as a change.
    if (!g().serviceLifeOn && opening()) {
        // The watch is set up before the loading is put back and asked afterwards, so that it can
        // mark what still differs as changed.
        const InputWatch watch(opening()->data);
        backWithoutServiceLife(g(), opening()->data);
        watch.markChanges(g());
    }
    // Shown only when the dialog really closes with Back, after serviceLifeOn has its final value.
    windows().mainWindow->showServiceLifeMarker(g().serviceLifeOn);
    GearDialog::done(result);
}

} // namespace gearcap::ui
