// The "Sizing" window.
#include "ui/sizing_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <climits>
#include <unordered_set>

#include "base/number_text.h"
#include "dialog_rules/field_registry.h"
#include "study/capturing_port.h"
#include "study/sizing_objectives.h"
#include "study/variation.h"
#include "ui/main_window.h"
#include "ui/picture_painter.h"
#include "ui/program_windows.h"
#include "ui/study_table_model.h"
#include "ui/study_window_parts.h"

namespace gearcap::ui {

namespace {

// The plot label is fixed to this size and the picture is drawn for it, so the two must stay equal
// in pixels.
constexpr int kPlotWidth = 560;
constexpr int kPlotHeight = 360;
// Each tick of 20 ms hands the execution a budget of 6 ms for delivering rows, which leaves the
// rest of the tick for painting and input while a sizing runs.
constexpr int kPollMilliseconds = 20;
constexpr auto kTakingBudget = std::chrono::milliseconds(6);

// The inputs of the duty the window shows, those the data set's load form and life unit use.
constexpr std::string_view kDutySymbols[] = {"Tjm", "Ftjm", "n1", "NL1", "NL1h", "KA"};

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// Writes the values in the form the range fields are read back in: 1, 1.5 and 2 become "1,1.5,2",
// and an empty list gives an empty text.
std::string joined(const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& value : values)
        text += (text.empty() ? "" : ",") + value;
    return text;
}

std::string trimmedText(const QLineEdit* field) {
    return field->text().trimmed().toStdString();
}

} // namespace

// The rows on their way from the threads: every candidate that ran through is kept as a point of
// the plot, and the filter keeps the Pareto front, which it hands over at the end.
class SizingWindow::Arrivals : public RowSink {
  public:
    // The filter is built on front, so front has to stay declared before it: members are
    // initialised in the order of their declaration. The layout must have the columns mass and aw,
    // and both it and the points must outlive this object.
    Arrivals(const StudyLayout& layout, std::vector<SizingPoint>& points)
        : filter(layout, true, front), layout_(layout), points_(points), mass_(*layout.columnIndex("mass")),
          aw_(*layout.columnIndex("aw")) {}

    void format(const VariantRow& row, std::string& text) const override { filter.format(row, text); }
    bool take(const VariantRow& row, std::string_view text) override {
        // A row without a mass gives no point but still goes to the filter, which counts it. A row
        // with a mass is expected to have a centre distance too. The front flag starts as false
        // because a later candidate can still push this one off the front.
        if (const std::optional<double> mass = layout_.number(row, mass_))
            points_.push_back({*layout_.number(row, aw_), *mass, layout_.passes(row), false, row.index});
        return filter.take(row, text);
    }
    // The front's candidates marked on their points.
    void markFront() {
        // Points and front rows are matched by candidate index, as the two lists differ in length.
        // Needs the filter finished and front.rows not yet moved into the table.
        std::unordered_set<std::uint64_t> onFront;
        for (const VariantRow& row : front.rows)
            onFront.insert(row.index);
        for (SizingPoint& point : points_)
            point.onFront = onFront.count(point.candidate) > 0;
    }

    CollectedRows front;
    SizingFilter filter;

  private:
    const StudyLayout& layout_;
    std::vector<SizingPoint>& points_;
    const std::size_t mass_;
    const std::size_t aw_;
};

