// The loading data dialog: a view of the data set over the field rules of loading/loading_fields;
// the methods, choices and commands are the core's (loading/loading_dialog).
#include "ui/loading_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "base/number_text.h"
#include "base/shown_texts.h"
#include "dialog_rules/field_registry.h"
#include "dialog_rules/loading_dialog_rules.h"
#include "dialog_rules/loading_fields.h"
#include "ui/application_factor_table.h"
#include "ui/courses_window.h"
#include "ui/field_binding.h"
#include "ui/indexed_label.h"
#include "ui/main_window.h"
#include "ui/program_windows.h"
#include "ui/result_style.h"
#include "ui/stress_ratio_help.h"

namespace gearcap::ui {

namespace {

// The loading table is searched first, so its rule wins when the general registry also knows the
// symbol. The fallback result is dereferenced unchecked: a symbol found in neither table is a
// programming error, not a case handled here. The caller receives a reference, so both tables must
// outlive the bindings made from them.
const FieldRule& rule(std::string_view symbol) {
    for (const FieldRule& r : loadingFields())
        if (r.symbol == symbol) return r;
    return *findFieldRule(symbol);
}

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// The size policy is a value, so it is copied, changed and set back. With the flag on, hiding the
// widget leaves its space reserved and the neighbours do not move.
void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

void showAll(const std::vector<QWidget*>& widgets, bool visible) {
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

// The four cases of the result panel and of the direct equivalent loads, in the order of the Part
// of ISO 6336-6: pinion bending, pinion contact, wheel bending, wheel contact.
struct LoadCaseLine {
    // The gear number, 1 or 2, indexes the per-gear results directly and also selects the colour.
    int gear;
    bool bending;
    const char* torque;
    const char* force;
    const char* index; // "Fe1": T with this index, F with "t" before it
};
// The position in this array is a shared key: the rows of equivalentSymbols_, results_ and
// resultSymbols_, the argument of resultValue() and the case list in showResults() follow the same
// order. Reordering one of them alone would put values beside the wrong symbols.
constexpr std::array<LoadCaseLine, 4> kCases{{
    {1, true, "TFe1", "FtFe1", "Fe1"},
    {1, false, "THe1", "FtHe1", "He1"},
    {2, true, "TFe2", "FtFe2", "Fe2"},
    {2, false, "THe2", "FtHe2", "He2"},
}};

// For the index "He2" this gives F with the subscript tHe2 as a force and T with the subscript He2
// as a torque.
QString loadSymbol(const LoadCaseLine& line, bool asForce) {
    return asForce ? QStringLiteral("F<sub>t%1</sub>").arg(QLatin1String(line.index))
                   : QStringLiteral("T<sub>%1</sub>").arg(QLatin1String(line.index));
}

} // namespace

// The binding is created in the initializer list because the build functions called below register
// their fields and button groups with it. The widgets are filled at the end, once they all exist,
// since showState() reaches into the groups built here without checking for null.
TZatizeni_F::TZatizeni_F(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows, QStringLiteral("Loading data"), 42, parent),
      fields_(new FieldBinding(g(), ui(), this)) {
    setObjectName(QStringLiteral("TZatizeni_F"));
    // CustomizeWindowHint drops the default title bar hints and WindowTitleHint brings back the
    // title alone, so the bar has no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildMethods());
    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(buildInputs());
    left->addStretch();
    middle->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(buildEquivalentLoads());
    right->addWidget(buildResults());
    notice_ = new QLabel(QStringLiteral("<b>*</b>&nbsp;&nbsp;Strength limit<br>is<br>exceeded !"));
    notice_->setObjectName(QStringLiteral("strengthLimitNotice"));
    notice_->setAlignment(Qt::AlignCenter);
    setTextColour(notice_, kExceededColour);
    QFont bold = notice_->font();
    bold.setBold(true);
    notice_->setFont(bold);
    // The notice comes and goes with the results; its reserved place keeps the dialog from
    // changing size.
    keepPlaceWhenHidden(notice_);
    right->addWidget(notice_);
    right->addStretch();
    middle->addLayout(right);
    layout->addLayout(middle);
    layout->addWidget(buildButtons());

    // An accepted entry can change which controls apply, so the state is worked out again after
    // it. The main window is told as well, because its radio buttons show choices from the same
    // data.
    connect(fields_, &FieldBinding::fieldAccepted, this, [this] {
        showState();
        // The explicit this-> is needed: within the constructor the plain name means the
        // parameter, which the lambda does not capture.
        this->windows().mainWindow->showChoices();
    });
    fields_->refresh();
    showState();
}

// Creates a line edit and binds it to the rule of its symbol. The symbol also becomes the object
// name. Gear 0 stands for a value that belongs to neither gear and leaves the text colour alone.
QLineEdit* TZatizeni_F::fieldFor(std::string_view symbol, int gear) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size())));
    edit->setFixedWidth(110);
    if (gear) setTextColour(edit, gearColour(gear));
    fields_->bind(edit, rule(symbol));
    return edit;
}

