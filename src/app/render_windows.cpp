// gearcap-render: paints every window of gearcap into PNG files, without a display.
//   gearcap-render DIRECTORY
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string>

#include "dialog_rules/field_registry.h"
#include "dialog_rules/service_life_dialog_rules.h"
#include "dialog_rules/spectrum_dialog_rules.h"
#include "materials/material_kinds.h"
#include "materials/material_table.h"
#include "presentation/courses.h"
#include "run/defaults.h"
#include "strength/grinding_notch.h"
#include "ui/accuracy_dialog.h"
#include "ui/arrangement_scheme.h"
#include "ui/confirmation_dialog.h"
#include "ui/courses_window.h"
#include "ui/damage_window.h"
#include "ui/destruction_notice.h"
#include "ui/dimensions_dialog.h"
#include "ui/geometry_dialog.h"
#include "ui/grinding_notch_window.h"
#include "ui/help_window.h"
#include "ui/khbeta_dialog.h"
#include "ui/khbeta_method_c_dialog.h"
#include "ui/loading_dialog.h"
#include "ui/main_window.h"
#include "ui/material_table_window.h"
#include "ui/materials_dialog.h"
#include "ui/program_windows.h"
#include "ui/qt_user_port.h"
#include "ui/service_life_dialog.h"
#include "ui/sizing_window.h"
#include "ui/spectrum_dialog.h"
#include "ui/validity_window.h"
#include "ui/variants_window.h"

namespace {

// Prints what the program would say, and answers nothing, so that no window blocks the painting.
class PrintingPort : public gearcap::UserPort {
  public:
    void message(std::string_view text, gearcap::Caption) override {
        std::fprintf(stderr, "message: %.*s\n", static_cast<int>(text.size()), text.data());
    }
    // Yes, without waiting, so that a command that asks goes on and its result can be painted.
    bool confirm(std::string_view text) override {
        std::fprintf(stderr, "question: %.*s\n", static_cast<int>(text.size()), text.data());
        return true;
    }
    gearcap::SaveChangesAnswer askSaveChanges(std::string_view text) override {
        std::fprintf(stderr, "question: %.*s\n", static_cast<int>(text.size()), text.data());
        return gearcap::SaveChangesAnswer::Cancel;
    }
    // A rule that asks for a dialog opens none here, so the views below refresh and show the
    // dialogs themselves.
    void openDialog(gearcap::DialogId, std::string_view) override {}
    void focusMainCommand(gearcap::MainCommand) override {}
};

// Shows the window, paints it into NAME.png in the directory and hides it again; false when the
// picture cannot be written. Since the window is left hidden, a caller that goes on working with
// it has to show it once more.
bool save(QWidget* window, const QDir& directory, const QString& name) {
    window->show();
    // Lets the pending layout and paint events of the window just shown run, so that the picture
    // has its final sizes.
    QApplication::processEvents();
    const QString path = directory.filePath(name + QStringLiteral(".png"));
    const bool saved = window->grab().save(path);
    std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    // Hiding a modal dialog would end its event loop; the callers end those themselves with
    // reject() after the picture is taken.
    if (window != QApplication::activeModalWidget()) window->hide();
    return saved;
}

// The recent data files that the arrow beside "Load data" offers, and the question before changed
// inputs are dropped.
bool saveDataFileViews(gearcap::ui::ProgramWindows& windows, const QDir& directory, int& number) {
    // The names have to be in the list before the menu pops up below, as they are the entries that
    // the picture is to show.
    for (const char* file : {"/home/designer/gears/crane.PEV", "/home/designer/gears/hoist-spectrum.PEV"})
        gearcap::useDataFile(windows.dataFiles, file);
    auto* menu = windows.mainWindow->findChild<QMenu*>(QStringLiteral("recentFilesMenu"));
    // The menu is opened at the main window's top left corner; the show() in save then finds it
    // already visible and leaves it there.
    menu->popup(windows.mainWindow->mapToGlobal(QPoint()));
    bool saved = save(menu, directory, QStringLiteral("%1-TForm1-recent-files").arg(number++));
    // askSaveChanges below returns only when its box is closed. The timer is therefore set first
    // and fires inside the box's own event loop, where it paints the box and rejects it. The
    // references it captures stay valid, because this function is still waiting in that call.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Without a box there is no picture, and that counts as a failure.
        saved &= box && save(box, directory, QStringLiteral("%1-save-changes-question").arg(number++));
        if (box) box->reject();
    });
    // The real port is used here, because PrintingPort answers the question without opening a box.
    gearcap::ui::QtUserPort().askSaveChanges("Save changes to the calculation?");
    return saved;
}

