// The main window (TForm1): the method choices, the commands and the BENDING and CONTACT columns.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <vector>

#include "files/save_load.h"
#include "presentation/main_window_logic.h"
#include "presentation/result_columns.h"
#include "report/report_document.h"

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QGridLayout;

namespace gearcap::ui {

class FieldBinding;
class GearDialog;
class ProgramWindows;
class SymbolWidths;
class SizingWindow;
class VariantsWindow;

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm1(ProgramWindows& windows);

    const ResultsView& view() const { return view_; }
    // The command with the keyboard focus after a check of the run that points to it.
    void focusCommand(MainCommand command);
    // Shows or hides the marker that the service life calculation is on.
    void showServiceLifeMarker(bool shown);
    // The value label of the result field of `symbol` ("SF1"), or null.
    QLabel* resultValue(const QString& symbol) const;

    // The commands.
    void openInputDialog(GearDialog* dialog);
    void calculation();
    void drawResults();
    // Save data: under the name chosen in the save dialog, the input report and the data file, and
    // the results report of the shown results (none without them); true when written.
    bool saveDataFiles();
    // "Print report…" into a PDF file chosen in the file dialog; true when it was written.
    bool printReportToPdf();
    // "Print report…" on a printer chosen in the print dialog.
    void printReportToPrinter();
    // Load data: after the question for changed inputs, the results hidden, a data file chosen and
    // read, the window and the spectrum dialog brought in line with it.
    void loadDataFile();
    // Load data of a recent file, without the open dialog; a file that is gone is only dropped.
    void loadRecentFile(const std::filesystem::path& dataFile);
    // Load data of the file named on the command line, without the open dialog: it joins the recent
    // files; a file that cannot be used shows the loading message and leaves the data set as it was.
    void openDataFile(const std::filesystem::path& dataFile);
    // The title names the data file and carries the mark while inputs are unsaved; the required
    // safety factors show the data set's.
    void showInputState();
    // Shows what a run that ended with `outcome` leaves in the data set.
    void showOutcome(RunOutcome outcome);
    // Hide results: run by every input command, by Load data and by the method choices.
    void hideResults();
    // The gearing, Kv method and hypothesis choices as the data set holds them: after every command,
    // and when a dialog or window has changed one.
    void showChoices();
    // Shows `view` of the data set as it is, after a cancelled input dialog gave it back.
    void showRestored(const ResultsView& view);
    // The window of variant studies, created on its first use.
    VariantsWindow* variantsWindow();
    // The window of sizings, created on its first use.
    SizingWindow* sizingWindow();
    // A variant of a study becomes the data set; then Calculation shows its results.
    void takeVariant(const GearPair& variant);

  protected:
    // End and the window's close button end the program, after the question for changed inputs.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct ShownResult {
        const ResultField* field;
        QLabel* symbol;
        QLabel* value;
        QLabel* unit; // empty for a factor
    };
    struct SchematizationPair {
        QLabel* symbol[3]; // loads of pinion and wheel, by gear index
        QLabel* load[3];
        QLabel* kaSymbol[3];
        QLabel* ka[3];
        QLabel* unit;
    };

    QWidget* buildCommands();
    QGroupBox* buildChoice(const QString& title, QRadioButton*& first, const QString& firstText,
                           QRadioButton*& second, const QString& secondText);
    QGroupBox* buildColumn(const QString& title, std::span<const ResultField> column, SymbolWidths& widths);
    // The required safety factor of the column's stress kind, an input shown with or without results.
    QWidget* buildRequiredSafety(const char* symbol, const char* index);
    // A required safety factor was accepted: the safety factors shown take their marks again.
    void showRequiredSafety();
    QGroupBox* buildSchematization(SymbolWidths& widths);
    void buildSchematizationPair(QGridLayout* grid, SchematizationPair& pair, SymbolWidths& widths);
    QPushButton* command(const QString& text, const char* name);

    QWidget* buildLoadCommands();
    QPushButton* buildPrintCommand();
    // The report of the shown results, named after the current data file.
    ReportDocument shownReport();
    void connectChoices();
    // A method choice of the window: `choose` returns whether it changed anything.
    void applyChoice(const std::function<bool()>& choose);
    // Asks before changed inputs are dropped; true when the command may go on.
    bool mayDropInputs();
    // Save of the question: to the current data file without asking (the save dialog only for a
    // data set never saved or loaded), with the results as Save data writes them; no Calculation runs.
    bool saveBeforeDropping();
    SavedResults savedResults() const;
    void loadWith(const std::function<LoadOutcome()>& load);
    void offerRecentFiles();
    void connectCommands();
    void apply(const ResultsView& view);
    void fillResults();
    void fillSchematization();

    ProgramWindows& windows_;
    ResultsView view_;

    QRadioButton* external_ = nullptr;
    QRadioButton* internal_ = nullptr;
    QRadioButton* isoB_ = nullptr;
    QRadioButton* isoC_ = nullptr;
    QRadioButton* miner_ = nullptr;
    QRadioButton* haibach_ = nullptr;

    QPushButton* geometry_ = nullptr;
    QPushButton* materials_ = nullptr;
    QPushButton* dimensions_ = nullptr;
    QPushButton* accuracy_ = nullptr;
    QPushButton* khbeta_ = nullptr;
    QPushButton* otherFactors_ = nullptr;
    QPushButton* load_ = nullptr;
    QPushButton* serviceLife_ = nullptr;
    QPushButton* calculation_ = nullptr;
    QPushButton* drawResults_ = nullptr;
    QPushButton* damages_ = nullptr;
    QPushButton* validity_ = nullptr;
    QPushButton* saveData_ = nullptr;
    QPushButton* printReport_ = nullptr;
    QAction* printToPrinter_ = nullptr;
    QPushButton* loadData_ = nullptr;
    QPushButton* recentFiles_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* end_ = nullptr;
    QPushButton* variants_ = nullptr;
    VariantsWindow* variantsWindow_ = nullptr;
    QPushButton* sizing_ = nullptr;
    SizingWindow* sizingWindow_ = nullptr;

    FieldBinding* requiredSafety_ = nullptr;
    std::vector<ShownResult> results_;
    QGroupBox* schematization_ = nullptr;
    SchematizationPair bendingLoads_{};
    SchematizationPair contactLoads_{};
    QLabel* serviceLifeMarker_ = nullptr;
};

} // namespace gearcap::ui