// Builds the two choices at the top: the method of load input, and the boxes for the spectrum
// methods. The boxes get no text here, because their labels depend on the data and are set by
// showState().
QWidget* TZatizeni_F::buildMethods() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);

    auto* methods = new QGroupBox(tr("Calculation method"));
    auto* column = new QVBoxLayout(methods);
    auto* methodGroup = new QButtonGroup(methods);
    // The button ids run from 1 to 3 in the order of the texts and are the item numbers the field
    // rule receives, so the order of the texts is part of the meaning. The object name uses the id
    // before it is incremented.
    int id = 1;
    for (const char* text :
         {"One level loading (static)", "Multilevel loading (spectrum)", "Direct input of equivalent load"}) {
        auto* button = new QRadioButton(QString::fromLatin1(text));
        button->setObjectName(QStringLiteral("loadInputMethod_%1").arg(id));
        methodGroup->addButton(button, id++);
        column->addWidget(button);
    }
    fields_->bind(methodGroup, rule("loadInputMethod"));
    row->addWidget(methods);

    methodBoxes_ = new QGroupBox;
    auto* boxes = new QVBoxLayout(methodBoxes_);
    // The text is passed on by its bare pointer, so it has to end with a zero character.
    calculatingCaption_ = new QLabel(QString::fromUtf8(shownText(ShownText::CalculatedBy).data()));
    keepPlaceWhenHidden(calculatingCaption_);
    boxes->addWidget(calculatingCaption_);
    // Four check boxes that act as one choice.
    auto* boxGroup = new QButtonGroup(methodBoxes_);
    // The switch code serves as the button id, and showState() looks the boxes up by the same
    // code. A QButtonGroup is exclusive by default, which is what makes check boxes behave like
    // radio buttons.
    for (SpectrumMethod method : switchValues(SpectrumMethod{})) {
        const int box = switchCode(method); // the item the field rule takes
        auto* check = new QCheckBox;
        check->setObjectName(QStringLiteral("spectrumMethod_%1").arg(box));
        boxGroup->addButton(check, box);
        boxes->addWidget(check);
    }
    fields_->bind(boxGroup, rule("spectrumMethod"));
    keepPlaceWhenHidden(methodBoxes_);
    row->addWidget(methodBoxes_, 1);
    return box;
}

// The inputs grid: a symbol, its field or fields and a unit or a help button on each row.
struct TZatizeni_F::InputGrid {
    QGridLayout* layout;
    int row = 0;

    // Puts three widgets on the current row and moves to the next one with the last of them. A
    // lone field of fixed width is added with AlignLeft so that it stands at the left of its cell;
    // a cell that ends in its own stretch needs no alignment.
    void add(QWidget* symbol, QWidget* fields, QWidget* after, Qt::Alignment fieldsAlignment = {}) {
        layout->addWidget(symbol, row, 0);
        layout->addWidget(fields, row, 1, fieldsAlignment);
        layout->addWidget(after, row++, 2);
    }
    // Takes a full row across the three columns, for a widget that has no symbol or unit.
    void addWide(QWidget* widget) { layout->addWidget(widget, row++, 0, 1, 3); }
};

