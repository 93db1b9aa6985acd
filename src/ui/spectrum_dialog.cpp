// The spectrum dialog: a view of the data set over the field rules of loading/spectrum_fields; its
// commands, checks and conversions are the core's (loading/spectrum_dialog).
#include "ui/spectrum_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <string>

#include "base/gear_symbol.h"
#include "base/shown_texts.h"
#include "dialog_rules/field_registry.h"
#include "dialog_rules/loading_dialog_rules.h"
#include "dialog_rules/loading_fields.h"
#include "dialog_rules/spectrum_dialog_rules.h"
#include "dialog_rules/spectrum_display.h"
#include "ui/field_binding.h"
#include "ui/indexed_label.h"
#include "ui/loading_dialog.h"
#include "ui/program_windows.h"
#include "ui/result_style.h"
#include "ui/sample_spectrum.h"

namespace gearcap::ui {

namespace {

constexpr int kSpectrumHelp = 44;

// The spectrum's own table is searched first, so an entry there wins over one with the same symbol
// in the general registry. The registry result is dereferenced directly, so every symbol bound in
// this dialog must exist in one of the two tables.
const FieldRule& rule(std::string_view symbol) {
    for (const FieldRule& r : spectrumFields())
        if (r.symbol == symbol) return r;
    return *findFieldRule(symbol);
}

QString qText(std::string_view text) {
    // The length is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A heading as rich text: "T<sub>j</sub> [N·m]", or a ratio "T<sub>j</sub> / T<sub>1</sub>".
QString headingText(const Heading& heading) {
    // The first character is the letter and the rest its index, so "Tj" becomes "T<sub>j</sub>".
    const auto indexed = [](const QString& symbol) {
        return symbol.left(1) + QStringLiteral("<sub>") + symbol.mid(1) + QStringLiteral("</sub>");
    };
    QString text;
    // A heading with an empty letter carries its whole text in the index. There "Tj/T1" splits at
    // the slash into "Tj" and "T1", each part is indexed on its own, and the two are joined again
    // with " / ". Text without a slash passes through as a single part.
    if (!heading.letter.empty()) {
        text =
            qText(heading.letter) + QStringLiteral("<sub>") + qText(heading.index) + QStringLiteral("</sub>");
    } else {
        QStringList parts = qText(heading.index).split(QLatin1Char('/'));
        for (QString& part : parts)
            part = indexed(part);
        text = parts.join(QStringLiteral(" / "));
    }
    if (!heading.unit.empty()) text += QStringLiteral(" ") + qText(heading.unit);
    return text;
}

// The factor columns of the wide layout, in their order.
struct FactorColumn {
    // The first part of the cell's symbol; levelSymbol joins it with the level to name one field.
    const char* column;
    const char* heading;
};
// The position in this array sets the grid column, 3 + position: KHbeta stands in column 3 and Kv
// in column 6. Column 7 holds the speeds, so a further factor needs that column moved.
constexpr std::array<FactorColumn, 4> kFactorColumns{{
    {"KHbeta", "K<sub>Hβ</sub>"},
    {"KHalfa", "K<sub>Hα</sub>"},
    {"KFalfa", "K<sub>Fα</sub>"},
    {"Kv", "K<sub>v</sub>"},
}};

} // namespace

// The binding is created in the initialiser list because the build functions bind their fields to
// it while they run. showState() touches widgets from all of them, so it may run only after the
// last one is built.
TSpektrum_F::TSpektrum_F(ProgramWindows& windows, QWidget* parent)
    : GearDialog(windows, QStringLiteral("Spectrum definition - level method"), kSpectrumHelp, parent),
      fields_(new FieldBinding(g(), ui(), this)) {
    setObjectName(QStringLiteral("TSpektrum_F"));
    // CustomizeWindowHint switches off the default title bar buttons and only the title is asked
    // for again, so the dialog is left through its own buttons or the Esc key.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildLevels(), 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addWidget(buildAxes());
    right->addWidget(buildLoads());
    sample_ = new SampleSpectrum;
    right->addWidget(sample_, 0, Qt::AlignHCenter);
    right->addStretch();
    right->addWidget(buildButtons());
    layout->addLayout(right);

    // An accepted entry can change the level count or what the headings and loads depend on, so
    // the layout is worked out again after each one.
    connect(fields_, &FieldBinding::fieldAccepted, this, [this] { showState(); });
    fields_->refresh();
    showState();
}

// Makes a line edit and binds it under its symbol, which is how edit() and cell() find it later.
// Gear 0 keeps the normal text colour. The edit has no parent yet; the caller's layout gives it
// one.
QLineEdit* TSpektrum_F::fieldFor(std::string_view symbol, int gear, int width) {
    auto* edit = new QLineEdit;
    edit->setObjectName(qText(symbol));
    edit->setFixedWidth(width);
    if (gear) setTextColour(edit, gearColour(gear));
    fields_->bind(edit, rule(symbol));
    return edit;
}

QWidget* TSpektrum_F::buildLevels() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);

    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel(tr("No. of levels")));
    count->addWidget(fieldFor("p", 0, 50));
    count->addWidget(new QLabel(QStringLiteral("(max. 20]")));
    count->addStretch();
    column->addLayout(count);

    auto* factors = new QWidget;
    auto* factorRow = new QHBoxLayout(factors);
    factorRow->setContentsMargins(0, 0, 0, 0);
    computeFactors_ = new QPushButton(tr("Compute factors"));
    factorsOne_ = new QPushButton(tr("Factors = 1"));
    nominalSpeeds_ = new QPushButton(tr("n  nominal"));
    factorRow->addStretch();
    for (QPushButton* button : {computeFactors_, factorsOne_, nominalSpeeds_}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a field
        // would then press one of them.
        button->setAutoDefault(false);
        factorRow->addWidget(button);
    }
    // command() takes a plain function pointer, so a handler given to it must capture nothing. The
    // lambdas of the next two buttons only adapt functions that need no UserPort.
    connect(computeFactors_, &QPushButton::clicked, this, [this] { command(computeLevelFactors); });
    connect(factorsOne_, &QPushButton::clicked, this,
            [this] { command([](GearPair& g, UserPort&) { factorsOne(g); }); });
    // Left open what the button does: it puts every level at the pinion speed, as its caption says.
    connect(nominalSpeeds_, &QPushButton::clicked, this,
            [this] { command([](GearPair& g, UserPort&) { nominalLevelSpeeds(g); }); });
    column->addWidget(factors);
    // Whatever belongs to the wide layout alone is collected in wideColumns_, so that showState()
    // can show or hide it in one pass.
    wideColumns_.push_back(factors);

    auto* group = new QGroupBox(tr("Inputs for PINION  "));
    setTextColour(group, kPinionColour);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    auto* note = indexedLabel(QString::fromUtf8(shownText(ShownText::FactorKFbetaFollows).data()));
    grid->addWidget(note, 0, 3, 1, 4, Qt::AlignHCenter);
    wideColumns_.push_back(note);
    grid->addWidget(new QLabel(tr("Level")), 1, 0);
    // These two headings start empty because their text depends on the kinds of the axes;
    // showState() fills them.
    for (int c : {0, 1}) {
        headings_[c] = indexedLabel({});
        grid->addWidget(headings_[c], 1, c + 1, Qt::AlignHCenter);
    }
    for (int f = 0; f < static_cast<int>(kFactorColumns.size()); ++f) {
        QLabel* heading = indexedLabel(QString::fromUtf8(kFactorColumns[f].heading));
        grid->addWidget(heading, 1, 3 + f, Qt::AlignHCenter);
        wideColumns_.push_back(heading);
    }
    QLabel* speedHeading = indexedLabel(QStringLiteral("n<sub>1</sub> [rev/min]"));
    grid->addWidget(speedHeading, 1, 7, Qt::AlignHCenter);
    wideColumns_.push_back(speedHeading);

    // All 20 rows are built once and showState() hides those above the level count, so changing
    // the count never creates or destroys a bound field. Grid row 0 holds the note and row 1 the
    // headings, which puts level 1 in row 2 and level 20 in row 21.
    for (int level = 1; level <= 20; ++level) {
        const int row = level + 1;
        auto* number = new QLabel(QString::number(level));
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(number, row, 0);
        grid->addWidget(fieldFor(levelSymbol("spectrumX", level), 1, 90), row, 1);
        grid->addWidget(fieldFor(levelSymbol("spectrumY", level), 1, 90), row, 2);
        for (int f = 0; f < static_cast<int>(kFactorColumns.size()); ++f) {
            QLineEdit* factor = fieldFor(levelSymbol(kFactorColumns[f].column, level), 0, 60);
            grid->addWidget(factor, row, 3 + f);
            wideColumns_.push_back(factor);
        }
        QLineEdit* speed = fieldFor(levelSymbol("levelSpeed", level), 1, 70);
        grid->addWidget(speed, row, 7);
        wideColumns_.push_back(speed);
        // The number label stands for its row when rows are hidden; level 1 is at index 0.
        rows_[level - 1] = number;
    }
    column->addWidget(group);
    column->addStretch();
    return box;
}

