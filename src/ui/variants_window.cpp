// The "Variants" window.
#include "ui/variants_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "base/replacing_file.h"
#include "dialog_rules/field_description.h"
#include "dialog_rules/field_names.h"
#include "dialog_rules/field_registry.h"
#include "study/capturing_port.h"
#include "study/scatter_picture.h"
#include "study/study_csv.h"
#include "study/variant_evaluator.h"
#include "ui/main_window.h"
#include "ui/picture_painter.h"
#include "ui/program_windows.h"
#include "ui/study_table_model.h"
#include "ui/study_window_parts.h"

namespace gearcap::ui {

namespace {

// The smallest size of the plot, which grows with the window.
constexpr int kPlotWidth = 520;
constexpr int kPlotHeight = 330;
// The rows are taken every 20 ms for at most 6 ms (and about as long to put them into the table):
// the event loop runs between, and the study's window of rows waiting absorbs what the threads
// evaluate meanwhile.
constexpr int kPollMilliseconds = 20;
constexpr auto kTakingBudget = std::chrono::milliseconds(6);
// The rows a column's width is measured on.
constexpr int kRowsMeasured = 200;
constexpr std::size_t kWaitingRows = 1 << 16;

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// A string_view need not end in a zero byte, so its length goes along.
QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The inputs a study can vary, in the order of the main window's commands: every field, check box
// and choice of the dialogs, each with what it is, its unit and what it accepts.
struct PickedInput {
    QString symbol;
    QString description;
};
// Built on the first call and shared by the pickers of all rows, so a new row does not walk the
// field tables again.
const std::vector<PickedInput>& pickableInputs() {
    static const std::vector<PickedInput> inputs = [] {
        std::vector<PickedInput> found;
        for (const DialogFields& dialog : allFieldTables())
            for (const FieldRule& rule : dialog.fields) {
                // A symbol that stands in several tables is listed once, at the rule that
                // findFieldRule() returns. showCurrentValue() looks the symbol up the same way, so
                // the description and the value come from one rule.
                if (rule.kind == FieldKind::Command || findFieldRule(rule.symbol) != &rule) continue;
                QString text = qText(rule.symbol) + QStringLiteral(" – ") +
                               QString::fromStdString(inputQuantity(rule.symbol));
                if (!rule.about.unit.empty()) text += QStringLiteral(" [") + qText(rule.about.unit) + "]";
                text += QStringLiteral(": ") + QString::fromStdString(acceptedValues(rule));
                found.push_back({qText(rule.symbol), text});
            }
        return found;
    }();
    return inputs;
}

// The entries show the descriptions and carry the symbols as item data. addInputRow() and
// inputSymbol() work with that data, so the wording of a description can change without effect on
// them.
QComboBox* inputPicker() {
    auto* picker = new QComboBox;
    for (const PickedInput& input : pickableInputs())
        picker->addItem(input.description, input.symbol);
    // Closed, the picker shows the start of the description; open, all of it.
    picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker->setMinimumContentsLength(24);
    picker->view()->setMinimumWidth(picker->view()->sizeHintForColumn(0));
    return picker;
}

} // namespace

// The two build functions run first because the calls below write into the widgets that they
// create. Qt::Window makes this a window of its own although it has a parent.
VariantsWindow::VariantsWindow(ProgramWindows& windows, QWidget* parent)
    : QWidget(parent, Qt::Window), windows_(windows) {
    setObjectName(QStringLiteral("VariantsWindow"));
    setWindowTitle(tr("Variants"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildInputs());
    layout->addWidget(buildResults(), 1);
    poll_ = new QTimer(this);
    poll_->setInterval(kPollMilliseconds);
    connect(poll_, &QTimer::timeout, this, &VariantsWindow::pollStudy);
    addInputRow(QStringLiteral("z1"), {});
    addInputRow(QStringLiteral("mn"), {});
    showDesignRequirement();
    redrawPlot();
    resize(1180, 760);
}

// Members are destroyed in reverse order of their declaration: execution_, declared last, goes
// before the arrivals, the threads and the plan that it was given. Keep it last in the class.
VariantsWindow::~VariantsWindow() = default;

QWidget* VariantsWindow::buildInputs() {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* varied = new QGroupBox(tr("Varied inputs"));
    auto* variedLayout = new QVBoxLayout(varied);
    inputs_ = new QTableWidget(0, 2);
    inputs_->setObjectName(QStringLiteral("variedInputs"));
    inputs_->setHorizontalHeaderLabels({tr("Input"), tr("Values: V1,V2,... or FROM:TO:STEP")});
    inputs_->horizontalHeader()->setStretchLastSection(true);
    inputs_->verticalHeader()->hide();
    inputs_->setColumnWidth(0, 250);
    inputs_->setMinimumWidth(470);
    variedLayout->addWidget(inputs_);
    auto* rowButtons = new QHBoxLayout;
    QPushButton* add = namedButton(tr("Add input"), "addInput");
    QPushButton* remove = namedButton(tr("Remove input"), "removeInput");
    rowButtons->addWidget(add);
    rowButtons->addWidget(remove);
    rowButtons->addStretch();
    variedLayout->addLayout(rowButtons);
    layout->addWidget(varied, 1);
    connect(add, &QPushButton::clicked, this, [this] { addInputRow(QStringLiteral("z1"), {}); });
    connect(remove, &QPushButton::clicked, this, [this] {
        // Without a current cell currentRow() is -1, and the first row is removed.
        if (inputs_->rowCount() > 0) inputs_->removeRow(std::max(inputs_->currentRow(), 0));
    });

    auto* required = new QGroupBox(tr("Required safety factors"));
    auto* requiredLayout = new QGridLayout(required);
    requiredSF_ = new QLineEdit;
    requiredSF_->setObjectName(QStringLiteral("requiredSF"));
    requiredSH_ = new QLineEdit;
    requiredSH_->setObjectName(QStringLiteral("requiredSH"));
    requiredLayout->addWidget(new QLabel(tr("Bending  SF1, SF2 >=")), 0, 0);
    requiredLayout->addWidget(requiredSF_, 0, 1);
    requiredLayout->addWidget(new QLabel(tr("Contact  SH1, SH2 >=")), 1, 0);
    requiredLayout->addWidget(requiredSH_, 1, 1);
    resume_ = new QCheckBox(tr("Answer \"Resume\" to the rim check question"));
    resume_->setObjectName(QStringLiteral("resume"));
    requiredLayout->addWidget(resume_, 2, 0, 1, 2);
    layout->addWidget(required);

    auto* runRow = new QHBoxLayout;
    start_ = namedButton(tr("Start"), "start");
    cancel_ = namedButton(tr("Cancel"), "cancel");
    cancel_->setEnabled(false);
    export_ = namedButton(tr("Export CSV"), "exportCsv");
    export_->setEnabled(false);
    QPushButton* help = namedButton(tr("Help"), "help");
    runRow->addWidget(start_);
    runRow->addWidget(cancel_);
    runRow->addStretch();
    runRow->addWidget(export_);
    runRow->addWidget(help);
    connect(help, &QPushButton::clicked, this, [this] { windows_.openHelp(kHelpContext); });
    layout->addLayout(runRow);
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setValue(0);
    layout->addWidget(progress_);
    rate_ = new QLabel;
    rate_->setObjectName(QStringLiteral("rate"));
    layout->addWidget(rate_);
    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setWordWrap(true);
    layout->addWidget(summary_);
    connect(start_, &QPushButton::clicked, this, &VariantsWindow::startStudy);
    connect(cancel_, &QPushButton::clicked, this, &VariantsWindow::cancelStudy);
    connect(export_, &QPushButton::clicked, this, &VariantsWindow::chooseExportFile);
    return panel;
}

QWidget* VariantsWindow::buildResults() {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    model_ = new StudyTableModel(this);
    results_ = rowsView(model_, "results");
    // Fitting the columns looks at no more than this number of rows, so its cost does not grow
    // with the table. A wider text further down may be cut off.
    results_->horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
    // The table and the plot share the height by their stretches, whatever the table's rows ask for.
    results_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    results_->setMinimumHeight(160);
    layout->addWidget(results_, 3);
    // No proxy model stands between the view and model_, so the row clicked is the model's own row
    // number.
    connect(results_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { takeVariant(index.row()); });

    auto* axes = new QHBoxLayout;
    xColumn_ = new QComboBox;
    xColumn_->setObjectName(QStringLiteral("plotX"));
    yColumn_ = new QComboBox;
    yColumn_->setObjectName(QStringLiteral("plotY"));
    axes->addWidget(new QLabel(tr("Plot")));
    axes->addWidget(yColumn_);
    axes->addWidget(new QLabel(tr("against")));
    axes->addWidget(xColumn_);
    axes->addStretch();
    layout->addLayout(axes);
    plotLabel_ = new QLabel;
    plotLabel_->setObjectName(QStringLiteral("plot"));
    // The explicit minimum replaces the label's own minimum size hint, which follows its pixmap.
    // Without it a large plot would keep the window from being made smaller again.
    plotLabel_->setMinimumSize(kPlotWidth, kPlotHeight);
    plotLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    plotLabel_->installEventFilter(this);
    layout->addWidget(plotLabel_, 2);
    for (QComboBox* axis : {xColumn_, yColumn_})
        connect(axis, &QComboBox::currentIndexChanged, this, &VariantsWindow::redrawPlot);
    return panel;
}

void VariantsWindow::addInputRow(const QString& symbol, const QString& values) {
    const int row = inputs_->rowCount();
    inputs_->insertRow(row);
    QComboBox* symbols = inputPicker();
    // findData() gives -1 for a symbol that is not in the list; the first entry is chosen then.
    symbols->setCurrentIndex(std::max(symbols->findData(symbol), 0));
    inputs_->setCellWidget(row, 0, symbols);
    inputs_->setItem(row, 1, new QTableWidgetItem(values));
    // Comes after both cells are filled, because showCurrentValue() reads the picker and writes
    // into the item.
    if (values.isEmpty()) showCurrentValue(row);
    // The handler finds its row by the picker, not by the number `row`, which goes out of date
    // when a row above is removed. After row 0 of three is removed, the picker made in row 2 is
    // found in row 1.
    connect(symbols, &QComboBox::currentIndexChanged, this, [this, symbols] {
        for (int k = 0; k < inputs_->rowCount(); ++k)
            if (inputs_->cellWidget(k, 0) == symbols) showCurrentValue(k);
    });
}

void VariantsWindow::addInput(const QString& symbol, const QString& values) {
    addInputRow(symbol, values);
}

QString VariantsWindow::inputSymbol(int row) const {
    // The cast relies on addInputRow(), which alone puts widgets into this column, and puts only
    // combo boxes there. A row without one gives an empty symbol.
    const auto* symbols = static_cast<QComboBox*>(inputs_->cellWidget(row, 0));
    return symbols ? symbols->currentData().toString() : QString();
}

// The values start from the field's text for the current data set.
void VariantsWindow::showCurrentValue(int row) {
    const FieldRule* rule = findFieldRule(inputSymbol(row).toStdString());
    if (rule) inputs_->item(row, 1)->setText(qText(fieldText(*rule, windows_.g)).trimmed());
}

void VariantsWindow::showEvent(QShowEvent* event) {
    const GearPair& g = windows_.g;
    // Values typed by the user survive closing and reopening while the data set keeps its own.
    // With SFmin 1.4 shown and 1.6 typed, 1.6 stays; once SFmin becomes 1.5, both fields are
    // written anew from the data set.
    if (g.SFmin != shownSFmin_ || g.SHmin != shownSHmin_) showDesignRequirement();
    QWidget::showEvent(event);
}

// Remembers the numbers and not their texts, so showEvent() notices a change even where the
// formatted text would look the same.
void VariantsWindow::showDesignRequirement() {
    const GearPair& g = windows_.g;
    shownSFmin_ = g.SFmin;
    shownSHmin_ = g.SHmin;
    setRequiredSafetyFactors(qText(fieldText(*findFieldRule("SFmin"), g)).trimmed(),
                             qText(fieldText(*findFieldRule("SHmin"), g)).trimmed());
}

void VariantsWindow::setRequiredSafetyFactors(const QString& SF, const QString& SH) {
    requiredSF_->setText(SF);
    requiredSH_->setText(SH);
}

// Appends to `plan`, so the caller passes an empty one. After a refusal the plan may already hold
// the rows before the bad one and must not be used.
bool VariantsWindow::readPlan(StudyPlan& plan) {
    for (int row = 0; row < inputs_->rowCount(); ++row) {
        const std::string symbol = inputSymbol(row).toStdString();
        // The row becomes one text for the parser: z1 with the cell " 17,18 " gives "z1=17,18".
        const std::string text = symbol + "=" + inputs_->item(row, 1)->text().trimmed().toStdString();
        auto parsed = parseVariation(text);
        if (auto* error = std::get_if<std::string>(&parsed)) {
            windows_.ui.message("Invalid values of " + symbol + ": " + *error, Caption::Error);
            return false;
        }
        plan.variations.push_back(std::move(std::get<Variation>(parsed)));
    }
    // startStudy() dereferences variantCount() without a test and relies on this check.
    if (!variantCount(plan)) {
        windows_.ui.message("The study has more than " + std::to_string(kMaxVariants) +
                                " variants, more than its variant numbers hold.",
                            Caption::Error);
        return false;
    }
    return true;
}

// Joins the fields into one text, "SF=1.4,SH=1.1" for 1.4 and 1.1. `requirement` is written only
// when the text parses.
bool VariantsWindow::readRequirement(Requirement& requirement) {
    auto parsed = parseRequirement("SF=" + requiredSF_->text().trimmed().toStdString() +
                                   ",SH=" + requiredSH_->text().trimmed().toStdString());
    if (std::holds_alternative<std::string>(parsed)) {
        windows_.ui.message("Invalid input of the required safety factors", Caption::Error);
        return false;
    }
    requirement = std::get<Requirement>(parsed);
    return true;
}

// Reads all input into local objects first, so a refusal leaves the last study, its rows and its
// plan as they were. After that base_ and plan_ are replaced together with the table:
// takeVariant() rebuilds a row's variant from them, and later edits of the data set or of the
// input rows do not change what the rows mean.
bool VariantsWindow::startStudy() {
    if (running()) return false;
    StudyPlan plan;
    Requirement requirement;
    if (!readPlan(plan) || !readRequirement(requirement)) return false;
    plan_ = std::move(plan);
    requirement_ = requirement;
    base_ = windows_.g;
    const std::uint64_t total = *variantCount(plan_);
    // running() was false above, so no execution still uses the pool that may be replaced here.
    if (!studyThreads_ || studyThreads_->count() != static_cast<std::size_t>(std::max(threads_, 1)))
        studyThreads_ = std::make_unique<StudyThreads>(threads_);
    StudyTable table(plan_, requirement_);
    table.setRowLimit(rowLimit_);
    model_->setTable(std::move(table));
    // A new table starts in variant order, so no header may keep the sort arrow of the study
    // before.
    results_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // The local table has been moved from; the arrivals are built from the one that the model now
    // holds. This has to follow setTable().
    arrivals_ = std::make_unique<TableArrivals>(*model_->table());
    counts_ = {};
    execution_ = std::make_unique<StudyExecution>(base_, plan_, VariantRange{0, total}, resume_->isChecked(),
                                                  *studyThreads_, *arrivals_, kWaitingRows);
    started_ = std::chrono::steady_clock::now();
    // The progress bar counts in int, so large studies take several variants per step. 1,000,000
    // variants give a scale of 0 + 1 = 1; 5,000,000,000 give 2 + 1 = 3 and a range of
    // 1,666,666,666 steps.
    progressScale_ = total / INT_MAX + 1;
    progress_->setRange(0, static_cast<int>(total / progressScale_));
    progress_->setValue(0);
    rate_->clear();
    summary_->setText(tr("%1 variants on %2 threads ...").arg(total).arg(threads_));
    start_->setEnabled(false);
    cancel_->setEnabled(true);
    export_->setEnabled(false);
    poll_->start();
    return true;
}

// Needs execution_ for the numbers delivered and in total, so it runs before finishStudy() drops
// it.
void VariantsWindow::showArrivals() {
    const bool first = model_->rowCount() == 0;
    model_->addRows(arrivals_->takeBatch());
    counts_ = arrivals_->summary();
    // The columns are fitted when the first rows come and once more in finishStudy(). Fitting them
    // at each poll would make them jump while the user reads.
    if (first && model_->rowCount() > 0) results_->resizeColumnsToContents();
    const std::uint64_t done = execution_->delivered();
    progress_->setValue(static_cast<int>(done / progressScale_));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    // No time may have passed yet on the clock, and the rate would divide by zero. 50,000 variants
    // after 2.5 s show as 20000 variants/s.
    if (seconds > 0)
        rate_->setText(tr("%1 of %2 variants, %3 variants/s")
                           .arg(done)
                           .arg(execution_->total())
                           .arg(static_cast<double>(done) / seconds, 0, 'f', 0));
}

// Each tick hands over rows within the time budget and shows them. The last rows are shown before
// the study is finished, so the final counts include them.
void VariantsWindow::pollStudy() {
    if (!execution_) return;
    const bool ended = execution_->deliverReady(kTakingBudget);
    showArrivals();
    if (ended) finishStudy();
}

// Does nothing without a running study, so closeEvent() can call it unasked. deliverAll() stands
// between cancel() and showArrivals() so that the rows it hands over still reach the table and the
// counts; the end is then the same as that of a complete study.
void VariantsWindow::cancelStudy() {
    if (!execution_) return;
    execution_->cancel();
    execution_->deliverAll();
    showArrivals();
    finishStudy();
}

void VariantsWindow::finishStudy() {
    poll_->stop();
    // Read before reset() destroys the execution. From the reset on, running() is false and a new
    // study can start.
    const bool cancelled = execution_->cancelled();
    execution_.reset();
    results_->resizeColumnsToContents();
    // The axes are remembered by name because another study may have other columns or another
    // order of them. Empty pickers, as after the first study, start with aw and Smin. A name that
    // the new table lacks leaves the first entry chosen, which the picker selected when it was
    // filled.
    const QString x = xColumn_->count() ? xColumn_->currentText() : QStringLiteral("aw");
    const QString y = yColumn_->count() ? yColumn_->currentText() : QStringLiteral("Smin");
    {
        // Clearing and refilling would run redrawPlot() through currentIndexChanged for passing
        // choices; the call at the end draws once with the final ones.
        const QSignalBlocker blockX(xColumn_);
        const QSignalBlocker blockY(yColumn_);
        xColumn_->clear();
        yColumn_->clear();
        for (const std::string& name : table()->columnNames()) {
            if (name == "state" || name == "message" || name == "passes") continue;
            xColumn_->addItem(qText(name));
            yColumn_->addItem(qText(name));
        }
        xColumn_->setCurrentText(x);
        yColumn_->setCurrentText(y);
    }
    start_->setEnabled(true);
    cancel_->setEnabled(false);
    export_->setEnabled(true);
    showSummary();
    // showSummary() replaces the whole text, so the prefix is added after it.
    if (cancelled) summary_->setText(tr("Cancelled: ") + summary_->text());
    redrawPlot();
}

void VariantsWindow::showSummary() {
    QString text = tr("%1 variants: %2 valid, %3 stopped, %4 refused; %5 meet the requirements")
                       .arg(counts_.variants())
                       .arg(counts_.byState[0])
                       .arg(counts_.byState[1])
                       .arg(counts_.byState[2])
                       .arg(counts_.passing);
    const StudyTable& t = *table();
    // The counts above cover the rows that the table dropped too. With 250,000 variants and a
    // limit of 100,000 the text counts 250,000 and adds that 100,000 are kept, naming the column
    // that decided which.
    if (t.droppedRows() > 0)
        text += tr(". The table keeps the first %1 by %2; gearcap-cli writes every row.")
                    .arg(t.rowCount())
                    .arg(qText(t.columnNames()[t.sortColumn()]));
    summary_->setText(text);
}

const StudyTable* VariantsWindow::table() const {
    return model_->table();
}

void VariantsWindow::setPlotColumns(const QString& x, const QString& y) {
    xColumn_->setCurrentText(x);
    yColumn_->setCurrentText(y);
    // A changed picker has already redrawn the plot through its signal; this call covers names
    // that were chosen before.
    redrawPlot();
}

// Draws a plain background while there is no table or a picker names no column of it, as before
// the first study ends. A resize during a later study plots the rows that the table holds by then.
void VariantsWindow::redrawPlot() {
    const StudyTable* t = table();
    const auto x = t ? t->columnIndex(xColumn_->currentText().toStdString()) : std::nullopt;
    const auto y = t ? t->columnIndex(yColumn_->currentText().toStdString()) : std::nullopt;
    const int width = std::max(plotLabel_->width(), kPlotWidth);
    const int height = std::max(plotLabel_->height(), kPlotHeight);
    if (t && x && y) {
        plot_ = paintPicture(scatterPicture(*t, *x, *y, width, height));
    } else {
        plot_ = QImage(width, height, QImage::Format_RGB32);
        plot_.fill(kDrawingBackground);
    }
    plotLabel_->setPixmap(QPixmap::fromImage(plot_));
}

bool VariantsWindow::exportCsv(const QString& path) {
    if (!table()) return false;
    ReplacingFile file(path.toStdString());
    const WriteBytes write = [&](std::string_view bytes) { return file.write(bytes); };
    // commit() is reached only when all rows were written. A failure of either step leads to the
    // message below, with the reason that the file recorded.
    if (writeCsv(*table(), write, true) && file.commit()) return true;
    windows_.ui.message("The file " + path.toStdString() + " cannot be written: " + file.failure()->reason +
                            ".",
                        Caption::Error);
    return false;
}

void VariantsWindow::chooseExportFile() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Export CSV"), QStringLiteral("variants.csv"),
                                                      tr("CSV files (*.csv)"));
    if (!path.isEmpty()) exportCsv(path);
}

