// The main window: layout, the method choices, the commands and the result columns.
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "base/number_text.h"
#include "base/shown_texts.h"
#include "dialog_rules/field_registry.h"
#include "factors/accuracy.h"
#include "files/input_watch.h"
#include "files/report_stamp.h"
#include "geometry/dimensions.h"
#include "presentation/courses.h"
#include "presentation/unsaved_input.h"
#include "report/print_report.h"
#include "ui/accuracy_dialog.h"
#include "ui/courses_window.h"
#include "ui/damage_window.h"
#include "ui/data_file_settings.h"
#include "ui/destruction_notice.h"
#include "ui/dimensions_dialog.h"
#include "ui/field_binding.h"
#include "ui/geometry_dialog.h"
#include "ui/help_window.h"
#include "ui/khbeta_dialog.h"
#include "ui/loading_dialog.h"
#include "ui/materials_dialog.h"
#include "ui/other_factors_dialog.h"
#include "ui/program_windows.h"
#include "ui/report_printer.h"
#include "ui/result_style.h"
#include "ui/service_life_dialog.h"
#include "ui/sizing_window.h"
#include "ui/spectrum_dialog.h"
#include "ui/symbol_widths.h"
#include "ui/validity_window.h"
#include "ui/variants_window.h"

namespace gearcap::ui {

namespace {

// A label that keeps its place in the layout while it is hidden, so that nothing moves.
QLabel* steadyLabel(const QString& text = {}) {
    // The flag is set before the label enters a layout, so callers can hide it at once without a
    // jump.
    auto* label = new QLabel(text);
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    return label;
}

void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// A right-aligned value of at least `width` px.
QLabel* valueLabel(int width) {
    QLabel* label = steadyLabel();
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(width);
    return label;
}

// A label for a symbol of rich text, keeping room for `width` px.
QLabel* symbolLabel(int width) {
    // The text format is fixed to rich text, so Qt does not have to guess from the contents
    // whether the subscript markup is meant as markup.
    QLabel* symbol = steadyLabel();
    symbol->setTextFormat(Qt::RichText);
    symbol->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    symbol->setMinimumWidth(width);
    return symbol;
}

// The load factors, and the life and influence factors of the permissible stresses, begin blocks
// of their own below the stresses.
constexpr int kBlockGap = 6;
// The names are those of the first result of each block; buildColumn() tests the first field of a
// line, so a symbol standing second on its line would start no block.
bool beginsBlock(std::string_view symbol) {
    return symbol == "KF" || symbol == "KH" || symbol == "YN1" || symbol == "ZN1";
}

// The view need not end with a zero character, so its length is passed along.
QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString loadText(double value) {
    return QString::fromStdString(fixed(value, 1, 1));
}
QString factorText(double value) {
    return QString::fromStdString(fixed(value, 1, 3));
}

// The symbol of an equivalent load of the schematization: "T" with "Fe1" for a torque, "F" with
// "tFe1" for a force.
ResultSymbol loadSymbol(bool forces, const char* kind, int gear) {
    return {forces ? "F" : "T", (forces ? "t" : "") + std::string(kind) + std::to_string(gear)};
}
// The caller supplies the letters and the gear number is appended: "AH" with gear 1 gives K with
// the index AH1.
ResultSymbol kaSymbol(const char* kind, int gear) {
    return {"K", kind + std::to_string(gear)};
}

// Keeps room for the widest of the plain `texts`, so that the window keeps its size whatever it shows.
void reserveWidth(QLabel* label, const QStringList& texts) {
    // Each text is set in turn and the label is asked for its size, so font, margins and frame are
    // included in the measure. The label is left empty, with the largest width as its minimum.
    int width = 0;
    for (const QString& text : texts) {
        label->setText(text);
        width = std::max(width, label->sizeHint().width());
    }
    label->clear();
    label->setMinimumWidth(width);
}

// The width of the text "00000.0" that every value label keeps room for.
int valueWidth(const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(QStringLiteral("00000.0"));
}
QString loadUnit(bool forces) {
    return forces ? QStringLiteral("[N]") : QStringLiteral("[N·m]");
}

QString pathText(const std::filesystem::path& path) {
    // The bytes of the path are decoded with Qt's file name encoding, not assumed to be UTF-8.
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

// A recent file in its menu: the number to choose it by, the name, and the folder it is in.
QString recentFileText(int number, const std::filesystem::path& dataFile) {
    // A file pair.dat in the folder /data at number 1 reads "&1  pair.dat   (/data)", the
    // ampersand making the digit its key. Name and folder go into a single arg() call, so a "%3"
    // inside a file name is not taken for a placeholder.
    return QStringLiteral("&%1  %2   (%3)")
        .arg(number)
        .arg(pathText(dataFile.filename()), pathText(dataFile.parent_path()));
}

} // namespace

// Construction order matters. The required-safety binding must exist before the columns that bind
// fields to it, and the signals are connected after the buttons they belong to are built. apply()
// comes near the end because it touches widgets from the command panel, the top row and the
// schematization box.
TForm1::TForm1(ProgramWindows& windows) : windows_(windows) {
    setObjectName(QStringLiteral("TForm1"));

    validity_ = command(tr("Validity restrictions"), "validityRestrictions");
    setTextColour(validity_, kExceededColour);
    keepPlaceWhenHidden(validity_);

    SymbolWidths widths(font());
    requiredSafety_ = new FieldBinding(windows_.g, windows_.ui, this);
    auto* columns = new QHBoxLayout;
    // The same pass builds the bending and the contact side. The first letter of the index, F or
    // H, picks the symbol of the required safety that goes beneath the column.
    for (auto [title, column, index] : {std::tuple{tr("BENDING"), bendingColumn(), "Fmin"},
                                        std::tuple{tr("CONTACT"), contactColumn(), "Hmin"}}) {
        auto* side = new QVBoxLayout;
        side->addWidget(buildColumn(title, column, widths));
        side->addWidget(buildRequiredSafety(index[0] == 'F' ? "SFmin" : "SHmin", index));
        columns->addLayout(side);
    }
    // A new required safety changes how finished results are judged, not the results, so a repaint
    // of the columns is enough.
    connect(requiredSafety_, &FieldBinding::fieldAccepted, this, &TForm1::showRequiredSafety);

    auto* results = new QVBoxLayout;
    // "Print report…" stands at the right of the row of "Validity restrictions", which costs the
    // window no height; a blank as wide at the left keeps that command centred over the columns.
    auto* top = new QHBoxLayout;
    QPushButton* print = buildPrintCommand();
    auto* balance = new QWidget;
    balance->setFixedWidth(print->sizeHint().width());
    top->addWidget(balance);
    top->addStretch();
    top->addWidget(validity_);
    top->addStretch();
    top->addWidget(print);
    // Studies of many variants sit in the free corner above the columns, off the fixed command panel.
    variants_ = command(tr("Variants"), "variants");
    top->addWidget(variants_);
    sizing_ = command(tr("Sizing"), "sizing");
    top->addWidget(sizing_);
    results->addLayout(top);
    results->addLayout(columns);
    results->addWidget(buildSchematization(widths));
    results->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildCommands());
    layout->addLayout(results, 1);