// Builds the inputs, then the results, and fills them from the data set. A run goes from
// startSizing, which checks the inputs and starts the threads, through pollSizing on the timer to
// finishSizing, which fills the table and the plot. Despite its parent the widget is a window of
// its own.
SizingWindow::SizingWindow(ProgramWindows& windows, QWidget* parent)
    : QWidget(parent, Qt::Window), windows_(windows) {
    setObjectName(QStringLiteral("SizingWindow"));
    setWindowTitle(tr("Sizing"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildInputs());
    layout->addWidget(buildResults(), 1);
    poll_ = new QTimer(this);
    poll_->setInterval(kPollMilliseconds);
    connect(poll_, &QTimer::timeout, this, &SizingWindow::pollSizing);
    showDataSet();
    redrawPlot();
    resize(1240, 800);
}

// Defined here and not in the header because destroying arrivals_ needs the complete type
// Arrivals, which only this file has.
SizingWindow::~SizingWindow() = default;

QLineEdit* SizingWindow::addField(QFormLayout* form, const QString& label, const char* name,
                                  const QString& text) {
    auto* field = new QLineEdit(text);
    field->setObjectName(QString::fromLatin1(name));
    form->addRow(label, field);
    return field;
}

QLineEdit* SizingWindow::addPrefilled(QFormLayout* form, const QString& label, std::string_view symbol,
                                      const char* name, bool hideUnused) {
    QLineEdit* field = addField(form, label, name, {});
    // The form is remembered only for fields whose row may be hidden; a null form means the row
    // stays. The shown text starts empty like the field itself, so the first showDataSet sees an
    // unchanged field and fills it.
    prefilled_.push_back({std::string(symbol), field, hideUnused ? form : nullptr, {}});
    return field;
}

QWidget* SizingWindow::buildInputs() {
    auto* panel = new QWidget;
    panel->setMaximumWidth(470);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* duty = new QGroupBox(tr("Duty (of the data set)"));
    auto* dutyForm = new QFormLayout(duty);
    for (std::string_view symbol : kDutySymbols) {
        // A unit is added in brackets only when the rule has one. Each duty symbol must be known
        // to the field registry.
        const std::string unit(findFieldRule(symbol)->about.unit);
        addPrefilled(dutyForm, qText(std::string(symbol) + (unit.empty() ? "" : " [" + unit + "]")), symbol,
                     std::string(symbol).c_str(), true);
    }
    // The duty fields are the first entries of prefilled_, and readBase goes through exactly this
    // many. With the six duty symbols this is 6, so the duty group has to be built before any
    // other prefilled field.
    dutyFields_ = prefilled_.size();
    layout->addWidget(duty);

    auto* pairs = new QGroupBox(tr("Pairs"));
    auto* pairsForm = new QFormLayout(pairs);
    ratio_ = addPrefilled(pairsForm, tr("Gear ratio u = z2 / z1"), "u", "ratio", false);
    tolerance_ = addField(pairsForm, tr("Largest deviation of z2 / z1 from u"), "tolerance",
                          QString::number(SizingPlan{}.tolerance));
    hunting_ = new QCheckBox(tr("Only z1 and z2 without a common factor"));
    hunting_->setObjectName(QStringLiteral("hunting"));
    pairsForm->addRow(hunting_);
    const SizingRanges ranges = defaultSizingRanges();
    pairsForm->addRow(new QLabel(tr("Values: V1,V2,... or FROM:TO:STEP")));
    modules_ = addField(pairsForm, tr("Modules mn [mm]"), "mn", qText(joined(ranges.mn)));
    // The list of modules can be longer than the field; the cursor at the start shows its
    // beginning.
    modules_->setCursorPosition(0);
    pinionTeeth_ = addField(pairsForm, tr("Pinion teeth z1"), "z1", QStringLiteral("17:40:1"));
    helixAngles_ = addField(pairsForm, tr("Helix angles Beta [°]"), "Beta", qText(joined(ranges.Beta)));
    widthRatios_ = addField(pairsForm, tr("Face width ratios b / d1"), "bd", QStringLiteral("0.5:1.2:0.1"));
    layout->addWidget(pairs);

    auto* shifts = new QGroupBox(tr("Centre distance and profile shift"));
    auto* shiftsForm = new QFormLayout(shifts);
    fixedCentres_ = new QCheckBox(tr("Centre distance fixed by the housing"));
    fixedCentres_->setObjectName(QStringLiteral("fixedCentreDistance"));
    shiftsForm->addRow(fixedCentres_);
    centreDistance_ = addPrefilled(shiftsForm, tr("Centre distance aw [mm]"), "aw", "aw", false);
    shiftSum_ =
        addField(shiftsForm, tr("Shift sum x1 + x2 (free centre distance)"), "shiftSum", QStringLiteral("0"));
    // The item data are the words readPlan passes to parseShiftSplit, whose result it uses
    // unchecked. The visible texts can be translated freely, the data cannot.
    split_ = new QComboBox;
    split_->setObjectName(QStringLiteral("split"));
    split_->addItem(tr("equal sliding at the tips"), QStringLiteral("sliding"));
    split_->addItem(tr("equal root safety SF1 = SF2"), QStringLiteral("bending"));
    split_->addItem(tr("all on the pinion"), QStringLiteral("none"));
    shiftsForm->addRow(tr("Split"), split_);
    // Exactly one of the two fields is enabled at a time. readPlan relies on this: it demands a
    // number only from enabled fields. The call after the connect sets the state for the box as it
    // starts, unchecked.
    const auto showCentres = [this] {
        centreDistance_->setEnabled(fixedCentres_->isChecked());
        shiftSum_->setEnabled(!fixedCentres_->isChecked());
    };
    connect(fixedCentres_, &QCheckBox::toggled, this, showCentres);
    showCentres();
    layout->addWidget(shifts);

    auto* required = new QGroupBox(tr("Required safety factors"));
    auto* requiredForm = new QFormLayout(required);
    requiredSF_ = addPrefilled(requiredForm, tr("Bending  SF1, SF2 >="), "SFmin", "requiredSF", false);
    requiredSH_ = addPrefilled(requiredForm, tr("Contact  SH1, SH2 >="), "SHmin", "requiredSH", false);
    layout->addWidget(required);

    auto* runRow = new QHBoxLayout;
    start_ = namedButton(tr("Start"), "start");
    cancel_ = namedButton(tr("Cancel"), "cancel");
    cancel_->setEnabled(false);
    runRow->addWidget(start_);
    runRow->addWidget(cancel_);
    runRow->addStretch();
    layout->addLayout(runRow);
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setValue(0);
    layout->addWidget(progress_);
    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setWordWrap(true);
    layout->addWidget(summary_);
    layout->addStretch();
    connect(start_, &QPushButton::clicked, this, &SizingWindow::startSizing);
    connect(cancel_, &QPushButton::clicked, this, &SizingWindow::cancelSizing);
    return panel;
}

QWidget* SizingWindow::buildResults() {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Pareto front: no other pair is lighter, smaller and safer at once")));
    model_ = new StudyTableModel(this);
    results_ = rowsView(model_, "front");
    layout->addWidget(results_, 1);
    // A double click on a row of the front takes that pair over into the main window.
    connect(results_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { takeCandidate(index.row()); });
    plotLabel_ = new QLabel;
    plotLabel_->setObjectName(QStringLiteral("plot"));
    plotLabel_->setFixedSize(kPlotWidth, kPlotHeight);
    layout->addWidget(plotLabel_);
    return panel;
}

void SizingWindow::showEvent(QShowEvent* event) {
    // While a sizing runs the inputs keep the texts it was started with; otherwise they follow the
    // data set each time the window appears.
    if (!running()) showDataSet();
    QWidget::showEvent(event);
}

// The text of each prefilled field for the data set: a field's own text, or nothing for a duty
// field that the data set's load form or life unit does not use.
std::string SizingWindow::dataSetText(const Prefilled& field) const {
    const GearPair& g = windows_.g;
    // The ratio comes from the tooth counts and not from a field rule: 20 and 40 teeth give 2.
    // Every other prefilled symbol must have a rule.
    if (field.symbol == "u") return shortestReal(g.z[2] / g.z[1]);
    const FieldRule* rule = findFieldRule(field.symbol);
    // Only the duty fields carry a form, so the case test never empties the centre distance or the
    // required safety factors.
    if (field.form && rule->inCase && !rule->inCase(g)) return {};
    return qText(fieldText(*rule, g)).trimmed().toStdString();
}

// A field the user changed since it was shown keeps the user's text.
void SizingWindow::showDataSet() {
    for (Prefilled& field : prefilled_) {
        const std::string text = dataSetText(field);
        // The comparison uses the old shown text, so it has to come before the update below. Shown
        // 1450, typed 1500, data set now 1480: the field keeps 1500 and shown becomes 1480, so
        // readBase still sees a change.
        if (trimmedText(field.edit) == field.shown) field.edit->setText(qText(text));
        field.shown = text;
        // An empty text means the data set does not use this duty field, and its whole row with
        // the label disappears.
        if (field.form) field.form->setRowVisible(field.edit, !text.empty());
    }
}

void SizingWindow::refuse(const std::string& text) {
    windows_.ui.message(text, Caption::Error);
}

// The data set with the duty fields the user changed, through their rules.
bool SizingWindow::readBase(GearPair& base) {
    // Works on a copy, so neither a refused input nor an accepted one alters the data set of the
    // program.
    base = windows_.g;
    if (internalGearing(base)) {
        refuse("Sizing takes external gearing only.");
        return false;
    }
    // The rules report to this port and not to the user; the first text it caught becomes the
    // reason given in the refusal.
    CapturingPort port(false);
    for (std::size_t k = 0; k < dutyFields_; ++k) {
        const Prefilled& field = prefilled_[k];
        const std::string text = trimmedText(field.edit);
        // Hidden fields have an empty shown text and are skipped even if something is left in
        // them. An unchanged field is skipped too, so the copy keeps the stored value and not the
        // one rounded for display.
        if (field.shown.empty() || text == field.shown) continue;
        if (!findFieldRule(field.symbol)->accept(base, port, text).accepted) {
            refuse(port.firstText().empty() ? "Invalid input of " + field.symbol : port.firstText());
            return false;
        }
    }
    return true;
}

bool SizingWindow::readPlan(SizingPlan& plan) {
    const std::pair<const char*, QLineEdit*> ranges[] = {
        {"mn", modules_}, {"z1", pinionTeeth_}, {"Beta", helixAngles_}, {"bd", widthRatios_}};
    for (const auto& [symbol, field] : ranges) {
        // Each field is parsed as "symbol=values", for example "z1=17:40:1", so the user types
        // only the part after the sign.
        auto parsed = parseValueList(std::string(symbol) + "=" + trimmedText(field));
        if (auto* error = std::get_if<std::string>(&parsed)) {
            refuse("Invalid values of " + std::string(symbol) + ": " + *error);
            return false;
        }
        setSizingRange(plan.ranges, symbol, std::move(std::get<ValueList>(parsed).values));
    }
    const std::pair<const char*, QLineEdit*> numbers[] = {{"the gear ratio u", ratio_},
                                                          {"the tolerance of u", tolerance_},
                                                          {"the shift sum", shiftSum_},
                                                          {"the centre distance aw", centreDistance_}};
    double values[4] = {};
    // The order of this list fixes the indexes below: 0 ratio, 1 tolerance, 2 shift sum, 3 centre
    // distance. A disabled field may hold anything; if it cannot be read it counts as 0, and that
    // 0 is not used, because the check box picks the enabled one of the last two.
    for (int k = 0; k < 4; ++k) {
        const std::optional<double> value = parseReal(trimmedText(numbers[k].second));
        const bool needed = numbers[k].second->isEnabled();
        if (!value && needed) {
            refuse(std::string("Invalid input of ") + numbers[k].first);
            return false;
        }
        values[k] = value.value_or(0);
    }
    plan.ratio = values[0];
    plan.tolerance = values[1];
    plan.hunting = hunting_->isChecked();
    if (fixedCentres_->isChecked())
        plan.centreDistance = values[3];
    else
        plan.shiftSum = values[2];
    plan.split = *parseShiftSplit(split_->currentData().toString().toStdString());
    // Each number can be readable and the plan still impossible, so the plan is checked as a whole
    // once it is filled.
    if (const std::optional<std::string> error = sizingPlanError(plan)) {
        refuse("The sizing cannot start: " + *error + ".");
        return false;
    }
    return true;
}

bool SizingWindow::startSizing() {
    // A second start during a run is ignored. False is also returned after each refusal, and all
    // refusals come before the first member is changed, so the previous result and its base stay
    // in place.
    if (running()) return false;
    GearPair base;
    SizingPlan plan;
    if (!readBase(base) || !readPlan(plan)) return false;
    // Both factors are put into one requirement text: 1.4 and 1.0 give "SF=1.4,SH=1.0".
    auto required = parseRequirement("SF=" + trimmedText(requiredSF_) + ",SH=" + trimmedText(requiredSH_));
    if (std::holds_alternative<std::string>(required)) {
        refuse("Invalid input of the required safety factors");
        return false;
    }
    SizingSpace space(std::move(plan));
    // Two ways to fail, told apart by the size: 0 means that no pair fits the ratio, anything else
    // that the pairs cannot be numbered.
    if (!space.countable() || space.size() == 0) {
        refuse(space.size() == 0 ? "No pair of the ranges has a ratio within the tolerance of u."
                                 : "The ranges give more pairs than their numbers hold.");
        return false;
    }
    base_ = base;
    // The old execution refers to the old candidates and arrivals, and the arrivals refer to
    // layout_, so they go in this order before the layout is replaced.
    execution_.reset();
    arrivals_.reset();
    // The layout is made from the space before the next line moves it away; from then on the space
    // is reached through candidates_.
    layout_.emplace(space, sizingRequirement(std::get<Requirement>(required), base_));
    candidates_ = std::make_unique<SizingVariants>(base_, std::move(space));
    points_.clear();
    arrivals_ = std::make_unique<Arrivals>(*layout_, points_);
    // The threads are kept from run to run and made anew only when their wanted number has
    // changed.
    if (!threadPool_ || threadPool_->count() != static_cast<std::size_t>(std::max(threads_, 1)))
        threadPool_ = std::make_unique<StudyThreads>(threads_);
    const std::uint64_t total = candidates_->space().size();
    execution_ = std::make_unique<StudyExecution>(*candidates_, VariantRange{0, total}, false, *threadPool_,
                                                  *arrivals_);
    // A progress bar counts in int, so larger totals are cut to INT_MAX. With 5,000,000,000
    // candidates the bar is full at 2,147,483,647 delivered, while the summary still names the
    // real total.
    progress_->setRange(0, static_cast<int>(std::min<std::uint64_t>(total, INT_MAX)));
    progress_->setValue(0);
    summary_->setText(tr("%1 candidate pairs on %2 threads ...").arg(total).arg(threads_));
    start_->setEnabled(false);
    cancel_->setEnabled(true);
    poll_->start();
    return true;
}

void SizingWindow::pollSizing() {
    // Without an execution there is nothing to collect.
    if (!execution_) return;
    const bool ended = execution_->deliverReady(kTakingBudget);
    progress_->setValue(static_cast<int>(std::min<std::uint64_t>(execution_->delivered(), INT_MAX)));
    if (ended) finishSizing();
}

void SizingWindow::cancelSizing() {
    if (!execution_) return;
    // What was already computed is still delivered after the cancel, so finishSizing can show the
    // front of the candidates that ran. With no run going the call does nothing, which lets
    // closeEvent use it unconditionally.
    execution_->cancel();
    execution_->deliverAll();
    finishSizing();
}

void SizingWindow::finishSizing() {
    poll_->stop();
    // Both values have to be read before the execution is released below.
    const bool cancelled = execution_->cancelled();
    const std::uint64_t total = execution_->total();
    execution_.reset();
    // The order matters: finishing the filter hands over the front, markFront needs its rows, and
    // only then are they moved into the table.
    arrivals_->filter.finish();
    arrivals_->markFront();
    StudyTable front(*layout_, std::move(arrivals_->front.rows));
    // Lightest pair first; the arrow in the header is set to match. After the move into the model
    // the table must be reached through table().
    front.sortBy(*front.columnIndex("mass"), false);
    model_->setTable(std::move(front));
    results_->horizontalHeader()->setSortIndicator(static_cast<int>(*table()->columnIndex("mass")),
                                                   Qt::AscendingOrder);
    results_->resizeColumnsToContents();
    // The first number adds the candidates left out by their shift sum to those counted: 900 and
    // 100 show as 1000. After a cancel it can be lower than the total beside it.
    const StudySummary& counts = arrivals_->filter.summary();
    QString text =
        tr("%1 of %2 candidates: %3 left out by their shift sum, %4 valid, %5 stopped, %6 refused; %7 "
           "meet the requirements, %8 on the Pareto front")
            .arg(counts.variants() + arrivals_->filter.leftOut())
            .arg(total)
            .arg(arrivals_->filter.leftOut())
            .arg(counts.byState[0])
            .arg(counts.byState[1])
            .arg(counts.byState[2])
            .arg(counts.passing)
            .arg(table()->rowCount());
    summary_->setText(cancelled ? tr("Cancelled: ") + text : text);
    start_->setEnabled(true);
    cancel_->setEnabled(false);
    redrawPlot();
}

const StudyTable* SizingWindow::table() const {
    return model_->table();
}

void SizingWindow::redrawPlot() {
    // Also called before the first run, when there are no points yet and only the empty plot is
    // drawn.
    plot_ = paintPicture(sizingScatterPicture(points_, kPlotWidth, kPlotHeight));
    plotLabel_->setPixmap(QPixmap::fromImage(plot_));
}

void SizingWindow::takeCandidate(int row) {
    const StudyTable* t = table();
    // There is no table before the first run has ended, and the row comes from the view, so both
    // are checked.
    if (!t || row < 0 || static_cast<std::size_t>(row) >= t->rowCount()) return;
    // The inputs go onto a copy of the base the sizing started from, with the duty typed in this
    // window, and not onto the data set as it stands now. The main window receives the pair only
    // if all of it was accepted.
    GearPair candidate = base_;
    CapturingPort quiet(false);
    if (!applyCandidateInputs(candidate, quiet, t->row(static_cast<std::size_t>(row)).sized.inputs)) {
        refuse(quiet.firstText());
        return;
    }
    windows_.mainWindow->takeVariant(candidate);
}

void SizingWindow::closeEvent(QCloseEvent* event) {
    // Closing ends a run in progress and collects its rows, so no polling goes on behind a closed
    // window.
    cancelSizing();
    QWidget::closeEvent(event);
}

} // namespace gearcap::ui