// Rebuilds the variant instead of reading it from the row: the row gives the variant's number, and
// applyVariant() sets the inputs of that number on a copy of base_. The number stays right however
// the table is sorted. If the variant is refused, the first text that the port captured is shown
// and the main window is left alone.
void VariantsWindow::takeVariant(int row) {
    const StudyTable* t = table();
    if (!t || row < 0 || static_cast<std::size_t>(row) >= t->rowCount()) return;
    GearPair variant = base_;
    CapturingPort quiet(resume_->isChecked());
    if (!applyVariant(variant, quiet, plan_, t->row(static_cast<std::size_t>(row)).index)) {
        windows_.ui.message(quiet.firstText(), Caption::Error);
        return;
    }
    windows_.mainWindow->takeVariant(variant);
}

void VariantsWindow::closeEvent(QCloseEvent* event) {
    // Ends the study with the window, so that neither the timer nor the threads work on for a
    // closed one. The rows delivered so far stay in the table.
    cancelStudy();
    QWidget::closeEvent(event);
}

void VariantsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        windows_.openHelp(kHelpContext);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool VariantsWindow::eventFilter(QObject* watched, QEvent* event) {
    // The comparison of sizes ends the cycle in which a new pixmap causes another layout and
    // resize: a plot that already has the label's size is not drawn again. The event still goes on
    // to the label.
    if (watched == plotLabel_ && event->type() == QEvent::Resize && plot_.size() != plotLabel_->size())
        redrawPlot();
    return QWidget::eventFilter(watched, event);
}

} // namespace gearcap::ui