    connectChoices();
    connectCommands();
    // From here the window is brought to its starting state: radio buttons from the data, results
    // hidden, title and required safeties filled.
    showChoices();
    apply(hiddenResults());
    showInputState();
}

QPushButton* TForm1::command(const QString& text, const char* name) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// The two buttons share a group box as parent, and Qt makes radio buttons with a common parent
// exclusive. No button group is needed, and the three choices do not disturb each other.
QGroupBox* TForm1::buildChoice(const QString& title, QRadioButton*& first, const QString& firstText,
                               QRadioButton*& second, const QString& secondText) {
    auto* group = new QGroupBox(title);
    auto* layout = new QHBoxLayout(group);
    first = new QRadioButton(firstText);
    second = new QRadioButton(secondText);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addStretch();
    return group;
}

// Builds the left panel from top to bottom. It creates many of the members that apply(),
// connectChoices() and connectCommands() later use without a null check, so it has to run before
// them.
QWidget* TForm1::buildCommands() {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        buildChoice(QStringLiteral(" Gearing "), external_, tr("External"), internal_, tr("Internal")));
    layout->addWidget(buildChoice(QStringLiteral(" Factor Kv by "), isoB_, QStringLiteral("ISO  B"), isoC_,
                                  QStringLiteral("ISO  C")));
    layout->addWidget(
        buildChoice(QStringLiteral(" Hypothesis "), miner_, tr("Miner"), haibach_, tr("Haibach")));

    auto* inputs = new QGroupBox(tr("Inputs"));
    auto* grid = new QGridLayout(inputs);
    geometry_ = command(tr("Geometry"), "geometry");
    materials_ = command(tr("Materials"), "materials");
    dimensions_ = command(tr("Dimensions"), "dimensions");
    accuracy_ = command(tr("Accuracy"), "accuracy");
    khbeta_ = command(QString::fromUtf8(shownText(ShownText::KHbetaCommand).data()), "khbeta");
    otherFactors_ = command(tr("Other factors"), "otherFactors");
    load_ = command(tr("Load"), "load");
    serviceLife_ = command(tr("Service life"), "serviceLife");
    const std::vector<QPushButton*> inputCommands{geometry_, materials_,    dimensions_, accuracy_,
                                                  khbeta_,   otherFactors_, load_,       serviceLife_};
    // The commands fill two columns row by row: number 5, "Other factors", lands in row 2, column
    // 1. Eight commands take rows 0 to 3, which is why the marker below is placed in row 4; a
    // ninth command would need that row.
    for (size_t k = 0; k < inputCommands.size(); ++k)
        grid->addWidget(inputCommands[k], static_cast<int>(k / 2), static_cast<int>(k % 2));
    serviceLifeMarker_ = steadyLabel(tr("Service life calculation"));
    serviceLifeMarker_->setObjectName(QStringLiteral("serviceLifeMarker"));
    serviceLifeMarker_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    serviceLifeMarker_->setAlignment(Qt::AlignCenter);
    grid->addWidget(serviceLifeMarker_, 4, 0, 1, 2);
    layout->addWidget(inputs);