// The material table opened for the wheel, and the material dialog with a table line for the
// pinion and another material for the wheel.
bool saveMaterialViews(gearcap::ui::ProgramWindows& windows, const QDir& directory, int& number) {
    // Each call uses up a number, so it is made once per picture. Numbers are padded to two
    // digits: 7 gives 07-TMaterialy_F-line16-other.
    const auto name = [&](const char* view) {
        return QStringLiteral("%1-%2").arg(number++, 2, 10, QLatin1Char('0')).arg(QLatin1String(view));
    };
    // 2 stands for the wheel and 1 for the pinion, here and in the calls below.
    windows.materialTable()->prepare(2);
    windows.materialTable()->selectLine(16);
    bool saved = save(windows.materialTable(), directory, name("TMaterialova_tabulka-wheel"));
    const QSize wide = windows.materialTable()->size();
    // Narrowed so that the columns no longer fit and the table has something to scroll.
    windows.materialTable()->resize(720, wide.height());
    windows.materialTable()->show();
    // The scroll bar learns its new range when the layout has run. Read earlier, its maximum would
    // still be that of the wide window, and the picture would not be scrolled to the end.
    QApplication::processEvents();
    QScrollBar* sideways = windows.materialTable()->grid()->horizontalScrollBar();
    sideways->setValue(sideways->maximum());
    saved &= save(windows.materialTable(), directory, name("TMaterialova_tabulka-scrolled"));
    windows.materialTable()->resize(wide);
    gearcap::GearPair& g = windows.g;
    // These two calls change the data set and not the dialog, which shows the new choice after its
    // refresh. The changes stay in the data set; the result views that follow start from the
    // defaults again.
    gearcap::pickMaterialLine(g, 1, 16);
    gearcap::chooseMaterialKind(g, 2, gearcap::kOtherMaterialKind);
    windows.materials()->refresh();
    saved &= save(windows.materials(), directory, name("TMaterialy_F-line16-other"));
    return saved;
}

using Inputs = std::initializer_list<std::pair<const char*, const char*>>;

// The load factor windows in the states that the first views do not show: the helix slope rows
// and a measured value, a framed arrangement, the contact pattern length, the other approaches of
// method C.
bool saveLoadFactorViews(gearcap::ui::ProgramWindows& windows, const QDir& directory, int& number) {
    const auto name = [&](const char* view) {
        return QStringLiteral("%1-%2").arg(number++).arg(QLatin1String(view));
    };
    // Takes each text as if typed into the field of that symbol, in the order given. The rule is
    // used without a test, so every symbol has to be one that findFieldRule knows.
    const auto enter = [&](Inputs inputs) {
        for (auto [symbol, text] : inputs)
            gearcap::findFieldRule(symbol)->accept(windows.g, windows.ui, text);
    };
    // Set before the accuracy dialog is refreshed, so that its picture shows the state for method
    // C.
    windows.g.KHbetaMethod = gearcap::KHbetaSource::MethodC;
    enter({{"fpT1act", "15"}, {"ffalfaT2act", "12.5"}});
    windows.accuracy()->refresh();
    bool saved = save(windows.accuracy(), directory, name("TPresnost_F-method-C-measured"));
    windows.arrangementScheme()->picture()->frame(&gearcap::schemeRegions()[8]);
    saved &= save(windows.arrangementScheme(), directory, name("TPudorysne_schema-framed-7"));
    // Takes the frame off again, so that it does not stay in the scheme after this picture.
    windows.arrangementScheme()->picture()->frame(nullptr);
    enter({{"contactPatternBox", "1"}, {"bcal", "40"}});
    windows.khbeta()->refresh();
    saved &= save(windows.khbeta(), directory, name("TKHbeta_F-bcal"));
    // Approach 3 is painted before approach 2. The refresh comes first in each round, and the
    // approach is chosen last, just before the picture.
    for (auto [approach, view] : {std::pair{3, "TKHbeta_C-deformations"}, {2, "TKHbeta_C-end-relief"}}) {
        windows.khbetaMethodC()->refresh();
        enter({{"helixModification", "6"}});
        windows.khbetaMethodC()->chooseApproach(approach);
        saved &= save(windows.khbetaMethodC(), directory, name(view));
    }
    enter({{"directInputBox", "1"}});
    return saved;
}

