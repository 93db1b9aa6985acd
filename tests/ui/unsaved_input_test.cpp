// Typed inputs are not lost without a question: End, the window's close button and Load data ask
// after a change, Save, Discard and Cancel do what they say, the title marks unsaved changes, and
// Load data offers the recent data files kept in the settings.
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include "dialog_rules/field_registry.h"
#include "files/data_file.h"
#include "ui/data_file_settings.h"
#include "ui/geometry_dialog.h"
#include "ui/main_window.h"
#include "ui/spectrum_dialog.h"
#include "window_fixture.h"

using namespace gearcap;
using gearcap::testing::closeNextModal;

// Runs the program's windows with scripted file dialogs and answers, and watches what they ask,
// write and load. f->dialogs holds the file names to hand back and counts the dialogs, while f->ui
// holds the answers to give and collects questions and messages. Both must be filled before the
// click that needs them, and closeNextModal() must be called before the command that opens a modal
// dialog, which holds the click until it closes. An unsaved change shows as f->g.inputChanged and
// as the modified state of the main window, and the tests check that the two agree.
Q_DECLARE_METATYPE(gearcap::SaveChangesAnswer)

namespace {

// Written out here and not taken from the program, so a new program title has to be entered here
// too.
const QString kProgramTitle = QStringLiteral("gearcap - load capacity of cylindrical gears by ISO 6336");

// The two ways out of the program; the rows of a test pair each with every answer.
enum class Closing { End, TitleBar };

} // namespace

// Lets the test table carry the enum in its columns and QFETCH read it back. The macro has to
// stand at global scope, after the enum is defined.
Q_DECLARE_METATYPE(Closing)

class UnsavedInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::FileWindowFixture> f;

    // Asked anew at each use, because restart() replaces the windows and a pointer kept across it
    // would dangle.
    ui::TForm1* window() { return f->windows->mainWindow; }
    // Finds a button by its object name, not by its text; an unknown name gives null.
    QPushButton* command(const char* name) { return window()->findChild<QPushButton*>(name); }

    // Creates the windows anew, with the settings that the windows before them left.
    void restart() {
        // The new windows are built before the assignment destroys the old ones. f->g and f->ui
        // are handed on, so inputs and collected messages outlive the restart.
        f->windows = std::make_unique<ui::ProgramWindows>(f->g, f->ui);
        // The scripted dialogs belong to the windows, so new windows need them set again before a
        // command opens one.
        f->scriptFileDialogs();
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }

    // The user types 23 teeth for the pinion into the geometry dialog (20 before).
    void typeTeeth() {
        ui::TGeometrie_F* geometry = f->windows->geometry();
        QVERIFY(gearcap::testing::showActive(geometry));
        gearcap::testing::typeOverAndEnter(geometry->findChild<QLineEdit*>(QStringLiteral("z1")),
                                           QStringLiteral("23"));
        // Enter has already put the 23 into the data; accept() only closes the dialog.
        geometry->accept();
        QCOMPARE(f->g.z[1], 23.0);
    }

    // The title bar is played by closing the native window, which takes the way of a close request
    // from the window system. windowHandle() needs a window shown before, as init() and restart()
    // do.
    void close(Closing closing) {
        if (closing == Closing::End)
            QTest::mouseClick(command("end"), Qt::LeftButton);
        else
            window()->windowHandle()->close();
    }

    // Writes the file past the program's own save, so no dialog is counted and neither the title
    // nor the change mark is touched. The file is closed when the function returns, before a test
    // loads it.
    void writeDataFile(const char* name, const GearPair& saved) {
        QFile file(QString::fromStdString(f->inFolder(name).string()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const std::string bytes = dataFileBytes(saved);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    QMenu* recentMenu() { return window()->findChild<QMenu*>(QStringLiteral("recentFilesMenu")); }
    // The recent files as their menu offers them, shown as a click on the arrow shows it.
    QStringList offeredFiles() {
        // popup() returns at once, where exec() would wait for a choice.
        recentMenu()->popup(window()->mapToGlobal(QPoint()));
        QStringList texts;
        // Disabled entries are left out, so the list holds just what the user could choose.
        for (QAction* action : recentMenu()->actions())
            if (action->isEnabled()) texts.append(action->text());
        recentMenu()->hide();
        return texts;
    }
    // Shows the menu first for its effect on the entries, not for the texts. The index counts from
    // 0 over all actions, disabled ones included, and must exist, since value() gives null past
    // the end.
    void chooseRecentFile(int index) {
        offeredFiles();
        recentMenu()->actions().value(index)->trigger();
    }

  private slots:
    void init() {
        f = std::make_unique<gearcap::testing::FileWindowFixture>();
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    void cleanup() { f.reset(); }

    // Qt runs this before the test of the same name and then runs that test once per row, each
    // time with init() and cleanup() around it. Only Save shows a save dialog, as the data set has
    // no file yet, and only Cancel keeps the window open.
    void closingAfterAChange_data() {
        QTest::addColumn<Closing>("closing");
        QTest::addColumn<SaveChangesAnswer>("answer");
        QTest::addColumn<int>("saveDialogs");
        QTest::addColumn<bool>("ends");
        QTest::newRow("End, Save") << Closing::End << SaveChangesAnswer::Save << 1 << true;
        QTest::newRow("End, Discard") << Closing::End << SaveChangesAnswer::Discard << 0 << true;
        QTest::newRow("End, Cancel") << Closing::End << SaveChangesAnswer::Cancel << 0 << false;
        QTest::newRow("title bar, Save") << Closing::TitleBar << SaveChangesAnswer::Save << 1 << true;
        QTest::newRow("title bar, Discard") << Closing::TitleBar << SaveChangesAnswer::Discard << 0 << true;
        QTest::newRow("title bar, Cancel") << Closing::TitleBar << SaveChangesAnswer::Cancel << 0 << false;
    }
    void closingAfterAChange() {
        QFETCH(Closing, closing);
        QFETCH(SaveChangesAnswer, answer);
        QFETCH(int, saveDialogs);
        QFETCH(bool, ends);
        typeTeeth();
        // The user's .txt gives way to .PEV: the file looked for below is gear.PEV.
        f->dialogs.saveName = f->inFolder("gear.txt");
        f->ui.saveAnswers = {answer};
        close(closing);
        // Compared as a whole list, so a second question on the way out would fail too.
        QCOMPARE(f->ui.saveQuestions, std::vector<std::string>{"Save changes to the calculation?"});
        QCOMPARE(f->dialogs.saveDialogs, saveDialogs);
        QCOMPARE(window()->isVisible(), !ends);
        QCOMPARE(std::filesystem::exists(f->inFolder("gear.PEV")), saveDialogs == 1);
        QCOMPARE(f->g.z[1], 23.0); // Cancel left the typed input as it was
        QVERIFY(f->ui.messages.empty());
    }

    // The question's Save runs no Calculation: a data set never saved goes through the save dialog
    // with its inputs alone, and no results report.
    void saveOfTheQuestionWritesTheInputsWithoutACalculation() {
        typeTeeth();
        // Kept to show below that the save left the computed stress alone; a calculation with 23
        // teeth would have given a new one.
        const double stress = f->g.SigmaF[1];
        f->dialogs.saveName = f->inFolder("gear.PEV");
        f->ui.saveAnswers = {SaveChangesAnswer::Save};
        close(Closing::End);
        QVERIFY(!window()->isVisible());
        QCOMPARE(f->dialogs.saveDialogs, 1);
        // No results columns are shown, the visible sign that nothing was calculated.
        QVERIFY(!window()->view().columns);
        QCOMPARE(f->g.SigmaF[1], stress);
        GearPair read;
        QVERIFY(readDataFile(f->inFolder("gear.PEV"), read));
        QCOMPARE(read.z[1], 23.0);
        // The .VST file is written along with the inputs; the .VYS report needs results and must
        // be missing.
        QVERIFY(std::filesystem::exists(f->inFolder("gear.VST")));
        QVERIFY(!std::filesystem::exists(f->inFolder("gear.VYS")));
    }

    // A data set saved (or loaded) before goes back into its file without a question; its results
    // report, which belonged to the earlier inputs, goes with the save.
    void saveOfTheQuestionWritesToTheCurrentFileWithoutAsking() {
        // Calculated before the first save, so that there is a .VYS report which the later save
        // can remove.
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        f->dialogs.saveName = f->inFolder("pair1.txt");
        QTest::mouseClick(command("saveData"), Qt::LeftButton);
        QVERIFY(std::filesystem::exists(f->inFolder("pair1.VYS")));
        // Set up before the click on Geometry: it runs while the modal dialog is open, types the
        // new teeth and closes it.
        gearcap::testing::closeNextModal([](QWidget* geometry) {
            gearcap::testing::typeOverAndEnter(geometry->findChild<QLineEdit*>(QStringLiteral("z1")),
                                               QStringLiteral("23"));
            static_cast<QDialog*>(geometry)->accept();
        });
        QTest::mouseClick(command("geometry"), Qt::LeftButton);
        QCOMPARE(f->g.z[1], 23.0);
        f->ui.saveAnswers = {SaveChangesAnswer::Save};
        close(Closing::TitleBar);
        QVERIFY(!window()->isVisible());
        // Still 1, from Save data above: the question's Save reused pair1.PEV without a dialog.
        QCOMPARE(f->dialogs.saveDialogs, 1);
        QVERIFY(!window()->view().columns);
        GearPair read;
        QVERIFY(readDataFile(f->inFolder("pair1.PEV"), read));
        QCOMPARE(read.z[1], 23.0);
        // The report was calculated with 20 teeth and would contradict the 23 now in the data
        // file.
        QVERIFY(!std::filesystem::exists(f->inFolder("pair1.VYS")));
        QVERIFY(!f->g.inputChanged);
        QVERIFY(f->ui.messages.empty());
    }

    void aFailedSaveKeepsTheProgramOpen() {
        typeTeeth();
        // The folder does not exist, so the dialog gives a name but the write fails.
        f->dialogs.saveName = f->inFolder("no such folder/gear.txt");
        f->ui.saveAnswers = {SaveChangesAnswer::Save};
        close(Closing::End);
        QCOMPARE(f->dialogs.saveDialogs, 1);
        // The message names the file with its extension already changed to .PEV, followed by the
        // system's own error text.
        QCOMPARE(gearcap::testing::lastMessage(f->ui), "The file can not be saved.\r\r" +
                                                           f->inFolder("no such folder/gear.PEV").string() +
                                                           ": No such file or directory");
        QVERIFY(window()->isVisible());
        // The change still counts as unsaved, so the next attempt to close asks again.
        QVERIFY(f->g.inputChanged);
        QVERIFY(window()->isWindowModified());
    }

    // Each row is a state with nothing to lose; the number picks the steps that lead to it, and 0
    // has no case in the switch because nothing is done.
    void closingWithoutChangeAsksNothing_data() {
        QTest::addColumn<int>("before");
        QTest::newRow("right after the start") << 0;
        QTest::newRow("after Save data of a change") << 1;
        QTest::newRow("after a calculation") << 2;
        QTest::newRow("after a dialog opened and closed unchanged") << 3;
        QTest::newRow("after a value re-entered unchanged") << 4;
    }
    void closingWithoutChangeAsksNothing() {
        QFETCH(int, before);
        switch (before) {
        case 1:
            typeTeeth();
            QTest::mouseClick(command("calculation"), Qt::LeftButton);
            f->dialogs.saveName = f->inFolder("gear.txt");
            QTest::mouseClick(command("saveData"), Qt::LeftButton);
            QVERIFY(std::filesystem::exists(f->inFolder("gear.PEV")));
            break;
        case 2:
            // A calculation changes results but no input, so it must not mark the data set.
            QTest::mouseClick(command("calculation"), Qt::LeftButton);
            break;
        case 3:
            closeNextModal();
            QTest::mouseClick(command("geometry"), Qt::LeftButton);
            break;
        case 4: {
            ui::TGeometrie_F* geometry = f->windows->geometry();
            QVERIFY(gearcap::testing::showActive(geometry));
            // Types the value the field already has: what counts is a different value, not the
            // typing.
            gearcap::testing::typeOverAndEnter(geometry->findChild<QLineEdit*>(QStringLiteral("z1")),
                                               QStringLiteral("20"));
            geometry->accept();
            break;
        }
        }
        // Checked before closing, so a wrong mark is told apart from a wrong question.
        QVERIFY(!window()->isWindowModified());
        close(Closing::End);
        QVERIFY(f->ui.saveQuestions.empty());
        QVERIFY(!window()->isVisible());
    }

    // The spectrum dialog that Load data opens belongs to the loading: its Ok is no change.
    void aLoadedSpectrumClosedUnchangedAsksNothing() {
        GearPair saved = f->g;
        saved.loadInputMethod = LoadInput::Spectrum;
        saved.spectrumMethod = SpectrumMethod::Miner;
        // The count in p is set to the number of levels stored, so the file's two values agree.
        saved.p = saved.spectrumLevelCount;
        writeDataFile("spectrum.PEV", saved);
        f->dialogs.dataFile = f->inFolder("spectrum.PEV");
        // Has to be ready before Load data, which opens the spectrum dialog as part of the
        // loading; accepting it untouched plays Ok.
        closeNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
        QTest::mouseClick(command("loadData"), Qt::LeftButton);
        QVERIFY(!f->windows->spectrum()->isVisible());
        QCOMPARE(f->ui.messageTexts(), std::vector<std::string>{});
        close(Closing::End);
        QVERIFY(f->ui.saveQuestions.empty());
        QVERIFY(!window()->isVisible());
    }

    // The teeth tell which data won: 20 come from the loaded file, 23 are the typed ones. Cancel
    // stops before the open dialog, hence 0 in both counts.
    void loadDataOverChanges_data() {
        QTest::addColumn<SaveChangesAnswer>("answer");
        QTest::addColumn<int>("saveDialogs");
        QTest::addColumn<int>("openDialogs");
        QTest::addColumn<double>("teeth");
        QTest::newRow("Save") << SaveChangesAnswer::Save << 1 << 1 << 20.0;
        QTest::newRow("Discard") << SaveChangesAnswer::Discard << 0 << 1 << 20.0;
        QTest::newRow("Cancel") << SaveChangesAnswer::Cancel << 0 << 0 << 23.0;
    }
    void loadDataOverChanges() {
        QFETCH(SaveChangesAnswer, answer);
        QFETCH(int, saveDialogs);
        QFETCH(int, openDialogs);
        QFETCH(double, teeth);
        // Written before typeTeeth(), so that the file keeps 20 teeth and differs from the
        // window's data.
        writeDataFile("loaded.PEV", f->g);
        typeTeeth();
        // Puts results on show, so that a load which clears them can be told from a Cancel which
        // keeps them.
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        QVERIFY(window()->view().columns);
        f->dialogs.saveName = f->inFolder("saved.txt");
        f->dialogs.dataFile = f->inFolder("loaded.PEV");
        f->ui.saveAnswers = {answer};
        QTest::mouseClick(command("loadData"), Qt::LeftButton);
        QCOMPARE(f->ui.saveQuestions.size(), size_t{1});
        QCOMPARE(f->dialogs.saveDialogs, saveDialogs);
        QCOMPARE(f->dialogs.openDialogs, openDialogs);
        QCOMPARE(f->g.z[1], teeth); // the file holds the default 20
        QCOMPARE(std::filesystem::exists(f->inFolder("saved.PEV")), saveDialogs == 1);
        QCOMPARE(f->ui.messageTexts(), std::vector<std::string>{});
        // One flag serves the three checks below: each is true after Cancel and false after a
        // load, whether Save or Discard came before it.
        const bool cancelled = answer == SaveChangesAnswer::Cancel;
        // Cancel leaves the window as it was, results shown and inputs unsaved.
        QCOMPARE(window()->view().columns, cancelled);
        QCOMPARE(f->g.inputChanged, cancelled);
        QCOMPARE(window()->isWindowModified(), cancelled);
    }

    void titleNamesTheDataFileAndMarksUnsavedChanges() {
        // "[*]" is Qt's placeholder for the mark. windowTitle() returns it as it stands; on the
        // screen it becomes an asterisk or nothing.
        QCOMPARE(window()->windowTitle(), kProgramTitle + QStringLiteral("[*]"));
        QVERIFY(!window()->isWindowModified());
        // The mark follows a field while its dialog is still open.
        ui::TGeometrie_F* geometry = f->windows->geometry();
        QVERIFY(gearcap::testing::showActive(geometry));
        gearcap::testing::typeOverAndEnter(geometry->findChild<QLineEdit*>(QStringLiteral("z1")),
                                           QStringLiteral("23"));
        // Read before accept(): the mark comes with Enter in the field, not with the closing of
        // the dialog.
        QVERIFY(window()->isWindowModified());
        geometry->accept();

        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        f->dialogs.saveName = f->inFolder("gear.txt");
        QTest::mouseClick(command("saveData"), Qt::LeftButton);
        QCOMPARE(window()->windowTitle(), QStringLiteral("gear.PEV[*] - ") + kProgramTitle);
        QVERIFY(!window()->isWindowModified());

        // A method choice of the main window is a change too.
        gearcap::testing::radioButtonByText(window(), QStringLiteral("Miner"))->click();
        QVERIFY(window()->isWindowModified());

        // Written after the choice of Miner, so the file holds the same method; loading it must
        // still clear the mark and put its own name in the title.
        writeDataFile("other.PEV", f->g);
        f->dialogs.dataFile = f->inFolder("other.PEV");
        f->ui.saveAnswers = {SaveChangesAnswer::Discard};
        QTest::mouseClick(command("loadData"), Qt::LeftButton);
        QCOMPARE(window()->windowTitle(), QStringLiteral("other.PEV[*] - ") + kProgramTitle);
        QVERIFY(!window()->isWindowModified());
    }

    // "Reset" of the spectrum dialog clears the levels typed before.
    void aDialogCommandThatChangesInputsMarksThem() {
        // Each entry is split at its "=" and sent to the field's rule directly, as a setup and not
        // as user input.
        for (const char* entry : {"loadInputMethod=2", "spectrumMethod=3", "enterSpectrum=1"}) {
            const std::string text(entry);
            const auto equals = text.find('=');
            findFieldRule(text.substr(0, equals))->accept(f->g, f->ui, text.substr(equals + 1));
        }
        // The setup left the mark off, so a mark found below can only come from Reset.
        QVERIFY(!f->g.inputChanged);
        QVERIFY(gearcap::testing::showActive(f->windows->spectrum()));
        // Reset is looked up by its text, so a new caption would leave it unpressed and the checks
        // below would fail.
        for (QPushButton* button : f->windows->spectrum()->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Reset")) button->click();
        QCOMPARE(f->g.spectrumY[1], 0.0);
        QVERIFY(f->g.inputChanged);
        QVERIFY(window()->isWindowModified());
    }

    // The buttons are kept as int to fit a plain column; 0 is none of the three and stands for the
    // Esc key, which must answer as Cancel does.
    void theQuestionBoxGivesTheAnswerOfItsButton_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<SaveChangesAnswer>("answer");
        QTest::newRow("Save") << int(QMessageBox::Save) << SaveChangesAnswer::Save;
        QTest::newRow("Discard") << int(QMessageBox::Discard) << SaveChangesAnswer::Discard;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << SaveChangesAnswer::Cancel;
        QTest::newRow("Esc key") << 0 << SaveChangesAnswer::Cancel;
    }
    void theQuestionBoxGivesTheAnswerOfItsButton() {
        QFETCH(int, button);
        QFETCH(SaveChangesAnswer, answer);
        QString text;
        closeNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            // Copied while the box is open, since it can no longer be asked once askSaveChanges()
            // has returned.
            text = box->text();
            if (button)
                box->button(QMessageBox::StandardButton(button))->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        // A real QtUserPort shows the message box here, where the other tests answer through the
        // scripted f->ui.
        QCOMPARE(ui::QtUserPort().askSaveChanges("Save changes to the calculation?"), answer);
        QCOMPARE(text, QStringLiteral("Save changes to the calculation?"));
    }

    void aSavedFileIsOfferedAfterARestartAndLoadsWithoutTheOpenDialog() {
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        f->dialogs.saveName = f->inFolder("gear.txt");
        QTest::mouseClick(command("saveData"), Qt::LeftButton);
        // Written straight into the data, so no change is marked. The 30 outlives the restart, and
        // the 20 found at the end must therefore come from the file.
        f->g.z[1] = 30; // a value of the program's own making: no question
        restart();
        // The entry shows a digit with its shortcut, the file name and then the folder.
        const QString expected = QStringLiteral("&1  gear.PEV   (%1)").arg(f->folder.path());
        QCOMPARE(offeredFiles(), QStringList{expected});
        chooseRecentFile(0);
        QCOMPARE(f->dialogs.openDialogs, 0);
        QCOMPARE(f->g.z[1], 20.0);
        QCOMPARE(window()->windowTitle(), QStringLiteral("gear.PEV[*] - ") + kProgramTitle);
        QVERIFY(f->ui.messages.empty());
    }

    void aRecentFileThatIsGoneIsDroppedWithAMessage() {
        writeDataFile("kept.PEV", f->g);
        DataFiles kept;
        // The file used last comes first: gone.PEV, listed but never written, takes entry 0 and
        // kept.PEV entry 1.
        useDataFile(kept, f->inFolder("kept.PEV"));
        useDataFile(kept, f->inFolder("gone.PEV"));
        // Stored before restart(), so that the new windows find the list.
        ui::writeDataFileSettings(kept);
        restart();
        // With an unsaved change, a load that went ahead would have to ask; the empty list of
        // questions below shows that it did not get that far.
        typeTeeth();
        QCOMPARE(offeredFiles().size(), 2);
        chooseRecentFile(0);
        QCOMPARE(f->ui.messages.size(), size_t{1});
        QCOMPARE(f->ui.messages[0].caption, Caption::Info);
        QVERIFY(f->ui.saveQuestions.empty()); // nothing would be loaded
        QCOMPARE(f->g.z[1], 23.0);
        // The remaining file moves up to number 1 in the menu, and the stored settings have lost
        // the missing file as well.
        QCOMPARE(offeredFiles(), QStringList{QStringLiteral("&1  kept.PEV   (%1)").arg(f->folder.path())});
        QCOMPARE(ui::readDataFileSettings().recent,
                 std::vector<std::filesystem::path>{f->inFolder("kept.PEV")});
    }

    void theFileDialogsStartInTheFolderUsedLast_data() {
        QTest::addColumn<QString>("commandName");
        QTest::newRow("save dialog") << QStringLiteral("saveData");
        QTest::newRow("open dialog") << QStringLiteral("loadData");
    }
    void theFileDialogsStartInTheFolderUsedLast() {
        QFETCH(QString, commandName);
        DataFiles kept;
        // No gear.PEV is written; just the folder of the name matters.
        chooseInFolderOf(kept, f->inFolder("gear.PEV"));
        ui::writeDataFileSettings(kept);
        restart();
        // The system's dialogs this time, as the program shows them.
        f->windows->fileDialogs = f->programDialogs;
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        QString started;
        // Notes the folder while the dialog is open. If another modal window came first, the text
        // would stay empty and the comparison would fail.
        closeNextModal([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal))
                started = dialog->directory().absolutePath();
        });
        QTest::mouseClick(command(commandName.toLatin1().constData()), Qt::LeftButton);
        // Both sides go through absolutePath(), so a different spelling of the same folder does
        // not count.
        QCOMPARE(started, QDir(f->folder.path()).absolutePath());
    }
};

QTEST_MAIN(UnsavedInputTest)
#include "unsaved_input_test.moc"