    calculation_ = command(tr("Calculation"), "calculation");
    QFont bold = calculation_->font();
    bold.setBold(true);
    calculation_->setFont(bold);
    calculation_->setMinimumHeight(calculation_->sizeHint().height() * 3 / 2);
    layout->addWidget(calculation_);

    auto* outputs = new QGroupBox(tr("Results"));
    auto* outputGrid = new QGridLayout(outputs);
    drawResults_ = command(tr("Draw results"), "drawResults");
    damages_ = command(tr("Damages"), "damages");
    saveData_ = command(tr("Save data"), "saveData");
    loadData_ = command(tr("Load data"), "loadData");
    // Both commands are hidden until a run gives them something to show; the reserved places keep
    // the other buttons still.
    keepPlaceWhenHidden(drawResults_);
    keepPlaceWhenHidden(damages_);
    outputGrid->addWidget(drawResults_, 0, 0);
    outputGrid->addWidget(damages_, 0, 1);
    outputGrid->addWidget(saveData_, 1, 0);
    outputGrid->addWidget(buildLoadCommands(), 1, 1);
    layout->addWidget(outputs);

    layout->addStretch();
    auto* bottom = new QHBoxLayout;
    help_ = command(tr("Help"), "help");
    end_ = command(tr("End"), "end");
    bottom->addWidget(help_);
    bottom->addWidget(end_);
    layout->addLayout(bottom);
    return panel;
}

// "Load data" with the arrow beside it that offers the recent files.
QWidget* TForm1::buildLoadCommands() {
    auto* commands = new QWidget;
    auto* row = new QHBoxLayout(commands);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // A narrow button with an arrow that drops the menu down below itself: narrow enough that
    // "Load data" and the arrow take no more room than the other commands, so that the window keeps
    // its size.
    recentFiles_ = command(QStringLiteral("\u25BE"), "recentFiles");
    recentFiles_->setToolTip(tr("Recent data files"));
    recentFiles_->setFixedWidth(recentFiles_->fontMetrics().horizontalAdvance(QStringLiteral("0")) + 8);
    loadData_->setMinimumWidth(loadData_->fontMetrics().horizontalAdvance(loadData_->text()) + 6);
    // The menu is kept as a member because its entries are made anew in offerRecentFiles() when it
    // is about to open.
    recentMenu_ = new QMenu(recentFiles_);
    recentMenu_->setObjectName(QStringLiteral("recentFilesMenu"));
    connect(recentFiles_, &QPushButton::clicked, this,
            [this] { recentMenu_->popup(recentFiles_->mapToGlobal(QPoint(0, recentFiles_->height()))); });
    row->addWidget(loadData_, 1);
    row->addWidget(recentFiles_);
    return commands;
}

// "Print report…" with its menu: a PDF file, or a printer where the system has one.
QPushButton* TForm1::buildPrintCommand() {
    printReport_ = command(tr("Print report…"), "printReport");
    auto* menu = new QMenu(printReport_);
    menu->setObjectName(QStringLiteral("printReportMenu"));
    QAction* toPdf = menu->addAction(tr("PDF file…"));
    toPdf->setObjectName(QStringLiteral("printToPdf"));
    printToPrinter_ = menu->addAction(tr("Printer…"));
    printToPrinter_->setObjectName(QStringLiteral("printToPrinter"));
    connect(toPdf, &QAction::triggered, this, &TForm1::printReportToPdf);
    connect(printToPrinter_, &QAction::triggered, this, &TForm1::printReportToPrinter);
    connect(menu, &QMenu::aboutToShow, this,
            [this] { printToPrinter_->setEnabled(!QPrinterInfo::availablePrinterNames().isEmpty()); });
    printReport_->setMenu(menu);
    return printReport_;
}

