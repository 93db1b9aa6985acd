// Creation of the program's windows: the main window, then every dialog as its child.
#include "ui/program_windows.h"

#include <QApplication>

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
#include "ui/user_press_filter.h"
#include "ui/validity_window.h"

namespace gearcap::ui {

namespace {

// The page of the calculation, its checks and the confirmation dialog of the rim checks.
constexpr int kCalculationHelp = 91;

} // namespace

ProgramWindows::ProgramWindows(GearPair& g, UserPort& ui) : g(g), ui(ui), dataFiles(readDataFileSettings()) {
    ownedMainWindow_ = std::make_unique<TForm1>(*this);
    mainWindow = ownedMainWindow_.get();
    QWidget* parent = mainWindow;
    pressFilter = new UserPressFilter(mainWindow);
    geometry = new TGeometrie_F(*this, parent);
    materials = new TMaterialy_F(*this, parent);
    dimensions = new TRozmery_F(*this, parent);
    accuracy = new TPresnost_F(*this, parent);
    loading = new TZatizeni_F(*this, parent);
    spectrum = new TSpektrum_F(*this, parent);
    applicationFactorTable = new THelp_1(*this, parent);
    stressRatioHelp = new THelp_2(*this, parent);
    moduleTable = new TTabulka_modulu(*this, parent);
    grindingNotch = new TRog_F(*this, parent);
    confirmation = new THlaseni_(parent);
    arrangementScheme = new TPudorysne_schema(*this, parent);
    khbeta = new TKHbeta_F(*this, parent);
    otherFactors = new TSouc_F(*this, parent);
    serviceLife = new TZivotnost_F(*this, parent);
    courses = new TPrubehy_F(*this, parent);
    damages = new TPrubehy_jednF(*this, parent);
    validity = new TPlatnost_F(*this, parent);
    khbetaMethodC = new TKHbeta_C(*this, parent);
    materialTable = new TMaterialova_tabulka(*this, parent);
    destructionNotice = new THavarie_(*this, parent);
    help = new HelpWindow(parent);
    QObject::connect(confirmation, &THlaseni_::helpRequested, mainWindow,
                     [this] { openHelp(kCalculationHelp); });
    ownedFileDialogs_ = std::make_unique<QtFileDialogs>(mainWindow);
    fileDialogs = ownedFileDialogs_.get();
    // The mark of unsaved changes in the main window's title follows every field of every dialog.
    for (FieldBinding* binding : mainWindow->findChildren<FieldBinding*>())
        QObject::connect(binding, &FieldBinding::fieldAccepted, mainWindow, &TForm1::showInputState);
}

ProgramWindows::~ProgramWindows() = default;

GearDialog* ProgramWindows::inputDialog(DialogId dialog) const {
    switch (dialog) {
    case DialogId::Geometry:
        return geometry;
    case DialogId::Dimensions:
        return dimensions;
    case DialogId::Accuracy:
        return accuracy;
    case DialogId::Materials:
        return materials;
    case DialogId::Loading:
        return loading;
    case DialogId::Spectrum:
        return spectrum;
    case DialogId::OtherFactors:
        return otherFactors;
    case DialogId::KHbeta:
        return khbeta;
    case DialogId::KHbetaMethodC:
        return khbetaMethodC;
    case DialogId::ServiceLife:
        return serviceLife;
    case DialogId::KinematicArrangement:
        return arrangementScheme;
    }
    return geometry;
}

std::vector<QWidget*> ProgramWindows::creationOrder() const {
    return {mainWindow,        geometry,         materials,     dimensions,
            accuracy,          loading,          spectrum,      applicationFactorTable,
            stressRatioHelp,   moduleTable,      grindingNotch, confirmation,
            arrangementScheme, khbeta,           otherFactors,  serviceLife,
            courses,           damages,          validity,      khbetaMethodC,
            materialTable,     destructionNotice};
}

void ProgramWindows::openHelp(int context) {
    if (help->showContext(context))
        showModeless(help);
    else
        ui.message("Error");
}

void ProgramWindows::showModeless(QWidget* window) {
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner || owner == window) owner = mainWindow;
    if (window->parentWidget() != owner) window->setParent(owner, window->windowFlags());
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace gearcap::ui