// Starts from the defaults, accepts `inputs` through the rules of their dialog fields, as the user
// would type them, and runs the Calculation command.
void calculate(gearcap::ui::ProgramWindows& windows, Inputs inputs) {
    // Every run begins from the defaults, so nothing entered for an earlier view carries over, and
    // the old results are hidden before the new ones come. The inputs are accepted in their order,
    // which is why a spectrum's list chooses the input method first and ends with spectrumOk.
    gearcap::programStart(windows.g, windows.ui);
    windows.mainWindow->hideResults();
    for (auto [symbol, text] : inputs)
        gearcap::findFieldRule(symbol)->accept(windows.g, windows.ui, text);
    windows.mainWindow->calculation();
}

// The main window after runs that show each kind of result.
bool saveMainWindowResults(gearcap::ui::ProgramWindows& windows, const QDir& directory) {
    // Inputs is an initializer_list and owns none of its pairs. Written as braces inside the array
    // below, they live as long as the array; an Inputs assigned from a temporary list later would
    // point at pairs that are gone.
    struct View {
        const char* name;
        Inputs inputs;
    };
    // The letters after 02 sort these pictures behind 02-TForm1-after-calculation and leave the
    // numbers from 03 on to the other windows.
    const View views[] = {
        {"02a-TForm1-static-limit", {{"Tjm", "7500"}}},
        {"02b-TForm1-spectrum", {{"loadInputMethod", "2"}, {"spectrumOk", "1"}}},
        {"02c-TForm1-schematization",
         {{"loadInputMethod", "2"}, {"spectrumMethod", "1"}, {"spectrumOk", "1"}}},
        // By Miner no level reaches the knee stress of bending: infinite bending safety factors.
        {"02d-TForm1-spectrum-without-bending-damage",
         {{"z1", "23"},
          {"z2", "79"},
          {"mn", "3"},
          {"Beta", "15"},
          {"x1", "0.3"},
          {"x2", "-0.1"},
          {"b1", "50"},
          {"b2", "50"},
          {"Tjm", "400"},
          {"n1", "1500"},
          {"loadInputMethod", "2"},
          {"spectrumMethod", "3"},
          {"p", "5"},
          {"cumulativeX", "0"},
          {"spectrumX(1)", "1e4"},
          {"spectrumX(2)", "1e5"},
          {"spectrumX(3)", "1e6"},
          {"spectrumX(4)", "1e7"},
          {"spectrumX(5)", "1e8"},
          {"spectrumY(1)", "1200"},
          {"spectrumY(2)", "1000"},
          {"spectrumY(3)", "800"},
          {"spectrumY(4)", "600"},
          {"spectrumY(5)", "400"},
          {"computeFactors", "1"},
          {"spectrumOk", "1"}}},
    };
    bool saved = true;
    for (const View& view : views) {
        calculate(windows, view.inputs);
        saved &= save(windows.mainWindow, directory, QString::fromLatin1(view.name));
    }
    // Hides the notice that a run beyond the static limit can leave open. The run without inputs
    // then puts the data set and the main window back to the results of the defaults, on which the
    // next views build.
    windows.destructionNotice()->hide();
    calculate(windows, {});
    return saved;
}