QWidget* TSpektrum_F::buildAxes() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // Each choice gets its own button group, because two choices share one group box and radio
    // buttons with the same parent would otherwise exclude each other. The id is the number
    // choice() looks up, and the object name joins symbol and id, as in "axisY_3".
    const auto radios = [this](QVBoxLayout* column, std::string_view symbol,
                               std::initializer_list<std::pair<int, const char*>> items) {
        auto* group = new QButtonGroup(column);
        for (const auto& [id, text] : items) {
            auto* button = new QRadioButton(QString::fromUtf8(text));
            button->setObjectName(qText(symbol) + QStringLiteral("_%1").arg(id));
            group->addButton(button, id);
            column->addWidget(button);
        }
        fields_->bind(group, rule(symbol));
    };

    auto* axisY = new QGroupBox(QStringLiteral("Axis  y  "));
    auto* yColumn = new QVBoxLayout(axisY);
    radios(yColumn, "loadAsForce", {{1, "Tangential forces"}, {0, "Torques"}});
    yColumn->addSpacing(8);
    // The ids 1 to 4 are also the values of AxisY: showState() casts them to ask whether each
    // choice is enabled.
    radios(yColumn, "axisY",
           {{1, "Absolute values"}, {2, "Ratio 1 / j"}, {3, "Ratio j / 1"}, {4, "Ratio j / min"}});
    row->addWidget(axisY);

    auto* axisX = new QGroupBox(QStringLiteral("Axis  x  "));
    auto* xColumn = new QVBoxLayout(axisX);
    radios(xColumn, "lifeInCycles", {{1, "Cycles"}, {0, "Hours"}});
    xColumn->addSpacing(8);
    radios(xColumn, "cumulativeX", {{1, "Cumulative"}, {0, "Per level"}});
    xColumn->addStretch();
    row->addWidget(axisX);
    return box;
}

