// Every window of the program, created once at start in a fixed order and kept until the end.
#pragma once

#include <memory>
#include <vector>

#include "base/gear_pair.h"
#include "base/user_port.h"
#include "files/data_files.h"
#include "files/file_dialog_port.h"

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

class ProgramWindows {
  public:
    // The data set must hold its start values already; `ui` outlives the windows.
    ProgramWindows(GearPair& g, UserPort& ui);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    GearPair& g;
    UserPort& ui;

    // The order of creation.
    TForm1* mainWindow = nullptr;
    TGeometrie_F* geometry = nullptr;
    TMaterialy_F* materials = nullptr;
    TRozmery_F* dimensions = nullptr;
    TPresnost_F* accuracy = nullptr;
    TZatizeni_F* loading = nullptr;
    TSpektrum_F* spectrum = nullptr;
    THelp_1* applicationFactorTable = nullptr;
    THelp_2* stressRatioHelp = nullptr;
    TTabulka_modulu* moduleTable = nullptr;
    TRog_F* grindingNotch = nullptr;
    THlaseni_* confirmation = nullptr;
    TPudorysne_schema* arrangementScheme = nullptr;
    TKHbeta_F* khbeta = nullptr;
    TSouc_F* otherFactors = nullptr;
    TZivotnost_F* serviceLife = nullptr;
    TPrubehy_F* courses = nullptr;
    TPrubehy_jednF* damages = nullptr;
    TPlatnost_F* validity = nullptr;
    TKHbeta_C* khbetaMethodC = nullptr;
    TMaterialova_tabulka* materialTable = nullptr;
    THavarie_* destructionNotice = nullptr;

    HelpWindow* help = nullptr;
    // Tells the dimensions, KHbeta and spectrum dialogs of the user's mouse presses.
    UserPressFilter* pressFilter = nullptr;
    // The save and open dialogs of Save data and Load data (the system's, unless a test sets others).
    FileDialogPort* fileDialogs = nullptr;
    // The current data file, the recent ones and the folder of the file dialogs; the recent files
    // and the folder come from the user's settings and go back there after every change.
    DataFiles dataFiles;

    // The input dialog that the core names.
    GearDialog* inputDialog(DialogId dialog) const;
    // Every window in the order of creation, the main window first.
    std::vector<QWidget*> creationOrder() const;
    // Opens the help page of `context`; the message "Error" when there is none.
    void openHelp(int context);
    // Shows `window` without blocking its opener. A window opened from a modal dialog belongs to
    // that dialog while it is open, so that it takes input.
    void showModeless(QWidget* window);

  private:
    std::unique_ptr<TForm1> ownedMainWindow_;
    std::unique_ptr<FileDialogPort> ownedFileDialogs_;
};

} // namespace gearcap::ui