// The service life dialog before a spectrum, with the lives of the start spectrum in cycles and in
// hours, with its safety factors, and the main window's marker after "Back"; the data set is put
// back afterwards.
bool saveServiceLifeViews(gearcap::ui::ProgramWindows& windows, const QDir& directory, int& number) {
    const auto name = [&](const char* view) {
        return QStringLiteral("%1-%2").arg(number++, 2, 10, QLatin1Char('0')).arg(QLatin1String(view));
    };
    gearcap::GearPair& g = windows.g;
    // Copied before the dialog is first shown, because opening it already changes the data set.
    const gearcap::GearPair before = g;
    gearcap::ui::TZivotnost_F* dialog = windows.serviceLife();
    bool saved = save(dialog, directory, name("TZivotnost_F-start"));
    // The spectrum of the start values, as the user enters it (the one level run left p at 1).
    gearcap::GearPair start;
    // The start values are built in a data set of their own, so that only the four spectrum fields
    // are replaced in g and the rest of the calculated run stays.
    gearcap::programStart(start, windows.ui);
    g.p = start.p;
    g.spectrumX = start.spectrumX;
    g.spectrumY = start.spectrumY;
    g.levelSpeed = start.levelSpeed;
    // Enters the spectrum, accepts it and only then refreshes the dialog, which otherwise would
    // still show the values from before.
    const auto evaluate = [&] {
        gearcap::serviceLifeEnterSpectrum(g, windows.ui);
        gearcap::acceptSpectrum(g, windows.ui);
        dialog->refresh();
    };
    // save has hidden the dialog. It is shown again before the data are changed, since opening it
    // changes them too; the show() inside save then meets a visible window and does nothing more.
    // The steps below keep the same order.
    dialog->show();
    evaluate();
    saved &= save(dialog, directory, name("TZivotnost_F-lives"));
    dialog->show();
    // 0 switches the lives from cycles to hours. A refresh is enough here; the spectrum is not
    // entered again.
    gearcap::findFieldRule("lifeInCycles")->accept(g, windows.ui, "0");
    dialog->refresh();
    saved &= save(dialog, directory, name("TZivotnost_F-lives-hours"));
    dialog->show();
    // 0 asks for safety factors instead of lives, and the lives go back to cycles. This changes
    // what is calculated, so the spectrum is evaluated again.
    gearcap::findFieldRule("lifeForGivenSF")->accept(g, windows.ui, "0");
    gearcap::findFieldRule("lifeInCycles")->accept(g, windows.ui, "1");
    evaluate();
    saved &= save(dialog, directory, name("TZivotnost_F-safety-factors"));
    dialog->show();
    // Accepting the dialog stands for its "Back" and has to come before the main window's picture,
    // which is to show the marker.
    dialog->accept();
    saved &= save(windows.mainWindow, directory, name("TForm1-service-life-marker"));
    g = before;
    return saved;
}

