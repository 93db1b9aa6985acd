// The accuracy dialog: the allowable deviations by grade, the measured values that replace them,
// Reset, the helix slope rows of method C and the Accuracy command.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialog_driver.h"
#include "ui/accuracy_dialog.h"
#include "window_fixture.h"

using namespace gearcap;
using gearcap::testing::lastMessage;
using Row = ui::TPresnost_F::Row;

// Drives the accuracy dialog through its fields and compares what it displays with the data set in
// f->g. Entries go through d.enter; a test then reads the allowable value, the measured mark, the
// recorded messages and the focus. Other tests write f->g directly and call refresh() to bring the
// dialog into line. init builds a new fixture with the dialog open before each test and cleanup
// destroys it, so nothing entered in one test reaches the next.
class AccuracyDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;
    // Keeps a pointer to the dialog of the current fixture, so init has to set it again after
    // replacing f and before open().
    gearcap::testing::DialogDriver d{};
    ui::TPresnost_F* dialog() { return f->windows->accuracy(); }
    QLineEdit* edit(const char* symbol) { return dialog()->edit(symbol); }
    QString allowable(Row row, int gear) { return dialog()->allowable(row, gear)->text(); }
    // isVisible() is also false while the dialog itself is hidden, so the answer means something
    // only with the dialog open.
    bool marked(Row row, int gear) { return dialog()->measuredMark(row, gear)->isVisible(); }

  private slots:
    void init() {
        f = std::make_unique<gearcap::testing::WindowFixture>();
        d.dialog = dialog();
        // When this check fails, Qt Test skips the test function.
        QVERIFY(d.open());
    }
    void cleanup() { f.reset(); }

    // Grade 8, mn = 4, d1 = 80: fpT = 6.68 * 2 sqrt 2 = 18.89 -> 19, ffalfaT = 7.2 * 2 sqrt 2 = 20.36 -> 20.
    void theDefaultPairShowsItsDeviationsByGradeWithOneDecimal() {
        QCOMPARE(edit("IT1")->text(), QStringLiteral("8"));
        QCOMPARE(allowable(Row::Pitch, 1), QStringLiteral("19.0"));
        QCOMPARE(allowable(Row::Profile, 2), QStringLiteral("20.0"));
        QVERIFY(!marked(Row::Pitch, 1));
        // A measured value of zero counts as not measured and leaves the field empty.
        QCOMPARE(edit("fpT1act")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), edit("IT1"));
    }

    // Grade 5: fpT1 = 6.68 -> 6.5, ffalfaT1 = 7.2 -> 7.0; the wheel keeps grade 8.
    void aValidGradeRecomputesTheAllowableDeviations() {
        // Each grade is a step of sqrt 2, so three grades finer divide by 2 sqrt 2: 18.89 / 2.83 =
        // 6.68. The small value is shown to a half, the larger one to a whole number.
        d.enter(edit("IT1"), QStringLiteral("5"));
        QVERIFY(f->ui.messages.empty());
        QCOMPARE(allowable(Row::Pitch, 1), QStringLiteral("6.5"));
        QCOMPARE(allowable(Row::Profile, 1), QStringLiteral("7.0"));
        QCOMPARE(allowable(Row::Pitch, 2), QStringLiteral("19.0"));
    }

    void gradesOutsideOneToElevenAreRefused_data() {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0") << "0" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("11") << "11" << true;
        QTest::newRow("12") << "12" << false;
    }
    void gradesOutsideOneToElevenAreRefused() {
        QFETCH(QString, grade);
        QFETCH(bool, accepted);
        d.enter(edit("IT2"), grade);
        // An accepted grade must leave no message, a refused one at least one, so one comparison
        // covers both kinds of row.
        QCOMPARE(f->ui.messages.empty(), accepted);
        if (!accepted) {
            QCOMPARE(lastMessage(f->ui), std::string("Accuracy grade use from 1 to 11"));
            QCOMPARE(QApplication::focusWidget(), edit("IT2"));
            // Still the value of grade 8: the refused entry recomputed nothing.
            QCOMPARE(allowable(Row::Pitch, 2), QStringLiteral("19.0"));
        }
    }

    void aMeasuredValueReplacesTheGradeUntilItIsClearedToZero() {
        // A pitch deviation may be negative; a profile deviation may not, as the next test shows.
        d.enter(edit("fpT2act"), QStringLiteral("-12.5"));
        QCOMPARE(f->g.fpT[2], -12.5);
        QCOMPARE(allowable(Row::Pitch, 2), QString());
        QVERIFY(marked(Row::Pitch, 2));
        QCOMPARE(edit("fpT2act")->text(), QStringLiteral("-12.5"));

        d.enter(edit("fpT2act"), QStringLiteral("0"));
        QCOMPARE(allowable(Row::Pitch, 2), QStringLiteral("19.0"));
        QVERIFY(!marked(Row::Pitch, 2));
        QCOMPARE(edit("fpT2act")->text(), QString());
        // An accepted entry moves the focus on to OK, whereas a refused one keeps it in its field.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ok"));
    }

    void aNegativeProfileValueIsRefusedAndTheGradeStays() {
        d.enter(edit("ffalfaT1act"), QStringLiteral("-1"));
        QCOMPARE(lastMessage(f->ui), std::string("Deviation ffalfa1_act must be positive"));
        QCOMPARE(QApplication::focusWidget(), edit("ffalfaT1act"));
        QCOMPARE(allowable(Row::Profile, 1), QStringLiteral("20.0"));
        QVERIFY(!marked(Row::Profile, 1));
    }

    void resetReturnsEveryDeviationToItsGrade() {
        // One pitch value on the pinion and one profile value on the wheel, so Reset has to reach
        // both kinds and both gears.
        d.enter(edit("fpT1act"), QStringLiteral("9"));
        d.enter(edit("ffalfaT2act"), QStringLiteral("4"));
        QTest::mouseClick(dialog()->resetButton(), Qt::LeftButton);
        QVERIFY(!marked(Row::Pitch, 1));
        QVERIFY(!marked(Row::Profile, 2));
        QCOMPARE(allowable(Row::Profile, 2), QStringLiteral("20.0"));
        QCOMPARE(edit("fpT1act")->text(), QString());
        // The measured value is cleared in the data set too, not only in the display.
        QCOMPARE(f->g.ffalfaTact[2], 0.0);
    }

    void theHelixSlopeRowsBelongToMethodC() {
        QVERIFY(!edit("fHbetaT1act")->isVisible());
        QVERIFY(!dialog()->allowable(Row::HelixSlope, 1)->isVisible());
        f->g.KHbetaMethod = KHbetaSource::MethodC;
        dialog()->refresh();
        QVERIFY(edit("fHbetaT1act")->isVisible());
        QVERIFY(dialog()->allowable(Row::HelixSlope, 2)->isVisible());
    }

    // The range check of method C names a helix slope field even while the rows are hidden.
    void focusingAHelixSlopeFieldShowsItsRows() {
        dialog()->focusField("fHbetaT2act");
        QVERIFY(edit("fHbetaT2act")->isVisible());
        QCOMPARE(QApplication::focusWidget(), edit("fHbetaT2act"));
    }

    void showingTheDialogWithdrawsTheServiceLifeRequest() {
        // Both flags are set first, so the checks below pass only if refresh() clears them.
        f->g.serviceLifeOn = true;
        f->g.resultPanelInitialised = true;
        dialog()->refresh();
        QVERIFY(!f->g.serviceLifeOn);
        QVERIFY(!f->g.resultPanelInitialised);
    }

    void f1OpensHelpPage61() {
        QTest::keyClick(dialog(), Qt::Key_F1);
        QVERIFY(f->windows->help()->currentPage().endsWith(QStringLiteral("61.html")));
    }

    // A module of 0.3 mm is outside ISO 1328-1: the message, then the dialog at the last measured
    // field to enter, then the dialog itself.
    void theAccuracyCommandChecksTheRangeBeforeTheDialog() {
        // init has already opened the dialog; the command is to start from the main window with it
        // closed.
        dialog()->hide();
        f->g.mn = 0.3;
        QTest::mouseClick(gearcap::testing::mainCommand(f->windows->mainWindow, "accuracy"), Qt::LeftButton);
        QCOMPARE(f->ui.messages.size(), size_t{1});
        QVERIFY(f->ui.messages[0].text.starts_with(
            "Values from the direct input will be used for the deviations fpb1,2 and ffalfa1,2."));
        // The port records requests in their order: first the one from the range check, which
        // names a field, then the command's own without one.
        QCOMPARE(f->ui.dialogs.size(), size_t{2});
        QCOMPARE(f->ui.dialogs[0].focusField, std::string("ffalfaT2act"));
        QVERIFY(f->ui.dialogs[1].dialog == DialogId::Accuracy);
        QCOMPARE(f->ui.dialogs[1].focusField, std::string());
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc output must be included after it.
QTEST_MAIN(AccuracyDialogTest)
#include "accuracy_dialog_test.moc"
