// The KHbeta dialog: its four exclusive boxes, the contact pattern length, the direct value, the
// press that lets a box act before the field being left is checked, "&Ok" and the KHß command.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialog_driver.h"
#include "dialog_rules/kinematic_scheme.h"
#include "ui/khbeta_dialog.h"
#include "window_fixture.h"

using namespace gearcap;
using gearcap::testing::closeNextModal;
using gearcap::testing::lastMessage;

// Drives the KHbeta dialog with mouse and key events and checks its widgets together with the gear
// data f->g behind them. init builds a new fixture before each test, points the driver d at its
// dialog and opens it; cleanup drops the fixture, so no entry or handler carries over to the next
// test. State written straight into f->g reaches the widgets through refresh(). Other dialogs the
// code asks for are recorded in f->ui.dialogs, and refusals are read with lastMessage.
class KHbetaDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;
    gearcap::testing::DialogDriver d{};
    ui::TKHbeta_F* dialog() { return f->windows->khbeta(); }
    QLineEdit* edit(const char* symbol) { return dialog()->edit(symbol); }
    QCheckBox* box(const char* symbol) { return dialog()->box(symbol); }
    // Sums isChecked() as 0 or 1 over the four boxes, so a comparison with 1 fails both when two
    // are ticked and when none is.
    int tickedBoxes() {
        int ticked = 0;
        for (const char* symbol : {"methodCBox", "arrangementBox", "contactPatternBox", "directInputBox"})
            ticked += box(symbol)->isChecked();
        return ticked;
    }

  private slots:
    void init() {
        f = std::make_unique<gearcap::testing::WindowFixture>();
        // The expected KHbeta values of the contact pattern rows are worked out for this width;
        // another b needs other rows.
        f->g.b = 60;
        d.dialog = dialog();
        // A failed QVERIFY in init makes Qt Test skip the test function, so no test runs on a
        // dialog that did not open.
        QVERIFY(d.open());
    }
    void cleanup() { f.reset(); }

    void directInputIsTheStartChoice() {
        QVERIFY(box("directInputBox")->isChecked());
        QCOMPARE(tickedBoxes(), 1);
        QVERIFY(edit("KHbeta")->isEnabled());
        QVERIFY(!edit("bcal")->isVisible());
        QCOMPARE(edit("KHbeta")->text(), QStringLiteral("1.000"));
        QCOMPARE(QApplication::focusWidget(), edit("KHbeta"));
    }

    // b = 60: bcal 40 gives 2 b / bcal = 3, bcal 80 gives 80 / (80 - 30) = 1.6.
    void theContactPatternLengthGivesKHbeta_data() {
        QTest::addColumn<QString>("bcal");
        QTest::addColumn<QString>("KHbeta");
        QTest::newRow("40") << "40"
                            << "3.000";
        // With bcal equal to b the two forms meet: 2 * 60 / 60 = 2 and 60 / (60 - 30) = 2.
        QTest::newRow("60") << "60"
                            << "2.000";
        QTest::newRow("80") << "80"
                            << "1.600";
    }
    // Runs once per row of the _data slot, with init and cleanup around each, so every length is
    // entered into a new dialog.
    void theContactPatternLengthGivesKHbeta() {
        QFETCH(QString, bcal);
        QFETCH(QString, KHbeta);
        QTest::mouseClick(box("contactPatternBox"), Qt::LeftButton);
        QVERIFY(edit("bcal")->isVisible());
        QVERIFY(!edit("KHbeta")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), edit("bcal"));
        QCOMPARE(tickedBoxes(), 1);
        d.enter(edit("bcal"), bcal);
        QCOMPARE(edit("KHbeta")->text(), KHbeta);
        QCOMPARE(f->g.KHbetaMethod, KHbetaSource::ContactPattern);
        QVERIFY(f->g.noLevelFactors);
        QCOMPARE(f->g.KHbetaLevel[20], f->g.KHbeta);
    }

    void aZeroContactPatternLengthEmptiesKHbeta() {
        QTest::mouseClick(box("contactPatternBox"), Qt::LeftButton);
        d.enter(edit("bcal"), QStringLiteral("0"));
        QCOMPARE(edit("KHbeta")->text(), QString());
        // 2 b / bcal has no value at 0, so the field is blank while the data holds 1.0;
        // KHbetaGiven is what tells this 1.0 from an entered one.
        QCOMPARE(f->g.KHbeta, 1.0);
        QVERIFY(!f->g.KHbetaGiven);
    }

    // The press on "Direct input" leaves the wrong length unchecked, so no message comes.
    void aPressOnDirectInputActsBeforeTheFieldIsChecked() {
        QTest::mouseClick(box("contactPatternBox"), Qt::LeftButton);
        // Typed without Enter, so -5 is still an unaccepted entry when the press arrives; d.enter
        // would have it checked at once.
        d.type(edit("bcal"), QStringLiteral("-5"));
        d.pressOn(box("directInputBox"), QPoint(8, 10));
        QVERIFY(f->ui.messages.empty());
        QVERIFY(box("directInputBox")->isChecked());
        QVERIFY(!box("contactPatternBox")->isChecked());
        QVERIFY(!edit("bcal")->isVisible());
        QCOMPARE(f->g.KHbetaMethod, KHbetaSource::DirectInput);
    }

    void aDirectValueBelowOneIsRefused() {
        d.enter(edit("KHbeta"), QStringLiteral("0.9"));
        QCOMPARE(lastMessage(f->ui), std::string("KHbeta must be greater than or equal to 1"));
        QCOMPARE(QApplication::focusWidget(), edit("KHbeta"));
        d.enter(edit("KHbeta"), QStringLiteral("1.45"));
        QCOMPARE(f->g.KHbeta, 1.45);
        // An accepted direct value must reach KHbetaekv as well as KHbeta.
        QCOMPARE(f->g.KHbetaekv, 1.45);
    }

    // Soft gears with psi = 16 / 80 = 0.2 on arrangement 7: KHbeta = 0.99874, a given value below 1.
    void anArrangementPickedBecomesADirectInputThatOkRefusesBelowOne() {
        f->g.hardness = {200, 200};
        f->g.faceWidth = {16, 16};
        // Plays the user inside the arrangement dialog. It has to be set before the click below,
        // since that click is what asks for the dialog.
        f->ui.inDialog = [this](DialogId dialog) {
            if (dialog == DialogId::KinematicArrangement) pickKinematicArrangement(f->g, 7);
        };
        QTest::mouseClick(box("arrangementBox"), Qt::LeftButton);
        QVERIFY(f->ui.dialogs.back().dialog == DialogId::KinematicArrangement);
        QCOMPARE(dialog()->arrangementNumber()->text(), QStringLiteral("  7"));
        QVERIFY(box("directInputBox")->isChecked());
        QVERIFY(!box("arrangementBox")->isChecked());
        // 0.99874 rounded to the three decimals of the field.
        QCOMPARE(edit("KHbeta")->text(), QStringLiteral("0.999"));

        // The picked value was shown without a complaint; it is the accept that applies the lower
        // limit of 1, keeps the dialog open and puts the focus on the field.
        dialog()->accept();
        QVERIFY(dialog()->isVisible());
        QCOMPARE(lastMessage(f->ui), std::string("KHbeta must be greater than or equal to 1"));
        QCOMPARE(QApplication::focusWidget(), edit("KHbeta"));
    }

    void noArrangementPickedKeepsThePreviousKHbeta() {
        d.enter(edit("KHbeta"), QStringLiteral("1.2"));
        // No inDialog handler is set here, so the arrangement dialog returns without a pick and
        // the box must fall back to direct input.
        QTest::mouseClick(box("arrangementBox"), Qt::LeftButton);
        QCOMPARE(f->g.KHbeta, 1.2);
        QCOMPARE(dialog()->arrangementNumber()->text(), QString());
        QVERIFY(box("directInputBox")->isChecked());
    }

    void methodCOpensItsDialogAndLeavesKHbetaToTheCalculation() {
        QTest::mouseClick(box("methodCBox"), Qt::LeftButton);
        QVERIFY(f->ui.dialogs.back().dialog == DialogId::KHbetaMethodC);
        QVERIFY(box("methodCBox")->isChecked());
        QVERIFY(!edit("KHbeta")->isEnabled());
        QVERIFY(!f->g.KHbetaGiven);
        QCOMPARE(tickedBoxes(), 1);
        // A second click on the ticked box gives the choice back to direct input, so one box stays
        // ticked.
        QTest::mouseClick(box("methodCBox"), Qt::LeftButton);
        QVERIFY(box("directInputBox")->isChecked());
        QVERIFY(edit("KHbeta")->isEnabled());
    }

    void underASpectrumMethodCShowsNoValue() {
        f->g.KHbetaMethod = KHbetaSource::MethodC;
        f->g.loadInputMethod = LoadInput::Spectrum;
        // Both fields of f->g were changed behind the open dialog, which shows them only after a
        // refresh.
        dialog()->refresh();
        QCOMPARE(edit("KHbeta")->text(), QString());
        QVERIFY(!dialog()->nominalLoadNote()->isVisible());
    }

    void methodCIsForExternalGearingOnly() {
        QVERIFY(box("methodCBox")->isEnabled());
        f->g.gearingType = Gearing::Internal;
        dialog()->refresh();
        QVERIFY(!box("methodCBox")->isEnabled());
    }

    void f1OpensHelpPage71() {
        QTest::keyClick(dialog(), Qt::Key_F1);
        QVERIFY(f->windows->help()->currentPage().endsWith(QStringLiteral("71.html")));
    }

    void theKHbetaCommandOpensTheDialog() {
        // init has already opened the dialog; it must be hidden so that the command is what opens
        // it.
        dialog()->hide();
        QWidget* opened = nullptr;
        // Starts as true, like opened as nullptr, so that both checks at the end fail if no modal
        // dialog ever appears.
        bool helpShown = true;
        // Armed before the click, because a modal dialog holds up the click until it is closed.
        // The Help button is read inside the callback: once the dialog is closed, isVisible() is
        // false for its children whatever they showed before.
        closeNextModal([&](QWidget* modal) {
            opened = modal;
            helpShown = dialog()->findChild<QPushButton*>("help")->isVisible();
        });
        QTest::mouseClick(gearcap::testing::mainCommand(f->windows->mainWindow, "khbeta"), Qt::LeftButton);
        QCOMPARE(opened, static_cast<QWidget*>(dialog()));
        QVERIFY(!helpShown); // the command opens it without its Help button
    }
};

QTEST_MAIN(KHbetaDialogTest)
#include "khbeta_dialog_test.moc"