// Lays out one column of results and records the labels of each field in results_, which
// fillResults() and apply() then walk. A field takes three grid columns, symbol, value and unit,
// and the fourth is a gap: the second field of a line therefore starts at column 4.
QGroupBox* TForm1::buildColumn(const QString& title, std::span<const ResultField> column,
                               SymbolWidths& widths) {
    auto* group = new QGroupBox(title);
    const int valueRoom = valueWidth(font());
    group->setAlignment(Qt::AlignHCenter);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->setColumnMinimumWidth(3, 14);
    int row = 0;
    for (const ResultLine& line : resultLines(column)) {
        // The gap is an empty row of its own, so the row number moves on once more than the number
        // of lines.
        if (beginsBlock(line.front()->symbol)) grid->setRowMinimumHeight(row++, kBlockGap);
        for (size_t k = 0; k < line.size(); ++k) {
            const ResultField& field = *line[k];
            const QString symbolName = qText(field.symbol);
            // Room for the symbol of one level and of a spectrum, so that the window keeps its size.
            QLabel* symbol =
                symbolLabel(std::max(widths.width(resultSymbol(LoadInput::OneLevel, field.symbol)),
                                     widths.width(resultSymbol(LoadInput::Spectrum, field.symbol))));
            symbol->setObjectName(symbolName + QStringLiteral("Symbol"));
            QLabel* value = valueLabel(valueRoom);
            // The value label carries the bare symbol as its name, which is the key resultValue()
            // searches for.
            value->setObjectName(symbolName);
            QLabel* unit = steadyLabel();
            unit->setObjectName(symbolName + QStringLiteral("Unit"));
            unit->setText(qText(field.quantity.unit));
            const int at = static_cast<int>(4 * k);
            grid->addWidget(symbol, row, at);
            grid->addWidget(value, row, at + 1);
            grid->addWidget(unit, row, at + 2);
            // A pointer to the field is stored, not a copy, so the column table must live as long
            // as the window.
            results_.push_back({&field, symbol, value, unit});
        }
        ++row;
    }
    // The row after the last one takes the spare height, which keeps the lines packed at the top.
    grid->setRowStretch(row, 1);
    return group;
}

// Builds one labelled entry beneath a column. The symbol must have a rule in the field registry,
// since the lookup is dereferenced directly.
QWidget* TForm1::buildRequiredSafety(const char* symbol, const char* index) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Required") + QStringLiteral("  ") + symbolText({"S", index}));
    label->setTextFormat(Qt::RichText);
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(symbol));
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(valueWidth(font()) + 12);
    label->setBuddy(field);
    requiredSafety_->bind(field, *findFieldRule(symbol));
    layout->addStretch();
    layout->addWidget(label);
    layout->addWidget(field);
    return row;
}

void TForm1::showRequiredSafety() {
    // While the columns are hidden there is nothing to repaint; they are filled before they are
    // next shown.
    if (view_.columns) fillResults();
}

// Each gear has a block of two rows, the load above its factor. Gear 1 uses columns 0 and 1, gear
// 2 columns 3 and 4, with column 2 as the gap. The label arrays are indexed by the gear number
// itself, as in fillSchematization().
void TForm1::buildSchematizationPair(QGridLayout* grid, SchematizationPair& pair, SymbolWidths& widths) {
    grid->setHorizontalSpacing(4);
    grid->setColumnMinimumWidth(2, 18);
    const int valueRoom = valueWidth(font());
    for (int gear : {1, 2}) {
        const int at = 3 * (gear - 1);
        // The symbol column is sized for both the force and the torque form, so switching between
        // them does not shift the values.
        pair.symbol[gear] = symbolLabel(std::max(widths.width(loadSymbol(true, "He", gear)),
                                                 widths.width(loadSymbol(false, "He", gear))));
        pair.load[gear] = valueLabel(valueRoom);
        pair.kaSymbol[gear] = symbolLabel(widths.width(kaSymbol("AH", gear)));
        pair.ka[gear] = valueLabel(valueRoom);
        for (QLabel* label : {pair.symbol[gear], pair.load[gear], pair.kaSymbol[gear], pair.ka[gear]})
            setTextColour(label, gearColour(gear));
        grid->addWidget(pair.symbol[gear], 0, at);
        grid->addWidget(pair.load[gear], 0, at + 1);
        grid->addWidget(pair.kaSymbol[gear], 1, at);
        grid->addWidget(pair.ka[gear], 1, at + 1);
    }
    pair.unit = steadyLabel();
    // Measures both units in advance for the same reason.
    reserveWidth(pair.unit, {loadUnit(true), loadUnit(false)});
    grid->addWidget(pair.unit, 0, 6);
    // An empty last column absorbs the spare width, so the values stay close to their symbols.
    grid->setColumnStretch(7, 1);
}

QGroupBox* TForm1::buildSchematization(SymbolWidths& widths) {
    schematization_ = new QGroupBox(tr("Schematization results"));
    schematization_->setObjectName(QStringLiteral("schematization"));
    keepPlaceWhenHidden(schematization_);
    // The bending pair under the BENDING column, the contact pair under the CONTACT column.
    auto* layout = new QHBoxLayout(schematization_);
    // The pairs are members, so the labels made here remain reachable when a run fills them.
    for (SchematizationPair* pair : {&bendingLoads_, &contactLoads_}) {
        auto* grid = new QGridLayout;
        buildSchematizationPair(grid, *pair, widths);
        layout->addLayout(grid, 1);
    }
    return schematization_;
}

