// The "Variants" window: the inputs to vary with their values, the required safety factors, the
// study running on a pool of threads with a progress bar, its rate and Cancel, its rows streaming
// into a sortable table with the failing ones marked, a scatter plot of two columns and the CSV
// export. The table keeps the best 100,000 rows in the order it shows (variant order until a header
// is clicked), so that a study of any size runs in bounded memory. A double click takes a variant
// into the data set and shows its results in the main window.
#pragma once

#include <QImage>
#include <QWidget>
#include <chrono>
#include <memory>

#include "base/gear_pair.h"
#include "study/requirement.h"
#include "study/study_execution.h"
#include "study/study_plan.h"
#include "study/study_summary.h"
#include "study/study_table.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;

namespace gearcap::ui {

class ProgramWindows;
class StudyTableModel;

class VariantsWindow : public QWidget {
    Q_OBJECT
  public:
    VariantsWindow(ProgramWindows& windows, QWidget* parent);
    ~VariantsWindow() override;

    // A row of the varied inputs; empty values take the field's current text.
    void addInput(const QString& symbol, const QString& values = {});
    void setRequiredSafetyFactors(const QString& SF, const QString& SH);
    // Starts the study on a copy of the data set as it is now; false when an input is refused
    // (the message went to the user).
    bool startStudy();
    void cancelStudy();
    // The threads a study runs on: the machine's, unless set (at least 1).
    void setThreads(int threads) { threads_ = threads; }
    // The rows the table keeps of the studies started from now on (kKeptRows unless set).
    void setRowLimit(std::size_t rows) { rowLimit_ = rows; }
    static constexpr std::size_t kKeptRows = 100'000;
    bool running() const { return execution_ != nullptr; }
    // The rows of the last study, or null before the first.
    const StudyTable* table() const;
    QTableView* resultsView() const { return results_; }
    void setPlotColumns(const QString& x, const QString& y);
    QImage plotImage() const { return plot_; }
    // The label that shows the plot.
    QLabel* plotLabel() const { return plotLabel_; }
    // Writes the table as it is sorted now; false (and a message) when the file cannot be written.
    bool exportCsv(const QString& path);
    // The variant of the table row `row` into the data set, then Calculation in the main window.
    void takeVariant(int row);

    // The help page of the window, as F1 and the Help button open it.
    static constexpr int kHelpContext = 96;
    // The symbol the input picker of row `row` has chosen.
    QString inputSymbol(int row) const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The plot grows and shrinks with its place in the window.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The required safety factors start as the data set requires them, and follow a change there.
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildInputs();
    QWidget* buildResults();
    void addInputRow(const QString& symbol, const QString& values);
    void showCurrentValue(int row);
    bool readPlan(StudyPlan& plan);
    bool readRequirement(Requirement& requirement);
    // The data set's SFmin and SHmin in the fields of the required safety factors.
    void showDesignRequirement();
    void pollStudy();
    // The rows handed over so far into the table, the progress bar and the rate.
    void showArrivals();
    void finishStudy();
    void showSummary();
    void redrawPlot();
    void chooseExportFile();

    ProgramWindows& windows_;
    QTableWidget* inputs_ = nullptr;
    QLineEdit* requiredSF_ = nullptr;
    QLineEdit* requiredSH_ = nullptr;
    // SFmin and SHmin of the data set when they were last shown in the two fields above.
    double shownSFmin_ = 0;
    double shownSHmin_ = 0;
    QCheckBox* resume_ = nullptr;
    int threads_ = machineThreads();
    std::size_t rowLimit_ = kKeptRows;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* export_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* rate_ = nullptr;
    QTableView* results_ = nullptr;
    StudyTableModel* model_ = nullptr;
    QComboBox* xColumn_ = nullptr;
    QComboBox* yColumn_ = nullptr;
    QLabel* plotLabel_ = nullptr;
    QImage plot_;
    QTimer* poll_ = nullptr;

    GearPair base_;
    StudyPlan plan_;
    Requirement requirement_;
    // Kept from one study to the next; made again when the number of threads changes.
    std::unique_ptr<StudyThreads> studyThreads_;
    // The rows handed over by the study, on their way into the table, and the counts of them all.
    std::unique_ptr<TableArrivals> arrivals_;
    StudySummary counts_;
    std::chrono::steady_clock::time_point started_;
    std::uint64_t progressScale_ = 1; // variants per step of the progress bar
    std::unique_ptr<StudyExecution> execution_;
};

} // namespace gearcap::ui
