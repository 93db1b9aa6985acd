// Creation of the program's windows: the main window at once, every other one as its child when first
// asked for.
#include "ui/program_windows.h"

#include <QApplication>
#include <type_traits>
#include <utility>

#include "ui/accuracy_dialog.h"
#include "ui/application_factor_table.h"
#include "ui/arrangement_scheme.h"
#include "ui/confirmation_dialog.h"
#include "ui/courses_window.h"
#include "ui/damage_window.h"
#include "ui/data_file_settings.h"
#include "ui/destruction_notice.h"
#include "ui/dimensions_dialog.h"
#include "ui/field_binding.h"
#include "ui/geometry_dialog.h"
#include "ui/grinding_notch_window.h"
#include "ui/help_window.h"
#include "ui/khbeta_dialog.h"
#include "ui/khbeta_method_c_dialog.h"
#include "ui/loading_dialog.h"
#include "ui/main_window.h"
#include "ui/material_table_window.h"
#include "ui/materials_dialog.h"
#include "ui/module_table_window.h"
#include "ui/other_factors_dialog.h"
#include "ui/qt_file_dialogs.h"
#include "ui/service_life_dialog.h"
#include "ui/spectrum_dialog.h"
#include "ui/stress_ratio_help.h"
#include "ui/tooth_form_window.h"
#include "ui/user_press_filter.h"
#include "ui/validity_window.h"