// Connects the three pairs of radio buttons to the core's choices. A click reaches the handlers
// twice, as off for the old button and as on for the new one; the choice is made just for the on
// signal.
void TForm1::connectChoices() {
    for (auto [button, gearing] :
         {std::pair{external_, Gearing::External}, std::pair{internal_, Gearing::Internal}}) {
        connect(button, &QRadioButton::toggled, this, [this, gearing](bool on) {
            // Cancel of the question leaves the choice as it was.
            if (on && mayChangeGearing(windows_.g, windows_.ui, gearing))
                applyChoice([&] { return chooseGearing(windows_.g, windows_.ui, view_, gearing); });
            // Runs whatever was decided. After a refusal the data are unchanged, so reading them
            // back returns the buttons to the former choice.
            showChoices();
        });
    }
    for (auto [button, method] : {std::pair{isoB_, KvMethod::B}, std::pair{isoC_, KvMethod::C}}) {
        connect(button, &QRadioButton::toggled, this, [this, method](bool on) {
            if (on) applyChoice([&] { return chooseKvMethod(windows_.g, view_, method); });
            // The created... accessor gives a null pointer when the dialog has not been opened
            // yet, so the choice does not build a dialog merely to refresh it.
            if (TRozmery_F* dimensions = windows_.createdDimensions()) dimensions->refresh();
            showChoices();
        });
    }
    for (auto [button, chosen] :
         {std::pair{miner_, Hypothesis::Miner}, std::pair{haibach_, Hypothesis::Haibach}}) {
        connect(button, &QRadioButton::toggled, this, [this, chosen](bool on) {
            if (on)
                applyChoice([&] {
                    // The origin tells the core that the choice was made in this window.
                    return chooseHypothesis(windows_.g, view_, chosen, HypothesisOrigin::MainWindow);
                });
        });
    }
}

void TForm1::applyChoice(const std::function<bool()>& choose) {
    // The watch must be created before the choice is made, so that it can compare the inputs from
    // before with those after it. The title is updated last because it shows the resulting changed
    // flag.
    const InputWatch watch(windows_.g);
    // The choice may edit view_ in place; its true result means that the window has to follow.
    if (choose()) apply(view_);
    watch.markChanges(windows_.g);
    showInputState();
}

void TForm1::connectCommands() {
    // The dialogs are created when first opened: each command asks for its dialog when it runs.
    using DialogOf = GearDialog* (*)(ProgramWindows&);
    // Connects a button to a dialog that is looked up at the moment of the click. The lambdas
    // below capture nothing and so convert to plain function pointers.
    const auto opens = [this](QPushButton* button, DialogOf dialog) {
        connect(button, &QPushButton::clicked, this, [this, dialog] { openInputDialog(dialog(windows_)); });
    };
    opens(geometry_, [](ProgramWindows& w) -> GearDialog* { return w.geometry(); });
    opens(materials_, [](ProgramWindows& w) -> GearDialog* { return w.materials(); });
    opens(dimensions_, [](ProgramWindows& w) -> GearDialog* { return w.dimensions(); });
    opens(otherFactors_, [](ProgramWindows& w) -> GearDialog* { return w.otherFactors(); });
    opens(serviceLife_, [](ProgramWindows& w) -> GearDialog* { return w.serviceLife(); });
    connect(accuracy_, &QPushButton::clicked, this, [this] {
        // Lives until the handler returns, so it spans the update of the deviations as well as the
        // checks.
        const InputCommand command(windows_);
        // The deviations are brought up to date first, because the command after it checks them
        // against their ranges.
        updateDeviations(windows_.g);
        // The ISO 1328-1 range checks of the deviations by grade, then the dialog.
        accuracyCommand(windows_.g, windows_.ui);
        showChoices();
        showInputState();
    });
    connect(khbeta_, &QPushButton::clicked, this, [this] {
        // Set on each press, before the dialog opens, so its help button is hidden however it was
        // left.
        windows_.khbeta()->setHelpButtonShown(false);
        openInputDialog(windows_.khbeta());
    });
    connect(load_, &QPushButton::clicked, this, [this] {
        const InputCommand command(windows_);
        // The face widths are worked out before the loading dialog opens and within the scope of
        // the same command object.
        faceWidths(windows_.g);
        openInputDialog(windows_.loading());
    });
    connect(calculation_, &QPushButton::clicked, this, &TForm1::calculation);
    connect(drawResults_, &QPushButton::clicked, this, &TForm1::drawResults);
    connect(damages_, &QPushButton::clicked, this, [this] { windows_.damages()->openModeless(); });
    connect(validity_, &QPushButton::clicked, this, [this] { windows_.validity()->openModeless(); });
    connect(saveData_, &QPushButton::clicked, this, &TForm1::saveDataFiles);
    connect(loadData_, &QPushButton::clicked, this, &TForm1::loadDataFile);
    connect(recentMenu_, &QMenu::aboutToShow, this, &TForm1::offerRecentFiles);
    connect(help_, &QPushButton::clicked, this, [this] { windows_.openHelp(kHelpContents); });
    connect(end_, &QPushButton::clicked, this, &QWidget::close);
    connect(variants_, &QPushButton::clicked, this, [this] { windows_.showModeless(variantsWindow()); });
    connect(sizing_, &QPushButton::clicked, this, [this] { windows_.showModeless(sizingWindow()); });
}