QWidget* TSpektrum_F::buildLoads() {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // Builds one line with a caption, a symbol and all edits that may appear in it. Caption and
    // symbol are references to members, so showState() can set their texts later. The line is
    // returned as a widget so that it can be hidden as a whole.
    const auto loadField = [&](int row, QLabel*& caption, QLabel*& symbol,
                               std::initializer_list<const char*> edits) {
        auto* line = new QWidget;
        auto* cells = new QHBoxLayout(line);
        cells->setContentsMargins(0, 0, 0, 0);
        caption = new QLabel;
        symbol = indexedLabel({});
        cells->addWidget(caption, 1);
        cells->addWidget(symbol);
        for (const char* edit : edits)
            cells->addWidget(fieldFor(edit, 0, 90));
        grid->addWidget(line, row, 0);
        return line;
    };
    nominalLoad_ = loadField(0, nominalCaption_, nominalSymbol_, {"Tjm", "Ftjm"});
    // Maximum and minimum, each as torque and as force, share this line; showState() picks which
    // of the four are visible.
    referenceLoad_ = loadField(1, referenceCaption_, referenceSymbol_, {"Tmax", "Ftmax", "Tmin", "Ftmin"});
    return box;
}

QWidget* TSpektrum_F::buildButtons() {
    auto* box = new QWidget;
    auto* buttons = new QHBoxLayout(box);
    buttons->setContentsMargins(0, 0, 0, 0);
    ok_ = new QPushButton(tr("&Ok"));
    auto* help = new QPushButton(tr("&Help"));
    cancel_ = makeCancelButton();
    reset_ = new QPushButton(tr("Reset"));
    setHelpButton(help);
    for (QPushButton* button : {ok_, help, cancel_, reset_}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    // These leave the field being edited without accepting it.
    for (QPushButton* button : {help, reset_})
        fields_->leaveWithoutAccept(button);
    // accept() ends in done() with Accepted, where the entries are checked and the dialog may
    // still refuse to close.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // Reset does not go through command(), which would first commit the field being edited: a
    // refused entry must not block the reset. The loading dialog is filled again as well, since it
    // shows the same data set.
    connect(reset_, &QPushButton::clicked, this, [this] {
        runInputCommand([this] { resetSpectrum(g()); });
        showValues();
        this->windows().loading()->showValues();
    });
    return box;
}

void TSpektrum_F::command(void (*run)(GearPair&, UserPort&)) {
    // The text still being typed is accepted first, so the command computes with it. If the field
    // is refused, nothing runs.
    if (!fields_->commit()) return;
    runInputCommand([this, run] { run(g(), ui()); });
    showValues();
}

void TSpektrum_F::showState() {
    const GearPair& g = this->g();
    const bool wide = spectrumWideLayout(g);
    // This pass must come before the loop over the levels. It shows the wide cells of all 20 rows,
    // and the loop then hides those above the count: with p = 5 in the wide layout, rows 6 to 20
    // disappear again. In the opposite order they would stay visible.
    for (QWidget* widget : wideColumns_)
        widget->setVisible(wide);
    for (int level = 1; level <= 20; ++level) {
        const bool shown = level <= g.p;
        rows_[level - 1]->setVisible(shown);
        cell("spectrumX", level)->setVisible(shown);
        cell("spectrumY", level)->setVisible(shown);
        cell("spectrumY", level)->setEnabled(loadCellEnabled(g, level));
        for (const FactorColumn& factor : kFactorColumns)
            cell(factor.column, level)->setVisible(wide && shown);
        cell("levelSpeed", level)->setVisible(wide && shown);
    }
    headings_[0]->setText(headingText(timeHeading(g)));
    headings_[1]->setText(headingText(loadHeading(g)));
    for (int kind = 1; kind <= 4; ++kind)
        choice("axisY", kind)->setEnabled(axisYChoiceEnabled(g, AxisY(kind)));
    computeFactors_->setEnabled(computeFactorsEnabled(g));

    nominalLoad_->setVisible(nominalLoadFieldShown(g));
    nominalCaption_->setText(qText(nominalLoadCaption(g)));
    nominalSymbol_->setText(g.loadAsForce ? QStringLiteral("F<sub>t</sub> [N]") : QStringLiteral("T [N·m]"));
    // Both edits sit in the same line and exactly one is visible, the force or the torque.
    edit("Ftjm")->setVisible(g.loadAsForce);
    edit("Tjm")->setVisible(!g.loadAsForce);
    // Absolute loads are not related to another load, so the reference line is needed only for the
    // ratio kinds.
    referenceLoad_->setVisible(axisYKind(g) != AxisY::Absolute);
    referenceCaption_->setText(qText(referenceLoadCaption(g)));
    referenceSymbol_->setText(headingText(referenceLoadHeading(g)));
    // The first flag asks for the minimum instead of the maximum, the second for the force instead
    // of the torque.
    edit("Ftmax")->setVisible(referenceFieldShown(g, false, true));
    edit("Tmax")->setVisible(referenceFieldShown(g, false, false));
    edit("Ftmin")->setVisible(referenceFieldShown(g, true, true));
    edit("Tmin")->setVisible(referenceFieldShown(g, true, false));

    sample_->setLabels(sampleSpectrumLabels(g));
    // Narrow or wide, the window fits its columns and rows, measured with the cells shown now.
    for (QWidget* part : findChildren<QWidget*>())
        part->updateGeometry();
    for (QLayout* part : findChildren<QLayout*>())
        part->invalidate();
    // The fixed size also stops the user from resizing. It is taken last, because the hints cached
    // by widgets and layouts would still describe the previous set of visible cells.
    setFixedSize(sizeHint());
}

void TSpektrum_F::refresh() {
    // Opened through the core ("Enter spectrum" of the loading or service life dialog), which has
    // activated the dialog, the caption follows the method; a window that opens the dialog itself
    // (Load data) has set its own caption.
    if (g().spectrumDialogOpen) setWindowTitle(qText(spectrumDialogCaption(g())));
    // Activation may change the data set, so it comes before the controls are filled.
    activateSpectrumDialog(g(), ui());
    showValues();
}

void TSpektrum_F::showValues() {
    fields_->refresh();
    showState();
}

void TSpektrum_F::focusField(std::string_view symbol) {
    // This name means a button, not a bound field, so the binding is not asked for it. An empty
    // name leads to the level count.
    if (symbol == "computeFactors") {
        computeFactors_->setFocus(Qt::OtherFocusReason);
        return;
    }
    fields_->focus(symbol.empty() ? "p" : symbol);
}

QWidget* TSpektrum_F::control(std::string_view symbol) const {
    return fields_->control(symbol);
}

// Gives null when the control is not a line edit. showState() uses the result directly, so the
// symbols it names must stay bound to line edits.
QLineEdit* TSpektrum_F::edit(std::string_view symbol) const {
    return qobject_cast<QLineEdit*>(control(symbol));
}

QLineEdit* TSpektrum_F::cell(std::string_view column, int level) const {
    return edit(levelSymbol(column, level));
}

QAbstractButton* TSpektrum_F::choice(std::string_view symbol, int item) const {
    return fields_->button(symbol, item);
}

// Returning before the base call keeps the dialog open, which happens when the edited field or the
// whole spectrum is refused. Any result other than Accepted skips both checks.
void TSpektrum_F::done(int result) {
    if (result == QDialog::Accepted) {
        if (!fields_->commit()) return;
        const Accept accepted = acceptSpectrum(g(), ui());
        if (!accepted.accepted) {
            // The controls are filled again first, then the focus goes to the field the check
            // named.
            showValues();
            focusField(accepted.focus);
            return;
        }
    }
    GearDialog::done(result);
    // Runs after accepting and cancelling alike, so the loading dialog shows the data set as this
    // dialog left it.
    windows().loading()->showValues();
}

} // namespace gearcap::ui