// The order of these calls is the order of the rows on the screen, since the grid hands out row
// numbers as it goes.
QWidget* TZatizeni_F::buildInputs() {
    inputs_ = new QGroupBox;
    InputGrid grid{new QGridLayout(inputs_)};
    addNominalLoad(grid);
    addSpeedAndLives(grid);
    addStressRatios(grid);
    addApplicationFactor(grid);
    lifeUnitChoice_ = pairOfRadios("lifeInCycles", tr("Cycles"), tr("Hours"), nullptr, nullptr);
    grid.addWide(lifeUnitChoice_);
    // The two buttons start without text: their wording is singular for one level and plural for a
    // spectrum, so showState() writes it.
    grid.addWide(pairOfRadios("loadAsForce", {}, {}, &forceButton_, &torqueButton_));
    return inputs_;
}

// Two alternative fields for one quantity share a cell, such as the torque and the force or the
// life in cycles and in hours. Both stay bound; showState() hides the one whose unit is not
// chosen.
QWidget* TZatizeni_F::pairOfFields(std::string_view first, std::string_view second, int gear) {
    auto* cell = new QWidget;
    auto* both = new QHBoxLayout(cell);
    both->setContentsMargins(0, 0, 0, 0);
    both->addWidget(fieldFor(first, gear));
    both->addWidget(fieldFor(second, gear));
    both->addStretch();
    return cell;
}

// The help tables are created after this dialog: found when the button is pressed. A key typed into
// a table hands the focus from its button to `field`.
template <class Table>
QPushButton* TZatizeni_F::helpButton(Table* (ProgramWindows::*table)(), const char* field) {
    auto* help = new QPushButton(tr("Help"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter typed in a field
    // could then press this one.
    help->setAutoDefault(false);
    help->setProperty(kHelpFieldProperty, QString::fromLatin1(field));
    connect(help, &QPushButton::clicked, this, [this, table] { (this->windows().*table)()->openModeless(); });
    return help;
}

// Builds a yes/no choice whose button ids are 1 and 0, the two values of the flag itself. For
// "loadAsForce" the object names are loadAsForce_1 and loadAsForce_0. The out-pointers may be null
// when the caller has no later use for the buttons.
QWidget* TZatizeni_F::pairOfRadios(std::string_view symbol, const QString& one, const QString& zero,
                                   QAbstractButton** oneButton, QAbstractButton** zeroButton) {
    auto* cell = new QWidget;
    auto* both = new QHBoxLayout(cell);
    both->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(cell);
    auto* first = new QRadioButton(one);
    auto* second = new QRadioButton(zero);
    const QString name = QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size()));
    first->setObjectName(name + "_1");
    second->setObjectName(name + "_0");
    group->addButton(first, 1);
    group->addButton(second, 0);
    both->addWidget(first);
    both->addWidget(second);
    both->addStretch();
    fields_->bind(group, rule(symbol));
    if (oneButton) *oneButton = first;
    if (zeroButton) *zeroButton = second;
    return cell;
}

// The nominal torque or force, and the power beside the torque: it sets the torque at the pinion
// speed and shows the torque's power.
void TZatizeni_F::addNominalLoad(InputGrid& grid) {
    nominalSymbol_ = indexedLabel({});
    nominalUnit_ = new QLabel;
    QWidget* nominal = pairOfFields("Tjm", "Ftjm", 0);
    grid.add(nominalSymbol_, nominal, nominalUnit_);
    QLabel* powerSymbol = indexedLabel(QStringLiteral("P<sub>1</sub>"));
    QLabel* powerUnit = new QLabel(QStringLiteral("[kW]"));
    QWidget* power = fieldFor("P1", 0);
    grid.add(powerSymbol, power, powerUnit, Qt::AlignLeft);
    // The list holds whole cells, not single fields. Hiding a cell hides both fields in it, while
    // the choice between torque and force is kept by the fields themselves and takes effect when
    // the cell returns.
    oneLevelRow_ = {nominalSymbol_, nominal, nominalUnit_, powerSymbol, power, powerUnit};
}

