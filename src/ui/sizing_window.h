// The "Sizing" window: from the duty of the data set to the pairs of a gear ratio that carry it.
// The duty fields (prefilled from the data set), the ranges of module, pinion teeth, helix angle
// and face width ratio, the ratio and its tolerance, the centre distance, the split of the shift
// sum and the required safety factors; the sizing running on a pool of threads with a progress bar
// and Cancel; its Pareto front as a table sorted by mass and a plot of mass against centre distance
// of every candidate, the front's passing ones marked. A double click takes a candidate into the
// main window and shows its results.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "base/gear_pair.h"
#include "study/sizing_evaluator.h"
#include "study/sizing_filter.h"
#include "study/sizing_scatter.h"
#include "study/study_execution.h"
#include "study/study_table.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace gearcap::ui {

class ProgramWindows;
class StudyTableModel;

class SizingWindow : public QWidget {
    Q_OBJECT
  public:
    SizingWindow(ProgramWindows& windows, QWidget* parent);
    ~SizingWindow() override;

    // Starts the sizing on a copy of the data set with the duty of the fields; false when a field
    // is refused (the message went to the user).
    bool startSizing();
    void cancelSizing();
    bool running() const { return execution_ != nullptr; }
    // The threads a sizing runs on: the machine's, unless set (at least 1).
    void setThreads(int threads) { threads_ = threads; }
    // The Pareto front of the last sizing, or null before the first.
    const StudyTable* table() const;
    // Every candidate of the last sizing that ran through.
    const std::vector<SizingPoint>& points() const { return points_; }
    QTableView* resultsView() const { return results_; }
    QImage plotImage() const { return plot_; }
    QLabel* plotLabel() const { return plotLabel_; }
    // The candidate of the table row `row` into the data set, then Calculation in the main window.
    void takeCandidate(int row);

  protected:
    void closeEvent(QCloseEvent* event) override;
    // The duty and the required safety factors follow the data set while it changes.
    void showEvent(QShowEvent* event) override;

  private:
    class Arrivals;
    // A field that shows a value of the data set until the user changes it.
    struct Prefilled {
        std::string symbol; // of its field rule; "u" for the gear ratio z2 / z1
        QLineEdit* edit = nullptr;
        QFormLayout* form = nullptr; // hides the row when the data set does not use the field
        std::string shown;           // the data set's text when last shown
    };

    QWidget* buildInputs();
    QWidget* buildResults();
    QLineEdit* addField(QFormLayout* form, const QString& label, const char* name, const QString& text);
    QLineEdit* addPrefilled(QFormLayout* form, const QString& label, std::string_view symbol,
                            const char* name, bool hideUnused);
    std::string dataSetText(const Prefilled& field) const;
    // The duty, the ratio, the centre distance and the required safety factors as the data set has them.
    void showDataSet();
    bool readBase(GearPair& base);
    bool readPlan(SizingPlan& plan);
    void pollSizing();
    void finishSizing();
    void redrawPlot();
    void refuse(const std::string& text);

    ProgramWindows& windows_;
    std::vector<Prefilled> prefilled_; // the duty fields first
    std::size_t dutyFields_ = 0;
    QLineEdit* ratio_ = nullptr;
    QLineEdit* tolerance_ = nullptr;
    QCheckBox* hunting_ = nullptr;
    QLineEdit* modules_ = nullptr;
    QLineEdit* pinionTeeth_ = nullptr;
    QLineEdit* helixAngles_ = nullptr;
    QLineEdit* widthRatios_ = nullptr;
    QCheckBox* fixedCentres_ = nullptr;
    QLineEdit* centreDistance_ = nullptr;
    QLineEdit* shiftSum_ = nullptr;
    QComboBox* split_ = nullptr;
    QLineEdit* requiredSF_ = nullptr;
    QLineEdit* requiredSH_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* summary_ = nullptr;
    QTableView* results_ = nullptr;
    StudyTableModel* model_ = nullptr;
    QLabel* plotLabel_ = nullptr;
    QImage plot_;
    QTimer* poll_ = nullptr;
    int threads_ = machineThreads();

    GearPair base_;
    std::optional<StudyLayout> layout_;
    std::unique_ptr<SizingVariants> candidates_;
    std::unique_ptr<Arrivals> arrivals_;
    std::vector<SizingPoint> points_;
    std::unique_ptr<StudyThreads> threadPool_;
    std::unique_ptr<StudyExecution> execution_;
};

} // namespace gearcap::ui