// The result windows after a one-level run, a spectrum, an approximate spectrum and runs that raise
// validity restrictions and exceed a static strength limit.
bool saveResultWindowViews(gearcap::ui::ProgramWindows& windows, const QDir& directory, int& number) {
    using gearcap::SpectrumForm;
    const auto name = [&](const char* view) {
        return QStringLiteral("%1-%2").arg(number++).arg(QLatin1String(view));
    };
    // Paints the courses window for one decisive case and one form of the spectrum. The case is
    // set before prepareDrawResults, which gets it through the data set; the form is chosen on the
    // prepared window.
    const auto courses = [&](gearcap::LoadCase decisiveCase, SpectrumForm form, const char* view) {
        windows.g.decisiveCase = decisiveCase;
        gearcap::prepareDrawResults(windows.g, windows.ui);
        windows.courses()->formButton(form)->setChecked(true);
        return save(windows.courses(), directory, name(view));
    };
    calculate(windows, {});
    bool saved =
        courses(gearcap::WheelContact, SpectrumForm::Cumulative, "TPrubehy_F-one-level-wheel-contact");
    // The three pictures after this run show the same spectrum; only the decisive case and the
    // form change between them.
    calculate(windows, {{"loadInputMethod", "2"}, {"spectrumOk", "1"}});
    saved &= courses(gearcap::PinionBending, SpectrumForm::Both, "TPrubehy_F-spectrum-both");
    saved &= courses(gearcap::WheelBending, SpectrumForm::Class, "TPrubehy_F-spectrum-class-wheel");
    saved &= save(windows.damages(), directory, name("TPrubehy_jednF-spectrum"));
    calculate(
        windows,
        {{"loadInputMethod", "2"}, {"spectrumY(1)", "15000"}, {"factorsOne", "1"}, {"spectrumOk", "1"}});
    // The notice is put away while the courses and damages are painted; save shows it again for
    // its own picture below.
    windows.destructionNotice()->hide();
    saved &= courses(gearcap::PinionBending, SpectrumForm::Cumulative, "TPrubehy_F-spectrum-static-limit");
    saved &= save(windows.damages(), directory, name("TPrubehy_jednF-static-limit"));
    saved &= save(windows.destructionNotice(), directory, name("THavarie_-spectrum"));
    calculate(windows, {{"loadInputMethod", "2"}, {"spectrumMethod", "1"}, {"spectrumOk", "1"}});
    saved &= courses(gearcap::PinionContact, SpectrumForm::Cumulative, "TPrubehy_F-approximate");
    calculate(windows, {{"Beta", "35"}, {"Alfan", "27"}, {"n1", "3000"}, {"RofP1*", "0"}});
    saved &= save(windows.validity(), directory, name("TPlatnost_F-warnings"));
    // This run starts from the defaults too, so the angles and the speed of the run before do not
    // mix into the tip interference.
    calculate(windows, {{"gearingType", "2"}, {"da1", "92"}});
    saved &= save(windows.validity(), directory, name("TPlatnost_F-tip-interference"));
    windows.g.decisiveCase = gearcap::PinionBending;
    return saved;
}

// The loading dialog and the spectrum dialog in their layouts, entered as gearcap-cli --set enters
// them: a Miner spectrum (wide) with its results, fig. A3 with ratios (narrow) and its factors Ka,
// the direct equivalent loads.
bool saveLoadingViews(gearcap::ui::ProgramWindows& windows, const QDir& directory, int& number) {
    const auto name = [&](const char* view) {
        return QStringLiteral("%1-%2").arg(number++, 2, 10, QLatin1Char('0')).arg(QLatin1String(view));
    };
    const auto set = [&](const char* symbol, const char* value) {
        gearcap::findFieldRule(symbol)->accept(windows.g, windows.ui, value);
    };
    // The defaults are loaded once only. From here on each picture builds on the entries of the
    // one before, so a value changed for one view, such as axisY, has to be set back for a later
    // one.
    gearcap::programStart(windows.g, windows.ui);
    set("loadInputMethod", "2");
    set("spectrumMethod", "3");
    set("enterSpectrum", "1");
    set("spectrumY(2)", "2600");
    set("factorsOne", "1");
    // The rules work on the data set, and PrintingPort opens no dialog, so each dialog is
    // refreshed by hand before its picture.
    windows.spectrum()->refresh();
    bool saved = save(windows.spectrum(), directory, name("TSpektrum_F-Miner-wide"));
    set("spectrumY(1)", "9000");
    set("factorsOne", "1");
    set("spectrumOk", "1");
    windows.loading()->refresh();
    saved &= save(windows.loading(), directory, name("TZatizeni_F-Miner-results"));
    set("spectrumMethod", "1");
    set("enterSpectrum", "1");
    set("axisY", "3");
    set("lifeInCycles", "0");
    set("cumulativeX", "0");
    windows.spectrum()->refresh();
    saved &= save(windows.spectrum(), directory, name("TSpektrum_F-figA3-ratios-hours"));
    set("spectrumOk", "1");
    windows.loading()->refresh();
    saved &= save(windows.loading(), directory, name("TZatizeni_F-figA3-Ka"));
    set("spectrumMethod", "4");
    set("enterSpectrum", "1");
    set("axisY", "1");
    set("lifeInCycles", "1");
    set("cumulativeX", "1");
    set("p", "20");
    // Fills the 20 levels announced by p above: level 1 gets 1000 and 4800, level 20 gets 400000
    // and 1000. X rises while Y falls and stays above zero.
    for (int level = 1; level <= 20; ++level) {
        // Makes the symbol of one table cell, for example spectrumX(3).
        const std::string cell = "(" + std::to_string(level) + ")";
        set(("spectrumX" + cell).c_str(), std::to_string(1000 * level * level).c_str());
        set(("spectrumY" + cell).c_str(), std::to_string(5000 - 200 * level).c_str());
    }
    set("computeFactors", "1");
    windows.spectrum()->refresh();
    saved &= save(windows.spectrum(), directory, name("TSpektrum_F-Haibach-20-levels"));
    set("spectrumOk", "1");
    set("loadInputMethod", "3");
    set("loadAsForce", "1");
    set("FtFe1", "40000");
    // The dialog is refreshed after the input method has gone from spectrum to direct loads, which
    // gives it another layout.
    windows.loading()->refresh();
    saved &= save(windows.loading(), directory, name("TZatizeni_F-direct-forces"));
    return saved;
}