// The pinion speed and the lives of both gears in cycles or hours.
void TZatizeni_F::addSpeedAndLives(InputGrid& grid) {
    // The speed row is left out of the row lists, so it stays visible with each method;
    // showState() merely disables it for some spectra.
    grid.add(indexedLabel(QStringLiteral("n<sub>1</sub>")), fieldFor("n1", 0),
             new QLabel(QStringLiteral("[rev/min]")), Qt::AlignLeft);
    for (int gear : {1, 2}) {
        QLabel* symbol = indexedLabel(QStringLiteral("N<sub>L%1</sub>").arg(gear), gearColour(gear));
        QWidget* fields = pairOfFields(gear == 1 ? "NL1" : "NL2", gear == 1 ? "NL1h" : "NL2h", gear);
        lifeUnits_[gear - 1] = new QLabel;
        grid.add(symbol, fields, lifeUnits_[gear - 1]);
        // The three widgets of a gear are added together, so after the loop the list holds six:
        // the rows of both gears that vanish when a spectrum supplies the lives.
        lifeRows_.insert(lifeRows_.end(), {symbol, fields, lifeUnits_[gear - 1]});
    }
}

// These rows belong to no row list and are therefore shown whichever load input is chosen.
void TZatizeni_F::addStressRatios(InputGrid& grid) {
    for (int gear : {1, 2}) {
        QLabel* symbol = indexedLabel(QStringLiteral("R<sub>%1</sub>").arg(gear), gearColour(gear));
        QLineEdit* field = fieldFor(gear == 1 ? "R1" : "R2", gear);
        grid.add(symbol, field, helpButton(&ProgramWindows::stressRatioHelp, gear == 1 ? "R1" : "R2"),
                 Qt::AlignLeft);
    }
}

// KA: typed for one level, shown as the spectrum computes it.
void TZatizeni_F::addApplicationFactor(InputGrid& grid) {
    factorCaption_ = indexedLabel(QStringLiteral("K<sub>A</sub>"));
    factorValue_ = new QLabel;
    factorValue_->setObjectName(QStringLiteral("KAValue"));
    auto* factorCell = new QWidget;
    auto* factor = new QHBoxLayout(factorCell);
    factor->setContentsMargins(0, 0, 0, 0);
    factor->addWidget(fieldFor("KA", 0));
    factor->addWidget(factorValue_);
    factor->addStretch();
    QPushButton* factorHelp = helpButton(&ProgramWindows::applicationFactorTable, "KA");
    grid.add(factorCaption_, factorCell, factorHelp);
    // The order matters: showState() addresses the help button as element 2 to hide it separately.
    factorRow_ = {factorCaption_, factorCell, factorHelp};
}

QWidget* TZatizeni_F::buildEquivalentLoads() {
    equivalentLoads_ = new QGroupBox(tr("Equivalent loads"));
    auto* grid = new QGridLayout(equivalentLoads_);
    for (int row = 0; row < static_cast<int>(kCases.size()); ++row) {
        const LoadCaseLine& line = kCases[row];
        equivalentSymbols_[row] = indexedLabel({}, gearColour(line.gear));
        grid->addWidget(equivalentSymbols_[row], row, 0);
        grid->addWidget(fieldFor(line.torque, line.gear), row, 1);
        // The force field goes into the same grid cell as the torque field. showState() makes
        // exactly one of them visible, so they never overlap on the screen.
        grid->addWidget(fieldFor(line.force, line.gear), row, 1);
    }
    equivalentUnit_ = new QLabel;
    // One unit label, beside the first row, serves the four rows, because the choice of force or
    // torque applies to them together.
    grid->addWidget(equivalentUnit_, 0, 2);
    return equivalentLoads_;
}

