// The "Loading data" dialog: the panels of the three methods, the four boxes as one choice, the
// result panel of a spectrum, the completeness check of "&Ok", "Enter spectrum" and the Esc key.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialog_driver.h"
#include "ui/courses_window.h"
#include "ui/field_binding.h"
#include "ui/loading_dialog.h"
#include "window_fixture.h"

using namespace gearcap;
using gearcap::testing::lastMessage;

// Drives the "Loading data" dialog by field symbol and item number and checks which fields it
// shows, what they read and what reaches the gear data f->g. init builds a new fixture and opens
// the dialog on its one-level panel before each test. The tests then usually pick a
// loadInputMethod first, since that choice decides which panel and which spectrum boxes can be
// used. Values written straight into f->g are brought to the result panel with showValues().
class LoadingDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;
    ui::TZatizeni_F* dialog() { return f->windows->loading(); }
    QLineEdit* edit(const char* symbol) { return dialog()->edit(symbol); }
    QString text(const char* symbol) { return edit(symbol)->text(); }

    // The QVERIFY returns from this helper only, not from its caller, but the failure is recorded
    // and Qt Test then skips the test function.
    void open() { QVERIFY(gearcap::testing::DialogDriver{dialog()}.open()); }
    // Replaces the text and presses Enter, so the entry is checked at once; typeOver alone leaves
    // it pending.
    void type(const char* symbol, const char* typed) {
        gearcap::testing::typeOverAndEnter(edit(symbol), QString::fromLatin1(typed));
    }
    // QAbstractButton::click() does nothing on a disabled button, so the spectrumMethod boxes need
    // loadInputMethod 2 to be clicked first.
    void click(const char* symbol, int item) { dialog()->choice(symbol, item)->click(); }

  private slots:
    void init() {
        f = std::make_unique<gearcap::testing::WindowFixture>();
        open();
    }
    void cleanup() { f.reset(); }

    void opensWithTheOneLevelPanel() {
        QCOMPARE(dialog()->windowTitle(), QStringLiteral("Loading data"));
        QVERIFY(dialog()->choice("loadInputMethod", 1)->isChecked());
        QVERIFY(dialog()->choice("spectrumMethod", 4)->isChecked());
        QCOMPARE(dialog()->choice("spectrumMethod", 3)->text(), QStringLiteral("Calculation by Miner"));
        QVERIFY(!dialog()->choice("spectrumMethod", 1)->isEnabled());
        QVERIFY(edit("Tjm")->isVisible());
        QVERIFY(!edit("Ftjm")->isVisible());
        QCOMPARE(text("Tjm"), QStringLiteral("2500.0"));
        QCOMPARE(text("NL1"), QStringLiteral("6E+7"));
        QCOMPARE(text("KA"), QStringLiteral("1.000"));
        QVERIFY(!dialog()->resultPanel()->isVisible());
        QVERIFY(!dialog()->enterSpectrumButton()->isEnabled());
        QVERIFY(!dialog()->drawButton()->isEnabled());
        QCOMPARE(dialog()->helpContext(), 42);
    }

    void refusedStressRatioKeepsTheFocus() {
        // A positive entry is taken with its sign turned: 0.5 is shown as -0.500. The 1.3 below
        // lies outside -1.2 to 0 with either sign, so it is refused and R[2] keeps its 0.0.
        type("R1", "0.5");
        QCOMPARE(text("R1"), QStringLiteral("-0.500"));
        type("R2", "1.3");
        QCOMPARE(lastMessage(f->ui), std::string("Invalid input, coefficient R2 can be from -1.2 to 0 "));
        QCOMPARE(QApplication::focusWidget(), edit("R2"));
        QCOMPARE(f->g.R[2], 0.0);
    }

    void forceOrTorqueShowsTheFieldOfItsForm() {
        click("loadAsForce", 1);
        QVERIFY(f->g.loadAsForce);
        QVERIFY(edit("Ftjm")->isVisible());
        QVERIFY(!edit("Tjm")->isVisible());
        // The force is 25 times the torque for this fixture: 2500 * 25 = 62500. The same ratio
        // turns 2000 into 50000 in the tests further down.
        QCOMPARE(text("Ftjm"), QStringLiteral("62500.0"));
        click("lifeInCycles", 0);
        QVERIFY(edit("NL1h")->isVisible());
        // The same life in its other form: the 6E+7 cycles shown at the start stand here as
        // 1000.0.
        QCOMPARE(text("NL1h"), QStringLiteral("1000.0"));
    }

    void spectrumShowsItsPanelAndTheResultPanel() {
        click("loadInputMethod", 2);
        QVERIFY(dialog()->resultPanel()->isVisible());
        QVERIFY(!edit("Tjm")->isVisible()); // the nominal load is entered with the spectrum
        QVERIFY(!edit("NL1")->isVisible());
        QVERIFY(!edit("KA")->isVisible());
        QVERIFY(dialog()->enterSpectrumButton()->isEnabled());
        QVERIFY(dialog()->choice("spectrumMethod", 1)->isEnabled());
        QCOMPARE(dialog()->choice("spectrumMethod", 4)->text(),
                 QStringLiteral("Equivalent load and stress - Haibach"));
        QCOMPARE(dialog()->choice("loadAsForce", 1)->text(), QStringLiteral("Tangential forces Ft"));
        QVERIFY(!edit("n1")->isEnabled()); // the speeds are per level for Haibach
        // The help page follows both choices: 42 for one level, 41 for a spectrum with Haibach, 45
        // with the approximate Miner method.
        QCOMPARE(dialog()->helpContext(), 41);
        QCOMPARE(dialog()->resultPanel()->title(), QStringLiteral("Equivalent loads  [N·m]"));
        QCOMPARE(dialog()->resultValue(0, 0)->text(), QStringLiteral("0"));
    }

    void boxesActAsOneChoice() {
        click("loadInputMethod", 2);
        click("spectrumMethod", 2);
        QVERIFY(dialog()->choice("spectrumMethod", 2)->isChecked());
        QVERIFY(!dialog()->choice("spectrumMethod", 4)->isChecked());
        QCOMPARE(f->g.spectrumMethod, gearcap::SpectrumMethod::ApproximateMiner);
        QVERIFY(!haibach(f->g));
        // The speed field opens again as soon as the method is no longer Haibach.
        QVERIFY(edit("n1")->isEnabled());
        QCOMPARE(dialog()->helpContext(), 45);
        // A click on the checked box leaves it checked.
        click("spectrumMethod", 2);
        QVERIFY(dialog()->choice("spectrumMethod", 2)->isChecked());
    }

    void resultPanelShowsTheEquivalentStressesAndTheStrengthLimit() {
        click("loadInputMethod", 2);
        click("spectrumMethod", 3);
        // The results are planted in the data instead of being calculated, so the expected texts
        // follow from rounding to one decimal: 1234.56 gives 1234.6 and 456.78 gives 456.8.
        f->g.TFe = {1234.56, 1000};
        f->g.SigmaFekv = {456.78, 400};
        // Only the pinion's bending gets a count, so its stress carries the star and the red
        // colour while the 400.0 of the other gear stays plain.
        f->g.destructionCount[PinionBending] = 2;
        dialog()->showValues();
        QCOMPARE(dialog()->resultValue(0, 0)->text(), QStringLiteral("1234.6"));
        QCOMPARE(dialog()->resultValue(0, 1)->text(), QStringLiteral("456.8 *"));
        QCOMPARE(dialog()->resultValue(2, 1)->text(), QStringLiteral("400.0"));
        QCOMPARE(dialog()->resultValue(0, 1)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(dialog()->strengthLimitNotice()->isVisible());
        // The same cells change their meaning with the method: column 1 held stresses until now,
        // and the notice belongs to those, so it has to go.
        click("spectrumMethod", 1); // the approximate methods show the factors Ka
        QVERIFY(!dialog()->strengthLimitNotice()->isVisible());
        QCOMPARE(dialog()->resultValue(1, 1)->text(), QStringLiteral("0.000"));
    }

    void directInputShowsTheEquivalentLoads() {
        click("loadInputMethod", 3);
        QVERIFY(edit("TFe1")->isVisible());
        QVERIFY(!dialog()->resultPanel()->isVisible());
        QVERIFY(!dialog()->choice("spectrumMethod", 1)->isVisible());
        QCOMPARE(text("TFe1"), QString()); // none typed yet
        type("TFe1", "2000");
        // The data is indexed by gear number, so TFe1 lands at index 1, as R2 does at R[2].
        QCOMPARE(f->g.TFe[1], 2000.0);
        // The flag is set although a torque was typed, so switching to forces below shows the
        // converted 2000 * 25 = 50000.0 instead of an empty field.
        QVERIFY(f->g.FtFeEntered[1]);
        dialog()->choice("loadAsForce", 1)->click();
        QVERIFY(edit("FtFe1")->isVisible());
        QCOMPARE(text("FtFe1"), QStringLiteral("50000.0"));
    }

    void okWithAMissingEquivalentLoadStaysOpenOnTheFirstOne() {
        click("loadInputMethod", 3);
        type("TFe1", "2000");
        type("THe1", "2000");
        // Three of the four loads are typed and THe2 is left out. The focus still goes to TFe1,
        // the first field of the panel, not to the missing one.
        type("TFe2", "2000");
        dialog()->okButton()->click();
        QVERIFY(dialog()->isVisible());
        QCOMPARE(lastMessage(f->ui), std::string("Not every equivalent load is entered yet."));
        QCOMPARE(QApplication::focusWidget(), edit("TFe1"));
        type("THe2", "2000");
        dialog()->okButton()->click();
        QVERIFY(!dialog()->isVisible());
    }

    void okAcceptsTheFieldBeingEdited() {
        // Left without Enter, and click() does not move the focus either, so the "&Ok" handling
        // itself has to accept the pending 2000 before the dialog closes.
        gearcap::testing::typeOver(edit("Tjm"), QStringLiteral("2000"));
        dialog()->okButton()->click();
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(f->g.Tjm, 2000.0);
        QCOMPARE(f->g.FtF, 50000.0);
    }

    void drawOpensTheCoursesWindow() {
        click("loadInputMethod", 2);
        click("spectrumMethod", 2);
        // The draw button is disabled when the dialog opens and becomes enabled through "Enter
        // spectrum"; without this step the click on it would do nothing.
        dialog()->enterSpectrumButton()->click();
        QWidget* opened = nullptr;
        // Must be armed before the draw click, which does not return while the modal window is
        // open. If no window comes, opened stays nullptr and the comparison fails.
        gearcap::testing::closeNextModal([&](QWidget* modal) { opened = modal; });
        dialog()->drawButton()->click();
        QCOMPARE(opened, static_cast<QWidget*>(f->windows->courses()));
    }

    void enterSpectrumOpensTheSpectrumDialog() {
        click("loadInputMethod", 2);
        dialog()->enterSpectrumButton()->click();
        // The fixture records the request for the spectrum dialog, so one click must leave exactly
        // one entry.
        QCOMPARE(f->ui.dialogs.size(), size_t(1));
        QCOMPARE(f->ui.dialogs[0].dialog, DialogId::Spectrum);
        QVERIFY(dialog()->drawButton()->isEnabled());
        QVERIFY(f->g.spectrumDialogOpen);
    }
};

// Supplies main() with a QApplication, so this test is a program of its own. The .moc include has
// to follow because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(LoadingDialogTest)
#include "loading_dialog_test.moc"
