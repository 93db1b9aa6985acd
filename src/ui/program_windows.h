// Every window of the program: each created once, when first needed, and kept until the end.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/gear_pair.h"
#include "base/user_port.h"
#include "files/data_files.h"
#include "files/file_dialog_port.h"
#include "presentation/main_window_logic.h"

class QWidget;

namespace gearcap::ui {

class GearDialog;
class HelpWindow;
class UserPressFilter;
class TForm1;
class TGeometrie_F;
class TMaterialy_F;
class TRozmery_F;
class TPresnost_F;
class TZatizeni_F;
class TSpektrum_F;
class THelp_1;
class THelp_2;
class TTabulka_modulu;
class TRog_F;
class THlaseni_;
class TPudorysne_schema;
class TKHbeta_F;
class TSouc_F;
class TZivotnost_F;
class TPrubehy_F;
class TPrubehy_jednF;
class TPlatnost_F;
class TKHbeta_C;
class TMaterialova_tabulka;
class THavarie_;
class ToothFormWindow;

// What Cancel of an input dialog gives back: the data set (with its mark of unsaved changes) and
// what the main window showed of the results when the dialog opened.
struct InputSnapshot {
    GearPair data;
    ResultsView view;
};

// The main window is created with the set; every other window when it is first asked for, so that
// the program starts as fast as a bare window. Nothing a window shows depends on when it is
// created: the start values of the dialogs are set by the core at program start.
class ProgramWindows {
  public:
    // The data set must hold its start values already; `ui` outlives the windows.
    ProgramWindows(GearPair& g, UserPort& ui);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    GearPair& g;
    UserPort& ui;

    TForm1* mainWindow = nullptr;
    // Tells the dimensions, KHbeta and spectrum dialogs of the user's mouse presses.
    UserPressFilter* pressFilter = nullptr;
    // The save and open dialogs of Save data and Load data (the system's, unless a test sets others).
    FileDialogPort* fileDialogs = nullptr;
    // The current data file, the recent ones and the folder of the file dialogs; the recent files
    // and the folder come from the user's settings and go back there after every change.
    DataFiles dataFiles;

    // The windows, each created on the first call, in the program's order.
    TGeometrie_F* geometry();
    TMaterialy_F* materials();
    TRozmery_F* dimensions();
    TPresnost_F* accuracy();
    TZatizeni_F* loading();
    TSpektrum_F* spectrum();
    THelp_1* applicationFactorTable();
    THelp_2* stressRatioHelp();
    TTabulka_modulu* moduleTable();
    TRog_F* grindingNotch();
    THlaseni_* confirmation();
    TPudorysne_schema* arrangementScheme();
    TKHbeta_F* khbeta();
    TSouc_F* otherFactors();
    TZivotnost_F* serviceLife();
    TPrubehy_F* courses();
    TPrubehy_jednF* damages();
    TPlatnost_F* validity();
    TKHbeta_C* khbetaMethodC();
    TMaterialova_tabulka* materialTable();
    THavarie_* destructionNotice();
    ToothFormWindow* toothForm();
    HelpWindow* help();

    // These windows when they have been created, else null: a window refreshes itself when it is
    // opened, so one that was never opened needs no update.
    TRozmery_F* createdDimensions() const { return dimensions_; }
    TPrubehy_jednF* createdDamages() const { return damages_; }
    TPlatnost_F* createdValidity() const { return validity_; }
    ToothFormWindow* createdToothForm() const { return toothForm_; }

    // The input dialog that the core names.
    GearDialog* inputDialog(DialogId dialog);
    // Every window in the program's order, the main window first (those not yet created are
    // created now).
    std::vector<QWidget*> creationOrder();
    // The data set and the main window's results as they are now.
    InputSnapshot snapshot() const;
    // What the Cancel of an input dialog opening now gives back: the state before the command that
    // opens it, when that command took it (InputCommand), else the state now.
    InputSnapshot openingSnapshot();
    // Gives back what `snapshot` took: the data set, the results shown, and every open window
    // filled from it again.
    void restore(const InputSnapshot& snapshot);
    // Opens the help page of `context`; the message "Error" when there is none.
    void openHelp(int context);
    // Shows `window` without blocking its opener. A window opened from a modal dialog belongs to
    // that dialog while it is open, so that it takes input.
    void showModeless(QWidget* window);

  private:
    friend class InputCommand;
    // `window`, created as a child of the main window when it is not there yet.
    template <typename Window> Window* created(Window*& window);

    std::optional<InputSnapshot> commandSnapshot_;
    std::unique_ptr<TForm1> ownedMainWindow_;
    std::unique_ptr<FileDialogPort> ownedFileDialogs_;
    TGeometrie_F* geometry_ = nullptr;
    TMaterialy_F* materials_ = nullptr;
    TRozmery_F* dimensions_ = nullptr;
    TPresnost_F* accuracy_ = nullptr;
    TZatizeni_F* loading_ = nullptr;
    TSpektrum_F* spectrum_ = nullptr;
    THelp_1* applicationFactorTable_ = nullptr;
    THelp_2* stressRatioHelp_ = nullptr;
    TTabulka_modulu* moduleTable_ = nullptr;
    TRog_F* grindingNotch_ = nullptr;
    THlaseni_* confirmation_ = nullptr;
    TPudorysne_schema* arrangementScheme_ = nullptr;
    TKHbeta_F* khbeta_ = nullptr;
    TSouc_F* otherFactors_ = nullptr;
    TZivotnost_F* serviceLife_ = nullptr;
    TPrubehy_F* courses_ = nullptr;
    TPrubehy_jednF* damages_ = nullptr;
    TPlatnost_F* validity_ = nullptr;
    TKHbeta_C* khbetaMethodC_ = nullptr;
    TMaterialova_tabulka* materialTable_ = nullptr;
    THavarie_* destructionNotice_ = nullptr;
    ToothFormWindow* toothForm_ = nullptr;
    HelpWindow* help_ = nullptr;
};

// A command that prepares the data set and then opens an input dialog through the core ("Enter
// spectrum", Accuracy): while it runs, the dialog it opens takes the state before the command as the
// one its Cancel gives back, so that the preparations are undone with the typing.
class InputCommand {
  public:
    explicit InputCommand(ProgramWindows& windows);
    ~InputCommand();
    InputCommand(const InputCommand&) = delete;
    InputCommand& operator=(const InputCommand&) = delete;

  private:
    ProgramWindows& windows_;
};

} // namespace gearcap::ui