namespace gearcap::ui {

namespace {

// The page of the calculation, its checks and the confirmation dialog of the rim checks.
constexpr int kCalculationHelp = 91;

// The mark of unsaved changes in the main window's title follows every field of `window`.
void watchInputs(QWidget* window, TForm1* mainWindow) {
    // Finds only the bindings that exist now, so it must run after the window's constructor. The
    // search goes through all descendants, and the other windows are children of the main window:
    // running it on the main window again later would connect their bindings twice.
    for (FieldBinding* binding : window->findChildren<FieldBinding*>())
        QObject::connect(binding, &FieldBinding::fieldAccepted, mainWindow, &TForm1::showInputState);
}

} // namespace

// While TForm1 is being constructed, mainWindow, pressFilter and fileDialogs are still null. Its
// constructor must not use them or ask for another window, which would be created without a
// parent.
ProgramWindows::ProgramWindows(GearPair& g, UserPort& ui) : g(g), ui(ui), dataFiles(readDataFileSettings()) {
    ownedMainWindow_ = std::make_unique<TForm1>(*this);
    mainWindow = ownedMainWindow_.get();
    pressFilter = new UserPressFilter(mainWindow);
    // Ownership stays in ownedFileDialogs_; fileDialogs is only a pointer and can be set to
    // another port without freeing this one.
    ownedFileDialogs_ = std::make_unique<QtFileDialogs>(mainWindow);
    fileDialogs = ownedFileDialogs_.get();
    watchInputs(mainWindow, mainWindow);
}

// Defined here because the unique_ptr needs the complete TForm1, which the header only declares.
// Deleting the main window deletes its child windows with it, so the plain window pointers are not
// deleted separately.
ProgramWindows::~ProgramWindows() = default;

// Takes the member pointer by reference, so the first call stores the new window and later calls
// return the same one. The pointer is set only after the constructor has finished: a constructor
// that asks for its own window here would create a second one.
template <typename Window> Window* ProgramWindows::created(Window*& window) {
    if (window) return window;
    // The confirmation dialog and the help window need no other window.
    if constexpr (std::is_constructible_v<Window, ProgramWindows&, QWidget*>)
        window = new Window(*this, mainWindow);
    else
        window = new Window(mainWindow);
    watchInputs(window, mainWindow);
    return window;
}

TGeometrie_F* ProgramWindows::geometry() {
    return created(geometry_);
}
TMaterialy_F* ProgramWindows::materials() {
    return created(materials_);
}
TRozmery_F* ProgramWindows::dimensions() {
    return created(dimensions_);
}
TPresnost_F* ProgramWindows::accuracy() {
    return created(accuracy_);
}
TZatizeni_F* ProgramWindows::loading() {
    return created(loading_);
}
TSpektrum_F* ProgramWindows::spectrum() {
    return created(spectrum_);
}
THelp_1* ProgramWindows::applicationFactorTable() {
    return created(applicationFactorTable_);
}
THelp_2* ProgramWindows::stressRatioHelp() {
    return created(stressRatioHelp_);
}
TTabulka_modulu* ProgramWindows::moduleTable() {
    return created(moduleTable_);
}
TRog_F* ProgramWindows::grindingNotch() {
    return created(grindingNotch_);
}
THlaseni_* ProgramWindows::confirmation() {
    if (confirmation_) return confirmation_;
    // Reached only on the first call, thanks to the return above. Connecting on every call would
    // open the help page several times for one request.
    QObject::connect(created(confirmation_), &THlaseni_::helpRequested, mainWindow,
                     [this] { openHelp(kCalculationHelp); });
    return confirmation_;
}
TPudorysne_schema* ProgramWindows::arrangementScheme() {
    return created(arrangementScheme_);
}
TKHbeta_F* ProgramWindows::khbeta() {
    return created(khbeta_);
}
TSouc_F* ProgramWindows::otherFactors() {
    return created(otherFactors_);
}
TZivotnost_F* ProgramWindows::serviceLife() {
    return created(serviceLife_);
}
TPrubehy_F* ProgramWindows::courses() {
    return created(courses_);
}
TPrubehy_jednF* ProgramWindows::damages() {
    return created(damages_);
}
TPlatnost_F* ProgramWindows::validity() {
    return created(validity_);
}
TKHbeta_C* ProgramWindows::khbetaMethodC() {
    return created(khbetaMethodC_);
}
TMaterialova_tabulka* ProgramWindows::materialTable() {
    return created(materialTable_);
}
THavarie_* ProgramWindows::destructionNotice() {
    return created(destructionNotice_);
}
ToothFormWindow* ProgramWindows::toothForm() {
    return created(toothForm_);
}
HelpWindow* ProgramWindows::help() {
    return created(help_);
}

// A value outside the listed cases gets the geometry dialog, so the result is never null.
GearDialog* ProgramWindows::inputDialog(DialogId dialog) {
    switch (dialog) {
    case DialogId::Geometry:
        return geometry();
    case DialogId::Dimensions:
        return dimensions();
    case DialogId::Accuracy:
        return accuracy();
    case DialogId::Materials:
        return materials();
    case DialogId::Loading:
        return loading();
    case DialogId::Spectrum:
        return spectrum();
    case DialogId::OtherFactors:
        return otherFactors();
    case DialogId::KHbeta:
        return khbeta();
    case DialogId::KHbetaMethodC:
        return khbetaMethodC();
    case DialogId::ServiceLife:
        return serviceLife();
    case DialogId::KinematicArrangement:
        return arrangementScheme();
    }
    return geometry();
}

// A braced list is evaluated from left to right, so windows not there yet are created in exactly
// this order. The help window is not part of the list.
std::vector<QWidget*> ProgramWindows::creationOrder() {
    return {mainWindow,          geometry(),
            materials(),         dimensions(),
            accuracy(),          loading(),
            spectrum(),          applicationFactorTable(),
            stressRatioHelp(),   moduleTable(),
            grindingNotch(),     confirmation(),
            arrangementScheme(), khbeta(),
            otherFactors(),      serviceLife(),
            courses(),           damages(),
            validity(),          khbetaMethodC(),
            materialTable(),     destructionNotice(),
            toothForm()};
}

// Copies the data set by value; later typing changes `g` but not the snapshot.
InputSnapshot ProgramWindows::snapshot() const {
    return {g, mainWindow->view()};
}

InputSnapshot ProgramWindows::openingSnapshot() {
    // Only the first dialog the command opens takes it; one opened from that dialog has its own.
    std::optional<InputSnapshot> taken = std::exchange(commandSnapshot_, std::nullopt);
    return taken ? std::move(*taken) : snapshot();
}

// Must be constructed before the command changes the data set. If the state is A here and the
// preparations make it B, the first dialog opened gets A for its Cancel, and a dialog opened from
// that one gets the state at its own opening. There is one slot only, so a second command inside
// this one would replace the state.
InputCommand::InputCommand(ProgramWindows& windows) : windows_(windows) {
    windows_.commandSnapshot_ = windows_.snapshot();
}

// Drops the state if no dialog took it; otherwise a later dialog, opened without a command, would
// go back to it on Cancel.
InputCommand::~InputCommand() {
    windows_.commandSnapshot_.reset();
}

// The data set is assigned first because the windows refill themselves from it. The assignment
// goes through the reference, so everything that refers to this GearPair sees the restored values.
void ProgramWindows::restore(const InputSnapshot& snapshot) {
    g = snapshot.data;
    mainWindow->showRestored(snapshot.view);
    // The windows still open (the dialog that opened a cancelled one, a result window) show the
    // data set as it is again.
    for (GearDialog* window : mainWindow->findChildren<GearDialog*>())
        if (window->isVisible()) window->refresh();
}

// The help window is created on the first call, even when the page turns out not to exist.
void ProgramWindows::openHelp(int context) {
    if (help()->showContext(context))
        showModeless(help());
    else
        ui.message("Error");
}

// A modal dialog blocks the windows that are not its children, so the window is moved under the
// active one.
void ProgramWindows::showModeless(QWidget* window) {
    QWidget* owner = QApplication::activeModalWidget();
    // A window can't be its own parent; if it is itself the active modal one, it goes to the main
    // window.
    if (!owner || owner == window) owner = mainWindow;
    // The flags are passed on because setParent() without them would turn the window into an
    // embedded widget. Changing the parent also hides it, so show() has to follow, and an
    // unchanged owner is left alone.
    if (window->parentWidget() != owner) window->setParent(owner, window->windowFlags());
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace gearcap::ui