// The variants window before and after a study of 120 variants (its table and two plots), and
// the main window with a variant taken from it; the data set is put back afterwards.
bool saveVariantsViews(gearcap::ui::ProgramWindows& windows, const QDir& directory) {
    const gearcap::GearPair start = windows.g;
    gearcap::ui::VariantsWindow* variants = windows.mainWindow->variantsWindow();
    bool saved = save(variants, directory, QStringLiteral("02v-VariantsWindow-start"));
    // Two values of Beta, on top of the two rows filled below: 17:26:1 gives 10 values and
    // 3.5:6:0.5 gives 6, so the study has 10 x 6 x 2 = 120 variants.
    variants->addInput(QStringLiteral("Beta"), QStringLiteral("0,10"));
    // The table is found by its object name and the rows by their position, so a change of either
    // in the variants window has to be followed here.
    variants->findChild<QTableWidget*>(QStringLiteral("variedInputs"))
        ->item(0, 1)
        ->setText(QStringLiteral("17:26:1"));
    variants->findChild<QTableWidget*>(QStringLiteral("variedInputs"))
        ->item(1, 1)
        ->setText(QStringLiteral("3.5:6:0.5"));
    variants->setRequiredSafetyFactors(QStringLiteral("1.4"), QStringLiteral("1.0"));
    variants->show();
    if (!variants->startStudy()) return false;
    // Turns the event loop by hand, at most 50 ms at a time, so that the window keeps handling its
    // events until the study is done.
    while (variants->running())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    variants->setPlotColumns(QStringLiteral("aw"), QStringLiteral("Smin"));
    saved &= save(variants, directory, QStringLiteral("02v1-VariantsWindow-study"));
    // The column is looked up by its name, not by a fixed number. The result is used without a
    // test, so the table must have a column SH1.
    variants->resultsView()->sortByColumn(static_cast<int>(*variants->table()->columnIndex("SH1")),
                                          Qt::DescendingOrder);
    variants->setPlotColumns(QStringLiteral("mass2"), QStringLiteral("SH1"));
    saved &= save(variants, directory, QStringLiteral("02v2-VariantsWindow-sorted-mass"));
    variants->takeVariant(0);
    saved &= save(windows.mainWindow, directory, QStringLiteral("02v3-TForm1-variant-taken"));
    variants->close();
    // Taking a variant has changed the data set. Once the start values are back, the results on
    // the main window no longer belong to them and are hidden.
    windows.g = start;
    windows.mainWindow->hideResults();
    return saved;
}