// Row 0 is kept for the stress unit, so case `row` lies in grid row `row` + 1. The pair in column
// 0 takes grid columns 0 and 1, the pair in column 1 takes 3 and 4, and grid column 2 between them
// is the gap. The unit in column 4 thus stands over the stress values.
QWidget* TZatizeni_F::buildResults() {
    resultPanel_ = new QGroupBox;
    resultPanel_->setObjectName(QStringLiteral("resultPanel"));
    auto* grid = new QGridLayout(resultPanel_);
    stressUnit_ = new QLabel(QStringLiteral("[MPa]"));
    keepPlaceWhenHidden(stressUnit_);
    grid->addWidget(stressUnit_, 0, 4, Qt::AlignRight);
    for (int row = 0; row < static_cast<int>(kCases.size()); ++row) {
        const QColor colour = gearColour(kCases[row].gear);
        for (int column : {0, 1}) {
            resultSymbols_[row][column] = indexedLabel({}, colour);
            results_[row][column] = new QLabel;
            results_[row][column]->setObjectName(QStringLiteral("result_%1_%2").arg(row).arg(column));
            results_[row][column]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            results_[row][column]->setMinimumWidth(80);
            grid->addWidget(resultSymbols_[row][column], row + 1, 3 * column);
            grid->addWidget(results_[row][column], row + 1, 3 * column + 1);
        }
    }
    grid->setColumnMinimumWidth(2, 16);
    return resultPanel_;
}

QWidget* TZatizeni_F::buildButtons() {
    auto* box = new QWidget;
    auto* buttons = new QHBoxLayout(box);
    buttons->setContentsMargins(0, 0, 0, 0);
    draw_ = new QPushButton(tr("Draw"));
    enterSpectrum_ = new QPushButton(tr("Enter spectrum"));
    auto* help = new QPushButton(tr("&Help"));
    ok_ = new QPushButton(tr("&Ok"));
    QPushButton* cancel = makeCancelButton();
    setHelpButton(help);
    for (QPushButton* button : {draw_, enterSpectrum_, help, ok_})
        button->setAutoDefault(false);
    connect(draw_, &QPushButton::clicked, this, &TZatizeni_F::draw);
    connect(enterSpectrum_, &QPushButton::clicked, this, &TZatizeni_F::enterSpectrumPressed);
    // accept() ends in the virtual done(), where the entries are checked before the dialog may
    // close.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(draw_);
    buttons->addWidget(enterSpectrum_);
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    return box;
}