// Common ending of the input commands: whatever the dialog changed, the radio buttons, the
// required safeties and the title are read again from the data afterwards.
void TForm1::openInputDialog(GearDialog* dialog) {
    dialog->openInput();
    showChoices();
    showInputState();
}

void TForm1::drawResults() {
    // The curves are prepared before the window that shows them is opened.
    prepareDrawResults(windows_.g, windows_.ui);
    windows_.courses()->openModal();
}

void TForm1::calculation() {
    showOutcome(runCalculation(windows_.g, windows_.ui));
}

// Besides the inputs, the core is told whether results are on display, so that the file holds
// results when they match what the user sees. The settings are written even after a cancelled or
// failed save, because the folder or the list of files may have changed on the way.
bool TForm1::saveDataFiles() {
    const bool saved = saveDataCommand(windows_.g, windows_.ui, *windows_.fileDialogs, windows_.dataFiles,
                                       currentStamp(), savedResults());
    writeDataFileSettings(windows_.dataFiles);
    showInputState();
    return saved;
}

ReportDocument TForm1::shownReport() {
    return printReport(windows_.g, windows_.ui, {windows_.dataFiles.current.string(), currentStamp()});
}

// Returns false both when the user cancels the name and when the file cannot be written; the
// second case alone gives a message.
bool TForm1::printReportToPdf() {
    DataFiles& files = windows_.dataFiles;
    const auto chosen = windows_.fileDialogs->choosePdfName(files.folder, suggestedReportName(files.current));
    if (!chosen) return false;
    // The folder is remembered before the report is written, so it is offered next time even if
    // this attempt fails.
    chooseInFolderOf(files, *chosen);
    writeDataFileSettings(files);
    const std::optional<FileFailure> failure = writeReportPdf(shownReport(), *chosen);
    if (!failure) return true;
    windows_.ui.message(std::string(kCannotPrintMessage) + "\r\r" + failure->text(), Caption::Error);
    return false;
}

void TForm1::printReportToPrinter() {
    QPrinter printer(QPrinter::HighResolution);
    // The page size is set before the dialog is created, which makes A4 its starting value while
    // the user can still change it.
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) printReportDocument(shownReport(), printer);
}

// The actual loading is wrapped in a function so that the file dialog appears after the question
// about unsaved inputs, not before it.
void TForm1::loadDataFile() {
    loadWith([this] {
        return loadDataCommand(windows_.g, windows_.ui, *windows_.fileDialogs, windows_.dataFiles);
    });
}

void TForm1::loadRecentFile(const std::filesystem::path& dataFile) {
    // An unavailable file ends the command before the inputs or the shown results are touched. The
    // settings are still written, since the check works on the record that holds the recent list.
    if (!recentFileAvailable(windows_.dataFiles, windows_.ui, dataFile)) {
        writeDataFileSettings(windows_.dataFiles);
        return;
    }
    openDataFile(dataFile);
}

void TForm1::openDataFile(const std::filesystem::path& dataFile) {
    loadWith(
        [this, dataFile] { return loadDataFrom(windows_.g, windows_.ui, windows_.dataFiles, dataFile); });
}

void TForm1::offerRecentFiles() {
    // Clearing the menu also deletes its old actions together with their connections, so repeated
    // openings do not pile up handlers.
    recentMenu_->clear();
    const std::vector<std::filesystem::path>& recent = windows_.dataFiles.recent;
    for (size_t k = 0; k < recent.size(); ++k) {
        // The path is copied for the action. Opening a file can change the recent list, and a
        // reference into it could then point nowhere.
        const std::filesystem::path dataFile = recent[k];
        QAction* action = recentMenu_->addAction(recentFileText(static_cast<int>(k + 1), dataFile));
        connect(action, &QAction::triggered, this, [this, dataFile] { loadRecentFile(dataFile); });
    }
    // An empty list gives one disabled line, so the arrow still shows something when pressed.
    if (recent.empty()) recentMenu_->addAction(tr("No recent data files"))->setEnabled(false);
}

bool TForm1::mayDropInputs() {
    // The qualified name is required: without it the call would find this member function and not
    // the core's. The function passed along does the saving if the user asks for it.
    return gearcap::mayDropInputs(windows_.g, windows_.ui, [this] { return saveBeforeDropping(); });
}

SavedResults TForm1::savedResults() const {
    return view_.resultsToSave ? SavedResults::Shown : SavedResults::None;
}