// The sizing window before and after a sizing of a 3.5 ratio for 800 N·m (its Pareto front and
// plot), and the main window with a candidate taken from it; the data set is put back afterwards.
bool saveSizingViews(gearcap::ui::ProgramWindows& windows, const QDir& directory) {
    const gearcap::GearPair start = windows.g;
    gearcap::ui::SizingWindow* sizing = windows.mainWindow->sizingWindow();
    sizing->show();
    bool saved = save(sizing, directory, QStringLiteral("02s-SizingWindow-start"));
    // The fields are found by their object names, which have to stay the same as in the sizing
    // window.
    sizing->findChild<QLineEdit*>(QStringLiteral("Tjm"))->setText(QStringLiteral("800"));
    sizing->findChild<QLineEdit*>(QStringLiteral("ratio"))->setText(QStringLiteral("3.5"));
    // Nine modules, from 2 to 6 in steps of 0.5.
    sizing->findChild<QLineEdit*>(QStringLiteral("mn"))->setText(QStringLiteral("2:6:0.5"));
    sizing->findChild<QLineEdit*>(QStringLiteral("requiredSF"))->setText(QStringLiteral("1.4"));
    sizing->findChild<QLineEdit*>(QStringLiteral("requiredSH"))->setText(QStringLiteral("1.1"));
    if (!sizing->startSizing()) return false;
    while (sizing->running())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    saved &= save(sizing, directory, QStringLiteral("02s1-SizingWindow-front"));
    // The lightest candidate that meets the requirements.
    int passing = 0;
    // Walks down the rows to the first one that passes: if rows 0 to 2 fail and row 3 passes, it
    // stops at 3. The bound is tested before the row, so no row beyond the table is read. When
    // none before it passes, the last row is taken, and with an empty table the index stays 0.
    while (passing + 1 < static_cast<int>(sizing->table()->rowCount()) &&
           !sizing->table()->passes(static_cast<std::size_t>(passing)))
        ++passing;
    sizing->takeCandidate(passing);
    saved &= save(windows.mainWindow, directory, QStringLiteral("02s2-TForm1-candidate-taken"));
    sizing->close();
    // Undoes the candidate taken above, as saveVariantsViews does with its variant.
    windows.g = start;
    windows.mainWindow->hideResults();
    return saved;
}

} // namespace