// Derives what is visible, enabled and labelled from the data set alone, so it can be run after a
// change of whatever kind. It does not refill the input fields; showValues() does that first when
// they may be out of date. The controls are looked up by symbol and used unchecked, so a symbol
// named here must have been bound by one of the build functions.
void TZatizeni_F::showState() {
    const GearPair& g = this->g();
    const LoadInput method = g.loadInputMethod;
    const bool asForce = g.loadAsForce;
    const bool cycles = g.lifeInCycles;
    setHelpContext(loadingHelpContext(g));

    methodBoxes_->setVisible(method != LoadInput::EquivalentLoad);
    calculatingCaption_->setVisible(method == LoadInput::Spectrum);
    for (SpectrumMethod box : switchValues(SpectrumMethod{})) {
        // Both the label and the enabled state depend on the data, so the boxes are rewritten on
        // each pass.
        QAbstractButton* check = choice("spectrumMethod", switchCode(box));
        check->setText(qText(spectrumMethodLabel(g, box)));
        check->setEnabled(spectrumMethodBoxEnabled(g, box));
    }

    showAll(oneLevelRow_, method == LoadInput::OneLevel);
    nominalSymbol_->setText(asForce ? QStringLiteral("F<sub>tjm</sub>") : QStringLiteral("T<sub>jm</sub>"));
    nominalUnit_->setText(asForce ? QStringLiteral("[N]") : QStringLiteral("[N·m]"));
    // These calls choose within the nominal load cell. When the cell itself is hidden they have no
    // visible effect, but they leave the right field ready for its return.
    edit("Ftjm")->setVisible(asForce);
    edit("Tjm")->setVisible(!asForce);
    edit("n1")->setEnabled(!damageSpectrum(g));

    showAll(lifeRows_, method != LoadInput::Spectrum);
    lifeUnitChoice_->setVisible(method != LoadInput::Spectrum);
    for (int gear : {1, 2}) {
        lifeUnits_[gear - 1]->setText(cycles ? QStringLiteral("[cycles]") : QStringLiteral("[hours]"));
        edit(gear == 1 ? "NL1" : "NL2")->setVisible(cycles);
        edit(gear == 1 ? "NL1h" : "NL2h")->setVisible(!cycles);
    }

    // KA: typed for one level, shown as the spectrum computes it, 1 for the direct loads.
    showAll(factorRow_, method != LoadInput::EquivalentLoad);
    // These lines have to follow the showAll() above: it shows the help button, element 2 of the
    // row, for a spectrum too, where there is nothing to type and the button must go again.
    edit("KA")->setVisible(method == LoadInput::OneLevel);
    factorRow_[2]->setVisible(method == LoadInput::OneLevel);
    factorValue_->setVisible(method == LoadInput::Spectrum);
    factorValue_->setText(qText(fixed(g.KA, 1, 3)));
    factorCaption_->setText(method == LoadInput::Spectrum ? QStringLiteral("K<sub>A</sub> =")
                                                          : QStringLiteral("K<sub>A</sub>"));

    const bool spectrum = method == LoadInput::Spectrum;
    forceButton_->setText(spectrum ? QStringLiteral("Tangential forces Ft")
                                   : QStringLiteral("Tangential force Ft"));
    torqueButton_->setText(spectrum ? QStringLiteral("Torques T") : QStringLiteral("Torque T"));

    equivalentLoads_->setVisible(method == LoadInput::EquivalentLoad);
    for (int row = 0; row < static_cast<int>(kCases.size()); ++row) {
        equivalentSymbols_[row]->setText(loadSymbol(kCases[row], asForce));
        edit(kCases[row].torque)->setVisible(!asForce);
        edit(kCases[row].force)->setVisible(asForce);
    }
    equivalentUnit_->setText(asForce ? QStringLiteral("[N]") : QStringLiteral("[N·m]"));

    resultPanel_->setVisible(spectrum);
    // The panel is filled even while it is hidden, so it holds current values at the moment it
    // appears.
    showResults();
    notice_->setVisible(strengthLimitNoticeShown(g));

    enterSpectrum_->setEnabled(spectrum);
    draw_->setEnabled(drawLoadingEnabled(g));
}

// Fills the four result rows. The first column is the equivalent load as force or torque; the
// second is a stress when preciseMethod() holds and otherwise the factor KA of that case.
void TZatizeni_F::showResults() {
    const GearPair& g = this->g();
    const bool asForce = g.loadAsForce;
    const bool stresses = preciseMethod(g);
    resultPanel_->setTitle(asForce ? QStringLiteral("Equivalent loads  [N]")
                                   : QStringLiteral("Equivalent loads  [N·m]"));
    // This list runs parallel to kCases, because destructionCount is indexed by the case and not
    // by the row.
    const LoadCase cases[] = {PinionBending, PinionContact, WheelBending, WheelContact};
    stressUnit_->setVisible(stresses);
    for (int row = 0; row < static_cast<int>(kCases.size()); ++row) {
        const LoadCaseLine& line = kCases[row];
        const int gear = line.gear;
        // The row's flag picks the bending or contact array, then the gear picks the element. Row
        // 2 shown as a force is wheel bending, so it reads g.FtFe[2].
        const double load =
            asForce ? (line.bending ? g.FtFe : g.FtHe)[gear] : (line.bending ? g.TFe : g.THe)[gear];
        resultSymbols_[row][0]->setText(loadSymbol(line, asForce) + QStringLiteral(" ="));
        // An exact zero is written as a bare 0 instead of a number with a decimal part.
        results_[row][0]->setText(load == 0 ? QStringLiteral("0") : qText(fixed(load, 1, 1)));
        const QString kind = line.bending ? QStringLiteral("F") : QStringLiteral("H");
        QString value;
        // The colour starts from the gear's own on each pass, so a value marked as exceeded
        // earlier loses the warning colour once its count is back to zero.
        QColor colour = gearColour(gear);
        if (stresses) {
            const double sigma = (line.bending ? g.SigmaFekv : g.SigmaHekv)[gear];
            // For wheel contact, kind H and gear 2, the subscript becomes H2eq. The star added
            // below refers to the star in the notice under the panel.
            resultSymbols_[row][1]->setText(QStringLiteral("σ<sub>%1%2eq</sub> =").arg(kind).arg(gear));
            value = sigma == 0 ? QStringLiteral("0") : qText(fixed(sigma, 1, 1));
            if (g.destructionCount[cases[row]] != 0) {
                value += QStringLiteral(" *");
                colour = kExceededColour;
            }
        } else {
            const double Ka = (line.bending ? g.KaFekv : g.KaHekv)[gear];
            resultSymbols_[row][1]->setText(QStringLiteral("K<sub>A%1%2</sub> =").arg(kind).arg(gear));
            value = qText(fixed(Ka, 1, 3));
        }
        results_[row][1]->setText(value);
        setTextColour(results_[row][1], colour);
    }
}

