// The accuracy dialog: grades, allowable deviations with their "measured" marks, measured values.
#include "ui/accuracy_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/shown_texts.h"
#include "dialog_rules/accuracy_fields.h"
#include "dialog_rules/field_helpers.h"
#include "factors/accuracy.h"
#include "ui/field_binding.h"
#include "ui/rule_widgets.h"

namespace gearcap::ui {

namespace {

// Builds and runs a dialog where two gears get accuracy grades, show allowable deviations and take
// measured ones. One table of deviation lines drives both the building of the rows and their later
// rewriting, through member pointers applied to the gear pair. An edit accepted by the field
// binding signals showDeviations, which rewrites the labels only. A full update goes through
// showState, which reloads the fields, then sets the helix slope rows and the labels.
constexpr int kAccuracyHelp = 61;
constexpr int kMeaningWidth = 180;
constexpr int kSymbolWidth = 70;
constexpr int kValueWidth = 70;

// One deviation: its working value and by-grade flag per gear, and its measured fields.
struct DeviationLine {
    const char* meaning;
    const char* symbol; // rich text
    const char* actualSymbol;
    // Applied to the pair as (pair.*line.working)[gear], so one loop serves each deviation without
    // a switch.
    PerGear<double> AccuracyInputs::*working;
    PerGear<bool> AccuracyInputs::*byGrade;
    // Indexed directly by gear number 1 or 2; slot 0 is a filler that is not read.
    std::string_view actual[3];
};

// The order has to match the Row enum, because the row index selects both the line here and the
// cell in cells_. The loops run to a fixed 3, so a further line also needs new loop bounds and a
// larger cells_.
const DeviationLine kDeviationLines[] = {
    {"Single pitch deviation",
     "±f<sub>pT</sub>",
     "±f<sub>pT act</sub>",
     &AccuracyInputs::fpT,
     &AccuracyInputs::fpTByGrade,
     {"", "fpT1act", "fpT2act"}},
    {"Profile form deviation",
     "f<sub>fαT</sub>",
     "f<sub>fαT act</sub>",
     &AccuracyInputs::ffalfaT,
     &AccuracyInputs::ffalfaTByGrade,
     {"", "ffalfaT1act", "ffalfaT2act"}},
    {"Helix slope deviation",
     "±f<sub>HβT</sub>",
     "±f<sub>HβT act</sub>",
     &AccuracyInputs::fHbetaT,
     &AccuracyInputs::fHbetaTByGrade,
     {"", "fHbetaT1act", "fHbetaT2act"}},
};

// A grid whose meaning and symbol columns line up with those of the other groups.
QGridLayout* columnGrid(QWidget* group) {
    auto* grid = new QGridLayout(group);
    grid->setColumnMinimumWidth(0, kMeaningWidth);
    grid->setColumnMinimumWidth(1, kSymbolWidth);
    grid->setColumnMinimumWidth(2, kValueWidth);
    grid->setColumnMinimumWidth(3, kValueWidth);
    // Column 4 holds no widget and takes the spare width, so the columns before it do not spread
    // apart in a wider group box.
    grid->setColumnStretch(4, 1);
    return grid;
}

void addHeadings(QGridLayout* grid, const QString& unitNote) {
    // Gear 1 stands in column 2 and gear 2 in column 3, the same gear + 1 rule the rows follow.
    // Headings take row 0, so content starts in row 1.
    grid->addWidget(gearHeading(1), 0, 2, Qt::AlignHCenter);
    grid->addWidget(gearHeading(2), 0, 3, Qt::AlignHCenter);
    if (!unitNote.isEmpty()) grid->addWidget(new QLabel(unitNote), 0, 0);
}

} // namespace

TPresnost_F::TPresnost_F(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows, QString::fromUtf8(shownText(ShownText::AccuracyCaption).data()), kAccuracyHelp,
                 parent),
      fields_(new FieldBinding(g(), ui(), this)) {
    setObjectName(QStringLiteral("TPresnost_F"));
    updateDeviations(g());
    auto* layout = new QVBoxLayout(this);
    // The dialog follows its size hint, so it shrinks and grows by itself when the helix slope
    // rows are hidden or shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* title = new QLabel(tr("Allowable deviations by ISO 1328-1 (2013)"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addWidget(buildGrades());
    layout->addWidget(buildDeviations(false));
    layout->addWidget(buildDeviations(true));
    layout->addWidget(
        new QLabel(tr("For out of range allowable deviations\nenter them as actual (measured) ones")));
    layout->addWidget(buildButtons());
    connect(fields_, &FieldBinding::fieldAccepted, this, &TPresnost_F::showDeviations);
    // Has to come after buildDeviations(false), which creates the labels in cells_; until then
    // their pointers are null and showDeviations would dereference them.
    showState();
}

QWidget* TPresnost_F::buildGrades() {
    auto* group = new QGroupBox(tr("Accuracy grades"));
    auto* grid = columnGrid(group);
    addHeadings(grid, {});
    grid->addWidget(new QLabel(tr("Accuracy grade")), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("IT")), 1, 1);
    for (int gear : {1, 2})
        grid->addWidget(boundEdit(*fields_, accuracyFields(), gear == 1 ? "IT1" : "IT2", gear, kValueWidth),
                        1, gear + 1);
    return group;
}