bool TForm1::saveBeforeDropping() {
    // Takes the save route for the current file, and its result tells the question above whether
    // the inputs may be given up.
    const bool saved = saveToCurrentFile(windows_.g, windows_.ui, *windows_.fileDialogs, windows_.dataFiles,
                                         currentStamp(), savedResults());
    writeDataFileSettings(windows_.dataFiles);
    showInputState();
    return saved;
}

// The path shared by the three ways of loading. Permission to drop the inputs comes first. The
// results are then hidden before the data change, so old results do not stand beside new inputs;
// they stay hidden if the load is refused.
void TForm1::loadWith(const std::function<LoadOutcome()>& load) {
    if (!mayDropInputs()) return;
    GearPair& g = windows_.g;
    hideResults();
    const LoadOutcome outcome = load();
    writeDataFileSettings(windows_.dataFiles);
    showInputState();
    if (outcome == LoadOutcome::Refused) return;
    // The gearing choice follows the loaded data without resetting them.
    g.loadingGuard = true;
    showChoices();
    g.loadingGuard = false;
    // Hiding the results replaced the whole view, marker included, so the marker is set again from
    // the loaded data.
    showServiceLifeMarker(g.serviceLifeOn);
    const std::string_view caption = loadedSpectrumCaption(g);
    // An empty caption means that there is no spectrum to present, and loading ends here.
    // Otherwise the spectrum window opens with the caption as its title, and the choices are read
    // again after it.
    if (caption.empty()) {
        update();
        return;
    }
    windows_.spectrum()->setWindowTitle(
        QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    windows_.spectrum()->openInput();
    showChoices();
}

// Turns the outcome of a run into what the window shows. The labels are filled while they may
// still be hidden, and apply() reveals them afterwards, so stale numbers do not appear. The view
// before the run is passed on, because the next view is derived from it.
void TForm1::showOutcome(RunOutcome outcome) {
    const GearPair& g = windows_.g;
    if (outcome == RunOutcome::Results) fillResults();
    if (outcome == RunOutcome::Schematization) fillSchematization();
    apply(viewAfterRun(g, outcome, view_));
    // A stopped run counts here as well as a complete one, while a schematization alone does not
    // bring up the notice.
    const bool ran = outcome == RunOutcome::Results || outcome == RunOutcome::Stopped;
    if (ran && destructionNoticeDue(g)) windows_.destructionNotice()->openModeless();
    // The result windows that stay open show the new run.
    for (GearDialog* shown : {static_cast<GearDialog*>(windows_.createdDamages()),
                              static_cast<GearDialog*>(windows_.createdValidity())})
        if (shown && shown->isVisible()) shown->refresh();
    showChoices();
}

VariantsWindow* TForm1::variantsWindow() {
    // Created at the first request and reused later, so the window keeps its contents between
    // openings.
    if (!variantsWindow_) variantsWindow_ = new VariantsWindow(windows_, this);
    return variantsWindow_;
}

SizingWindow* TForm1::sizingWindow() {
    if (!sizingWindow_) sizingWindow_ = new SizingWindow(windows_, this);
    return sizingWindow_;
}

// Replaces the complete data set with a variant and calculates it. The old results are hidden
// first, since they belong to the data being replaced.
void TForm1::takeVariant(const GearPair& variant) {
    hideResults();
    // The variant counts as a change of input when Save data would now write anything else.
    const InputWatch watch(windows_.g);
    const bool changedBefore = windows_.g.inputChanged;
    windows_.g = variant;
    // The assignment also copied the variant's own changed flag. The former flag is put back, so
    // earlier unsaved changes are not forgotten, and the watch then adds the change made by the
    // variant.
    windows_.g.inputChanged = changedBefore;
    watch.markChanges(windows_.g);
    showInputState();
    showChoices();
    // Done before the calculation, whose new view is derived from the current one, marker
    // included.
    showServiceLifeMarker(windows_.g.serviceLifeOn);
    calculation();
    raise();
    activateWindow();
}

void TForm1::focusCommand(MainCommand command) {
    switch (command) {
    case MainCommand::Load:
        load_->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void TForm1::showServiceLifeMarker(bool shown) {
    // Changes one member of the stored view and applies the whole, so later calls that start from
    // view_ keep the marker.
    view_.serviceLifeMarker = shown;
    apply(view_);
}

QLabel* TForm1::resultValue(const QString& symbol) const {
    // Searches by object name and gives null for a symbol that neither column shows.
    for (const ShownResult& result : results_)
        if (result.value->objectName() == symbol) return result.value;
    return nullptr;
}

void TForm1::showInputState() {
    requiredSafety_->refresh();
    setWindowTitle(QString::fromStdString(mainWindowTitle(windows_.dataFiles.current)));
    // Qt shows this flag where the title holds the placeholder [*], so the title text has to
    // contain it for the mark to appear.
    setWindowModified(windows_.g.inputChanged);
}

// The user can keep the window open by refusing to drop unsaved inputs; ignoring the event is what
// tells Qt not to close it.
void TForm1::closeEvent(QCloseEvent* event) {
    if (!mayDropInputs()) {
        event->ignore();
        return;
    }
    event->accept();
    // The program ends with its main window, whichever other windows are open.
    QCoreApplication::quit();
}

void TForm1::showEvent(QShowEvent* event) {
    // The data may have changed while the window was hidden, so the radio buttons are read again
    // before it appears.
    showChoices();
    QWidget::showEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        windows_.openHelp(kHelpContents);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Sets the radio buttons from the data. It is the single direction from data to buttons, and the
// handlers call it to undo a refused click.
void TForm1::showChoices() {
    const GearPair& g = windows_.g;
    const std::vector<std::pair<QRadioButton*, bool>> choices{
        {external_, !internalGearing(g)}, {internal_, internalGearing(g)}, {isoB_, !kvByMethodC(g)},
        {isoC_, kvByMethodC(g)},          {miner_, !haibach(g)},           {haibach_, haibach(g)}};
    for (auto [button, chosen] : choices) {
        // Without the blocker, checking a button here would count as a click and make the choice
        // again. It covers just the button being set: the partner that Qt unchecks can still
        // report off, for which the handlers make no choice.
        QSignalBlocker blocker(button);
        button->setChecked(chosen);
    }
}

// Stores the view and makes the widgets agree with it. Callers often pass view_ itself after
// editing it, in which case the assignment changes nothing.
void TForm1::apply(const ResultsView& view) {
    view_ = view;
    for (const ShownResult& result : results_)
        for (QLabel* label : {result.symbol, result.value, result.unit})
            label->setVisible(view.columns);
    drawResults_->setVisible(view.drawResults);
    damages_->setVisible(view.damages);
    validity_->setVisible(view.validityRestrictions);
    // The restrictions window must not outlast the results it describes. Asking for the created
    // window avoids building one just to close it.
    if (!view.validityRestrictions && windows_.createdValidity()) windows_.createdValidity()->close();
    // The report prints the shown results, as Save data writes them.
    printReport_->setEnabled(view.resultsToSave);
    schematization_->setVisible(view.schematization);
    serviceLifeMarker_->setVisible(view.serviceLifeMarker);
}

void TForm1::hideResults() {
    apply(hiddenResults());
}

// Brings back a view obtained elsewhere. The parts it shows are filled from the data before they
// become visible; parts it hides are not filled.
void TForm1::showRestored(const ResultsView& view) {
    if (view.columns) fillResults();
    if (view.schematization) fillSchematization();
    apply(view);
    showChoices();
    showInputState();
}

void TForm1::fillResults() {
    const GearPair& g = windows_.g;
    for (const ShownResult& result : results_) {
        // The symbol is written again with each fill, because its form depends on the kind of load
        // input in the data.
        result.symbol->setText(symbolText(resultSymbol(g, result.field->symbol)));
        // The padding of the formatted text is removed, since the label aligns the value itself.
        result.value->setText(QString::fromStdString(resultText(*result.field, g)).trimmed());
        const QColor colour =
            limitExceeded(*result.field, g) ? kExceededColour : gearColour(result.field->gear);
        const QString tip = QString::fromStdString(resultToolTip(g, *result.field));
        for (QLabel* label : {result.symbol, result.value, result.unit}) {
            setTextColour(label, colour);
            label->setToolTip(tip);
        }
    }
}

// Writes both pairs through one table of references, so bending and contact cannot drift apart.
// With forces chosen, contact of gear 2 reads g.FtHe[2] under F with the index tHe2, and its
// factor g.KaHekv[2] under K with the index AH2.
void TForm1::fillSchematization() {
    const GearPair& g = windows_.g;
    const bool forces = g.loadAsForce;
    struct Kind {
        SchematizationPair& pair;
        const char* load; // index letters of the equivalent load
        const char* ka;   // index letters of Ka
        const PerGear<double>& force;
        const PerGear<double>& torque;
        const PerGear<double>& factor;
    };
    const Kind kinds[] = {{bendingLoads_, "Fe", "AF", g.FtFe, g.TFe, g.KaFekv},
                          {contactLoads_, "He", "AH", g.FtHe, g.THe, g.KaHekv}};
    for (const Kind& kind : kinds) {
        // The gear number indexes the labels and the data alike, so it starts at 1.
        for (int gear : {1, 2}) {
            kind.pair.symbol[gear]->setText(symbolText(loadSymbol(forces, kind.load, gear)));
            kind.pair.load[gear]->setText(loadText(forces ? kind.force[gear] : kind.torque[gear]));
            kind.pair.kaSymbol[gear]->setText(symbolText(kaSymbol(kind.ka, gear)));
            kind.pair.ka[gear]->setText(factorText(kind.factor[gear]));
        }
        kind.pair.unit->setText(loadUnit(forces));
    }
}

} // namespace gearcap::ui
