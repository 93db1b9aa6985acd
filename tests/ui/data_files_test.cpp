// Save data and Load data in the main window: the file dialogs, the three files, and what the window
// shows after loading (the gearing choice, the service life marker, the spectrum dialog).
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialog_rules/field_registry.h"
#include "files/data_file.h"
#include "files/data_file_support.h"
#include "files/data_set_values.h"
#include "files/save_load.h"
#include "ui/data_file_settings.h"
#include "ui/main_window.h"
#include "ui/spectrum_dialog.h"
#include "window_fixture.h"

using namespace gearcap;
using gearcap::testing::closeNextModal;

// Drives Save data and Load data through the real main window and checks the files on disk, the
// data set and the state of the view. Each test gets its own fixture, with the window shown and a
// folder to work in. The answers of the file dialogs are put into f->dialogs before the click that
// opens them, and that object also counts how often a dialog was asked for. Messages collect in
// f->ui, so a test that counts them clears earlier ones first. The tests that look for results
// being hidden run a calculation beforehand, because it sets resultsToSave.
class DataFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::FileWindowFixture> f;

    ui::TForm1* window() { return f->windows->mainWindow; }
    QPushButton* command(const char* name) { return window()->findChild<QPushButton*>(name); }
    QRadioButton* choice(const QString& text) { return gearcap::testing::radioButtonByText(window(), text); }
    // The file is opened without text translation, so the bytes land on disk as given, "\r\n"
    // included. It closes when the function returns, before a test loads it. A failed QVERIFY here
    // ends this helper but not the test that called it.
    void writeFile(const char* name, const std::string& bytes) {
        QFile file(QString::fromStdString(f->inFolder(name).string()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

  private slots:
    void init() {
        f = std::make_unique<gearcap::testing::FileWindowFixture>();
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    // Without this, the assignment in init() would build the next fixture while the previous one
    // and its windows were still alive.
    void cleanup() { f.reset(); }

    void saveDataWritesTheThreeFilesUnderTheChosenBase() {
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        QVERIFY(window()->view().resultsToSave);
        // The name chosen in the dialog lends its base alone: gear.txt leads to gear.VST, gear.PEV
        // and gear.VYS, and no gear.txt appears.
        f->dialogs.saveName = f->inFolder("gear.txt");
        QTest::mouseClick(command("saveData"), Qt::LeftButton);
        QCOMPARE(f->dialogs.saveDialogs, 1);
        for (const char* name : {"gear.VST", "gear.PEV", "gear.VYS"})
            QVERIFY2(std::filesystem::is_regular_file(f->inFolder(name)), name);
        QVERIFY(!std::filesystem::exists(f->inFolder("gear.txt")));
        QVERIFY(f->ui.messages.empty());
        QVERIFY(window()->view().resultsToSave); // the results stay shown
    }

    void loadingAnInternalSpectrumSelectsItsChoicesAndOpensTheSpectrumDialog() {
        GearPair saved = f->g;
        saved.gearingType = Gearing::Internal;
        // Takes whatever the reset reports, so that f->ui stays empty for the check on messages
        // after loading.
        gearcap::testing::RecordingPort quiet;
        // The reset comes after the change of gearing type and before the choices below, so that
        // it cannot put default values over them.
        resetToDefaults(saved, quiet);
        saved.spectrumMethod = SpectrumMethod::Miner;
        saved.loadInputMethod = LoadInput::Spectrum;
        saved.serviceLifeOn = true;
        saved.KA = 1.35;
        writeFile("spectrum.PEV", dataFileBytes(saved));
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        f->dialogs.dataFile = f->inFolder("spectrum.PEV");

        QString caption;
        // Must be set up before the click: the spectrum dialog is modal and holds mouseClick until
        // it is closed. If another modal window came up instead, the caption would stay empty and
        // the comparison would fail.
        closeNextModal([&](QWidget* modal) {
            if (modal == f->windows->spectrum()) caption = modal->windowTitle();
        });
        QTest::mouseClick(command("loadData"), Qt::LeftButton);
        QCOMPARE(caption, QStringLiteral("Exact calculation of the equivalent load and the stress by Miner"));
        QCOMPARE(f->ui.messageTexts(), std::vector<std::string>{});
        QVERIFY(!window()->view().resultsToSave);
        QVERIFY(choice("Internal")->isChecked());
        QVERIFY(choice("Miner")->isChecked());
        QCOMPARE(f->g.KA, 1.35); // the gearing choice did not reset the loaded data
        // The guard raised for a load has to be down again afterwards, even though a dialog was
        // opened on the way.
        QVERIFY(!f->g.loadingGuard);
        QVERIFY(window()->view().serviceLifeMarker);
    }

    void aFileThatCannotBeUsedShowsTheLoadingMessageOnly() {
        writeFile("notes.txt", "Notes on the pair\r\nWritten by hand\r\n");
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        // Drops anything the calculation reported, so the single message counted below belongs to
        // the load.
        f->ui.clear();
        f->dialogs.dataFile = f->inFolder("notes.txt");
        const double mn = f->g.mn;
        QTest::mouseClick(command("loadData"), Qt::LeftButton);
        QCOMPARE(f->ui.messages.size(), size_t{1});
        QCOMPARE(f->ui.messages[0].caption, Caption::LoadingData);
        QCOMPARE(f->g.mn, mn);
        // The results disappear even though nothing was loaded, while the data set keeps its
        // values.
        QVERIFY(!window()->view().resultsToSave);
        QVERIFY(!f->windows->spectrum()->isVisible());
    }

    void aCancelledOpenDialogHidesTheResultsAndLoadsNothing() {
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        // A marker value: the refresh steps put fZCa back to 1.0, which shows that they ran
        // although no file was chosen.
        f->g.fZCa = 0.05;
        QTest::mouseClick(command("loadData"), Qt::LeftButton);
        QCOMPARE(f->dialogs.openDialogs, 1);
        QCOMPARE(f->g.fZCa, 1.0); // the refresh steps ran
        QVERIFY(!window()->view().resultsToSave);
        QVERIFY(!window()->view().serviceLifeMarker);
        QVERIFY(f->ui.messages.empty());
    }

    // Save data with no results shown (after an input dialog, after a run that stopped) writes the
    // inputs; the results report of the earlier save of that name goes with them.
    void saveDataWithoutResultsWritesTheInputsAndRemovesTheEarlierResults() {
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        f->dialogs.saveName = f->inFolder("gear.txt");
        QTest::mouseClick(command("saveData"), Qt::LeftButton);
        QVERIFY(std::filesystem::exists(f->inFolder("gear.VYS")));

        // Closes the geometry dialog through its accept(), as OK does. The cast holds because the
        // window the command opens is a QDialog.
        closeNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
        QTest::mouseClick(command("geometry"), Qt::LeftButton);
        QVERIFY(!window()->view().resultsToSave);
        QVERIFY(command("saveData")->isEnabled());
        // Tip diameters typed in the dialog that leave a contact ratio below 1.
        for (auto [symbol, text] : {std::pair{"da2", "164"}, std::pair{"da1", "84"}})
            QVERIFY(findFieldRule(symbol)->accept(f->g, f->ui, text).accepted);
        QTest::mouseClick(command("saveData"), Qt::LeftButton);
        // The first save and this one. saveName is unchanged, so the second save meets the three
        // files of the first.
        QCOMPARE(f->dialogs.saveDialogs, 2);
        QVERIFY(f->ui.messages.empty());
        // The tip diameters were changed after the first save, so equal bytes mean that the file
        // was written again from the current data set.
        QCOMPARE(gearcap::testing::readBytes(f->inFolder("gear.PEV")), dataFileBytes(f->g));
        QVERIFY(std::filesystem::exists(f->inFolder("gear.VST")));
        QVERIFY(!std::filesystem::exists(f->inFolder("gear.VYS")));

        // The run stops at the contact ratio and shows no results either.
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        // Removes the message of the stopped run, so the later check sees what the save reports
        // and nothing else.
        f->ui.clear();
        QVERIFY(!window()->view().columns);
        f->dialogs.saveName = f->inFolder("stopped.txt");
        QTest::mouseClick(command("saveData"), Qt::LeftButton);
        QVERIFY(f->ui.messages.empty());
        QVERIFY(std::filesystem::exists(f->inFolder("stopped.PEV")));
        QVERIFY(!std::filesystem::exists(f->inFolder("stopped.VYS")));
    }

    // The data file named on the command line, as a file manager names it through the desktop entry.
    void aFileNamedAtStartLoadsAsLoadDataAndJoinsTheRecentFiles() {
        GearPair saved = f->g;
        saved.Tjm = 3000;
        saved.KA = 1.25;
        saved.SFmin = 1.4;
        writeFile("pair.PEV", dataFileBytes(saved));
        // The expected values come from the same two steps without a window, a program start and
        // then loadData. Comparing all values therefore also catches a field that the window
        // changes on its own.
        GearPair expected;
        gearcap::testing::RecordingPort quiet;
        programStart(expected, quiet);
        QVERIFY(loadData(expected, quiet, f->inFolder("pair.PEV")));

        window()->openDataFile(f->inFolder("pair.PEV"));
        QVERIFY2(f->ui.messages.empty(), gearcap::testing::lastMessage(f->ui).c_str());
        QCOMPARE(f->dialogs.openDialogs, 0);
        QCOMPARE(gearcap::testing::allValues(f->g), gearcap::testing::allValues(expected));
        QVERIFY(window()->windowTitle().contains(QStringLiteral("pair.PEV")));
        QVERIFY(!f->windows->dataFiles.recent.empty());
        // The newest file stands first. The list in memory and the one read back from the settings
        // are both checked, since the entry has to be stored as well as shown.
        QCOMPARE(f->windows->dataFiles.recent.front(), f->inFolder("pair.PEV"));
        QCOMPARE(ui::readDataFileSettings().recent.front(), f->inFolder("pair.PEV"));
    }

    // A file that cannot be used, or that is not there: the loading message, and the defaults stay.
    void aFileNamedAtStartThatCannotBeUsedLeavesTheDefaults() {
        writeFile("notes.PEV", "Notes on the pair\r\nWritten by hand\r\n");
        const auto defaults = gearcap::testing::allValues(f->g);
        for (const char* name : {"notes.PEV", "missing.PEV"}) {
            // Cleared for each name, so the count of one holds per file. The first file exists
            // with unusable content, the second was not written at all.
            f->ui.clear();
            window()->openDataFile(f->inFolder(name));
            QCOMPARE(f->ui.messages.size(), size_t{1});
            QCOMPARE(f->ui.messages[0].caption, Caption::LoadingData);
            QCOMPARE(gearcap::testing::allValues(f->g), defaults);
            QVERIFY(f->windows->dataFiles.recent.empty());
            QVERIFY(!window()->windowTitle().contains(QString::fromLatin1(name)));
        }
    }
};

// Supplies main() with a QApplication. The moc include that follows is needed because a Q_OBJECT
// class defined in a .cpp file has its meta-object code compiled into that same file.
QTEST_MAIN(DataFilesTest)
#include "data_files_test.moc"