// Makes one of two groups from the same table: labels stored in cells_, or edit fields bound by
// symbol. Call it once for each kind, since a repeat would overwrite cells_ and add to
// helixSlopeRow_ again.
QWidget* TPresnost_F::buildDeviations(bool actual) {
    auto* group = new QGroupBox(actual ? tr("Actual deviations - act") : tr("Allowable deviations "));
    auto* grid = columnGrid(group);
    addHeadings(grid, tr("Values in µm"));
    for (int row = 0; row < 3; ++row) {
        const DeviationLine& line = kDeviationLines[row];
        std::vector<QWidget*> shownRow{
            new QLabel(tr(line.meaning)),
            richLabel(QString::fromUtf8(actual ? line.actualSymbol : line.symbol))};
        grid->addWidget(shownRow[0], row + 1, 0);
        grid->addWidget(shownRow[1], row + 1, 1);
        for (int gear : {1, 2}) {
            if (actual) {
                shownRow.push_back(
                    boundEdit(*fields_, accuracyFields(), line.actual[gear], gear, kValueWidth));
                grid->addWidget(shownRow.back(), row + 1, gear + 1);
                continue;
            }
            // The value and the mark share the cell: a measured value shows the mark alone.
            AllowableCell& shown = cells_[row][gear];
            shown.value = richLabel({}, gear);
            shown.value->setObjectName(QStringLiteral("allowable%1_%2").arg(row).arg(gear));
            shown.mark = new QLabel(tr("measured"));
            grid->addWidget(shown.value, row + 1, gear + 1, Qt::AlignRight);
            grid->addWidget(shown.mark, row + 1, gear + 1, Qt::AlignLeft);
            shownRow.push_back(shown.value);
        }
        // Each of the two calls appends two texts and two gear widgets, so the list ends with 8
        // widgets that are hidden together.
        if (row == HelixSlope) helixSlopeRow_.insert(helixSlopeRow_.end(), shownRow.begin(), shownRow.end());
    }
    return group;
}

QWidget* TPresnost_F::buildButtons() {
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    auto* ok = new QPushButton(tr("&Ok"));
    QPushButton* cancel = makeCancelButton();
    reset_ = new QPushButton(tr("&Reset"));
    auto* help = new QPushButton(tr("&Help"));
    ok->setObjectName(QStringLiteral("ok"));
    reset_->setObjectName(QStringLiteral("reset"));
    for (QPushButton* button : {ok, cancel, reset_, help}) {
        // Keeps Enter in an edit field from pressing one of these buttons, as QDialog would do
        // with auto-default buttons.
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    // Index 0 puts the stretch before the buttons already added, which pushes them to the right.
    row->insertStretch(0);
    fields_->addFocusTarget(kOkButton, ok);
    // accept() ends in done(QDialog::Accepted), so done below can still keep the dialog open.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(reset_, &QPushButton::clicked, this, &TPresnost_F::reset);
    setHelpButton(help);
    return buttons;
}

void TPresnost_F::refresh() {
    loadFactorDialogShown(g());
    showState();
}

void TPresnost_F::showState() {
    fields_->refresh();
    // Also rewrites the deviation labels, because showHelixSlopeRows ends with showDeviations.
    showHelixSlopeRows(helixSlopeRowsShown(g()));
}

void TPresnost_F::showDeviations() {
    const GearPair& pair = g();
    for (int row = 0; row < 3; ++row) {
        const DeviationLine& line = kDeviationLines[row];
        for (int gear : {1, 2}) {
            const bool byGrade = (pair.*line.byGrade)[gear];
            cells_[row][gear].value->setText(
                QString::fromStdString(allowableDeviationText((pair.*line.working)[gear], byGrade))
                    .trimmed());
            // The mark needs its own test because hiding the row does not cover it. With byGrade
            // false, the pitch row shows its mark in any case, but the helix slope row only while
            // helixSlopeRowsShown_ is true.
            cells_[row][gear].mark->setVisible(!byGrade && (row != HelixSlope || helixSlopeRowsShown_));
        }
    }
}

void TPresnost_F::showHelixSlopeRows(bool shown) {
    // Set before showDeviations runs, which reads the flag to decide on the helix slope marks.
    helixSlopeRowsShown_ = shown;
    for (QWidget* widget : helixSlopeRow_)
        widget->setVisible(shown);
    showDeviations();
}

void TPresnost_F::focusField(std::string_view symbol) {
    // Opens the rows even if the data set keeps them hidden; the next showState applies
    // helixSlopeRowsShown again. An empty symbol leads to the first grade field.
    if (symbol.starts_with("fHbeta")) showHelixSlopeRows(true);
    fields_->focus(symbol.empty() ? "IT1" : symbol);
}

void TPresnost_F::reset() {
    runInputCommand([this] { resetMeasuredDeviations(g()); });
    // The command changes the data set directly and not through the fields, so the fields have to
    // be reloaded along with the labels.
    showState();
}

QLineEdit* TPresnost_F::edit(std::string_view symbol) const {
    // Gives null when the control found for the symbol is not a line edit.
    return qobject_cast<QLineEdit*>(fields_->control(symbol));
}

void TPresnost_F::done(int result) {
    // A commit that returns false skips the base call, so the dialog stays open. Results other
    // than Accepted go straight to the base.
    if (result == QDialog::Accepted && !fields_->commit()) return;
    GearDialog::done(result);
}

} // namespace gearcap::ui