// Paints the windows in a fixed order, since many views depend on the data set that the earlier
// ones left. The exit status is 0 when every picture was written, 1 when the directory or a
// picture failed and 2 for bad usage.
int main(int argc, char** argv) {
    // Made before the arguments are counted, because it takes Qt's own options out of them: with
    // -platform offscreen DIRECTORY only the directory is left.
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gearcap-render DIRECTORY\n");
        return 2;
    }
    QDir directory(QString::fromLocal8Bit(argv[1]));
    // Creates the directory itself, with its parents, when it is not there yet.
    if (!directory.mkpath(QStringLiteral("."))) return 1;

    // The windows are painted as at a first start, whatever the user's recent files.
    const QTemporaryDir settings;
    // Has to come before the windows are made, since the path counts only for settings objects
    // created after it. The temporary directory is removed when main ends.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    gearcap::GearPair g;
    PrintingPort ui;
    // The data set is filled before the windows are built on it, in the same order as in the
    // program itself.
    gearcap::programStart(g, ui);
    gearcap::ui::ProgramWindows windows(g, ui);

    bool saved = save(windows.mainWindow, directory, QStringLiteral("01-TForm1-start"));
    windows.mainWindow->show();
    windows.mainWindow->calculation();
    // Unlike &&, &= runs the right side even after a failure, so one picture that cannot be
    // written does not keep the later ones from being painted.
    saved &= save(windows.mainWindow, directory, QStringLiteral("02-TForm1-after-calculation"));
    saved &= saveMainWindowResults(windows, directory);
    saved &= saveVariantsViews(windows, directory);
    saved &= saveSizingViews(windows, directory);

    windows.geometry()->refresh();
    windows.dimensions()->refresh();
    // 01 and 02 are the main window's. The count is handed on by reference to the functions below,
    // so the file numbers run on without repeats.
    int number = 3;
    for (QWidget* window : windows.creationOrder()) {
        // The service life dialog changes the data set when it opens: its views come last.
        if (window == windows.mainWindow || window == windows.serviceLife()) continue;
        if (window == windows.confirmation()) {
            // ask() waits for an answer, so the picture and the reject() that ends the wait are
            // queued before it and run in the dialog's event loop.
            QTimer::singleShot(0, [&] {
                saved &= save(windows.confirmation(), directory,
                              QStringLiteral("%1-THlaseni_").arg(number++, 2, 10, QLatin1Char('0')));
                windows.confirmation()->reject();
            });
            windows.confirmation()->ask(QStringLiteral(
                "Calculation by ISO is invalid - size of sr1 in insufficient.\r\r              Ratio sr1 / "
                "ht1 must be greater than 0.5\r\r                 Present ratio sr1 / ht1 =  0.45"));
            continue;
        }
        // The class name without its namespaces: gearcap::ui::TGeometrie_F gives TGeometrie_F.
        const QString name =
            QStringLiteral("%1-%2")
                .arg(number++, 2, 10, QLatin1Char('0'))
                .arg(QString::fromLatin1(window->metaObject()->className()).section(QLatin1String("::"), -1));
        saved &= save(window, directory, name);
    }

    saved &= saveServiceLifeViews(windows, directory, number);
    saved &= saveLoadFactorViews(windows, directory, number);
    saved &= saveLoadingViews(windows, directory, number);
    // Index 1 is the pinion, as is the 1 given to startNotchWindow. The value is set first, so
    // that the window starts with it.
    g.tg[1] = 0.2;
    gearcap::startNotchWindow(g, 1);
    windows.grindingNotch()->refresh();
    gearcap::findFieldRule("rhoa0g")->accept(g, ui, "0.5");
    windows.grindingNotch()->refresh();
    saved &= save(windows.grindingNotch(), directory, QStringLiteral("%1-TRog_F-pinion").arg(number++));
    // Written straight into the data set, without the rules of the fields; the dimensions dialog
    // shows them after its refresh.
    g.fullPinion = false;
    g.sR[1] = 4;
    g.wheelOffset = 70;
    windows.dimensions()->refresh();
    saved &= save(windows.dimensions(), directory, QStringLiteral("%1-TRozmery_F-hints").arg(number++));
    saved &= saveMaterialViews(windows, directory, number);
    saved &= saveResultWindowViews(windows, directory, number);

    // The gearing is chosen before the reset, so that the defaults are set with internal gearing
    // in place, and both dialogs are refreshed after it.
    g.gearingType = gearcap::Gearing::Internal;
    gearcap::resetToDefaults(g, ui);
    windows.geometry()->refresh();
    saved &= save(windows.geometry(), directory, QStringLiteral("%1-TGeometrie_F-internal").arg(number++));
    windows.dimensions()->refresh();
    saved &= save(windows.dimensions(), directory, QStringLiteral("%1-TRozmery_F-internal").arg(number++));
    // Comes after the other views of the main window, as it puts two files into the list of recent
    // files, which those views are to show as at a first start.
    saved &= saveDataFileViews(windows, directory, number);
    for (int context : gearcap::ui::helpContexts()) {
        windows.help()->showContext(context);
        // Help pages are named by their context number, except the contents page, which is named
        // in words.
        const QString page =
            context == gearcap::ui::kHelpContents ? QStringLiteral("contents") : QString::number(context);
        saved &= save(windows.help(), directory, QStringLiteral("%1-help-%2").arg(number++).arg(page));
    }
    return saved ? 0 : 1;
}