void TZatizeni_F::refresh() {
    // This call may change the data that the controls show, so it comes before they are filled.
    loadingDialogShown(g());
    showValues();
}

// The fields are filled before the state is shown, so that labels and visibility are settled over
// current contents.
void TZatizeni_F::showValues() {
    fields_->refresh();
    showState();
}

// Accepts three kinds of target: the name of the spectrum button, which is not a bound field, a
// field symbol, or an empty symbol for the natural first field.
void TZatizeni_F::focusField(std::string_view symbol) {
    if (symbol == "enterSpectrum") {
        enterSpectrum_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!symbol.empty()) {
        fields_->focus(symbol);
        return;
    }
    fields_->focus(g().loadAsForce ? "Ftjm" : "Tjm");
    // The nominal load is hidden unless the loading has one level, so the focus moves on to the
    // speed. The later call wins.
    if (!oneLevelLoading(g())) fields_->focus("n1");
}

QWidget* TZatizeni_F::control(std::string_view symbol) const {
    return fields_->control(symbol);
}

QLineEdit* TZatizeni_F::edit(std::string_view symbol) const {
    // The cast gives null both for an unknown symbol and for a control that is not a line edit.
    return qobject_cast<QLineEdit*>(control(symbol));
}

QAbstractButton* TZatizeni_F::choice(std::string_view symbol, int item) const {
    return fields_->button(symbol, item);
}

void TZatizeni_F::draw() {
    // The field still being edited is taken over first. If its value is refused, the command stops
    // and nothing is drawn from half-entered data.
    if (!fields_->commit()) return;
    const Accept drawn = drawLoading(g(), ui());
    // The values are shown before the outcome is examined, so whatever the command changed is
    // visible even when it refuses and the focus goes to the field it names.
    showValues();
    if (!drawn.accepted) {
        focusField(drawn.focus);
        return;
    }
    windows().courses()->openModal();
}

void TZatizeni_F::enterSpectrumPressed() {
    if (!fields_->commit()) return;
    // Built after the commit, and alive until the function returns, so its scope covers the entry
    // of the spectrum and the redisplay.
    const InputCommand command(windows());
    enterSpectrum(g(), ui());
    showValues();
}

// Acceptance has two gates: the open field must commit and acceptLoading() must agree. Returning
// before the base call is what keeps the dialog open. Other results, such as a cancel, skip both
// gates and close at once.
void TZatizeni_F::done(int result) {
    if (result == QDialog::Accepted) {
        if (!fields_->commit()) return;
        const Accept accepted = acceptLoading(g(), ui());
        showValues();
        if (!accepted.accepted) {
            focusField(accepted.focus);
            return;
        }
    }
    GearDialog::done(result);
}

} // namespace gearcap::ui
