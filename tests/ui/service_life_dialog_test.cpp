// The service life dialog as a user drives it: the main window's command, the spectrum entered
// through it, the questions, the hypothesis boxes, the life unit, the fields and "Back".
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialog_rules/spectrum_dialog_rules.h"
#include "ui/courses_window.h"
#include "ui/main_window.h"
#include "ui/result_style.h"
#include "ui/service_life_dialog.h"
#include "ui/stress_ratio_help.h"
#include "window_fixture.h"

using namespace gearcap;
using gearcap::testing::closeNextModal;

// Each test works on its own WindowFixture: simulated clicks and keys go to the dialog, and the
// checks then compare the data set f->g with the labels, buttons and title. Tests about results
// call open() and then enterSpectrum(), because the dialog starts without results and several
// actions clear them again. Draw and the arrow switch in opposite directions: with results Draw is
// enabled and the arrow hidden, without them the reverse.
class ServiceLifeDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;
    ui::TZivotnost_F* dialog() { return f->windows->serviceLife(); }
    // The symbol must belong to a widget of type T. For another type qobject_cast gives null, and
    // the helpers and tests dereference the result without a check.
    template <class T> T* control(const char* symbol) { return qobject_cast<T*>(dialog()->control(symbol)); }
    // The second button of a choice: its first button's group.
    QAbstractButton* secondOf(const char* symbol) {
        // buttons() lists a group in the order its buttons were added, so index 1 is the second
        // choice. The symbol has to name a button that belongs to a group; value(1) gives null if
        // the group has only one.
        return control<QAbstractButton>(symbol)->group()->buttons().value(1);
    }
    QColor colourOf(QWidget* widget) { return widget->palette().color(QPalette::WindowText); }
    QString text(QLabel* label) { return label->text(); }

    // Opens the dialog as the main window's command does, without blocking.
    void open() {
        // show() returns at once, so the test can go on clicking. The modal way in is covered by
        // theCommandOpensTheDialogActivatedAndBackClosesIt, which needs a callback for it.
        dialog()->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog()));
    }
    // "Enter spectrum" with the spectrum dialog's "O&k" pressed at once.
    void enterSpectrum() {
        // The answer has to be in place before the click, because the click runs the button's
        // handler to its end and the spectrum dialog is answered inside it. The id is tested so
        // that another dialog is not accepted by mistake.
        f->ui.inDialog = [this](DialogId id) {
            if (id == DialogId::Spectrum) acceptSpectrum(f->g, f->ui);
        };
        QTest::mouseClick(dialog()->enterSpectrumButton(), Qt::LeftButton);
    }
    void type(const char* symbol, const QString& typed) {
        QLineEdit* edit = control<QLineEdit>(symbol);
        QTest::mouseClick(edit, Qt::LeftButton);
        // With everything selected the first key replaces the old text; otherwise the new digits
        // would be inserted into it. Return then ends the editing, which hands the value over.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
    }

  private slots:
    void init() {
        f = std::make_unique<gearcap::testing::WindowFixture>();
        f->windows->mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->windows->mainWindow));
    }
    // Destroys the windows before the next init(). Without it make_unique would build the new
    // fixture while the old one still existed, since the assignment frees the old one last.
    void cleanup() { f.reset(); }

    void creationSetsTheStartValues() {
        QVERIFY(f->g.lifeForGivenSF);
        QVERIFY(!f->g.sfForGivenLife);
        QCOMPARE(f->g.SFreq, (PerGear<double>{1.0, 1.0}));
        QVERIFY(!f->g.serviceLifeDialogOpen);
        QVERIFY(!dialog()->drawButton()->isEnabled());
        // isHidden() tells whether the widget itself was hidden, so it works although the dialog
        // was never shown here. isVisible() would be false for every child.
        QVERIFY(!dialog()->arrow()->isHidden());
    }

    void theCommandOpensTheDialogActivatedAndBackClosesIt() {
        // Neither of the two boxes stands for this method, yet the dialog is expected to open with
        // Miner's box checked and Miner's title.
        f->g.spectrumMethod = SpectrumMethod::ApproximateMiner;
        bool inspected = false;
        // Must be armed before the click on the command: that click does not return until the
        // modal dialog closes, and the callback closes it with "Back".
        closeNextModal([&](QWidget* modal) {
            QCOMPARE(modal, static_cast<QWidget*>(dialog()));
            QVERIFY(f->g.serviceLifeDialogOpen);
            QCOMPARE(f->g.loadInputMethod, LoadInput::OneLevel);
            QCOMPARE(dialog()->windowTitle(),
                     QStringLiteral("Calculation of service life by Miner's hypothesis"));
            QVERIFY(control<QCheckBox>("serviceLifeHypothesis")->isChecked());
            QCOMPARE(dialog()->focusWidget(), static_cast<QWidget*>(dialog()->enterSpectrumButton()));
            QTest::mouseClick(dialog()->backButton(), Qt::LeftButton);
            inspected = true;
        });
        QTest::mouseClick(f->windows->mainWindow->findChild<QPushButton*>("serviceLife"), Qt::LeftButton);
        // A failed check inside the callback leaves only the callback. The flag stays false then,
        // as it does if no modal window came up, so the test cannot pass without the inspection.
        QVERIFY(inspected);
        QVERIFY(!f->g.serviceLifeDialogOpen);
        // No spectrum was entered, so closing leaves no marker;
        // enterSpectrumShowsTheLivesAndBackShowsTheMarker covers the opposite case.
        QVERIFY(!f->windows->mainWindow->view().serviceLifeMarker);
    }

    void enterSpectrumShowsTheLivesAndBackShowsTheMarker() {
        open();
        enterSpectrum();
        QVERIFY(f->g.serviceLifeOn);
        QVERIFY(f->g.LF[1] > 0 && f->g.LF[1] < 1e15);
        QCOMPARE(text(dialog()->lifeLabel(PinionBending)), QStringLiteral("4.091E+6"));
        QVERIFY(dialog()->drawButton()->isEnabled());
        QVERIFY(dialog()->arrow()->isHidden());
        // The default spectrum's highest level exceeds the pinion's static contact limit.
        QVERIFY(!dialog()->strengthNotice()->isHidden());
        QVERIFY(text(dialog()->lifeLabel(PinionContact)).endsWith(QStringLiteral(" *")));
        QCOMPARE(colourOf(dialog()->lifeLabel(PinionContact)), ui::kExceededColour);
        // The star and the colour belong to a single load case: the pinion's exceeded limit must
        // not mark the wheel.
        QCOMPARE(colourOf(dialog()->lifeLabel(WheelContact)), QColor(Qt::black));
        QTest::mouseClick(dialog()->backButton(), Qt::LeftButton);
        QVERIFY(dialog()->isHidden());
        QVERIFY(f->windows->mainWindow->view().serviceLifeMarker);
    }

    void theQuestionSwitchesThePanelsAndClears() {
        open();
        enterSpectrum();
        QTest::mouseClick(secondOf("lifeForGivenSF"), Qt::LeftButton);
        QVERIFY(f->g.sfForGivenLife);
        // The lives answered the other question, so switching drops them. The new panel starts
        // from zeros, and the spectrum has to be entered once more before it shows values.
        QVERIFY(!f->g.serviceLifeOn);
        QVERIFY(!dialog()->lifeLabel(PinionBending)->isVisible());
        QVERIFY(dialog()->safetyFactorLabel(PinionBending)->isVisible());
        QCOMPARE(text(dialog()->safetyFactorLabel(PinionBending)), QStringLiteral("0.0000"));
        QCOMPARE(text(dialog()->requiredLifeLabel(1)), QStringLiteral("0"));
        QVERIFY(!dialog()->drawButton()->isEnabled());
        enterSpectrum();
        QCOMPARE(text(dialog()->safetyFactorLabel(PinionBending)), QStringLiteral("1.4100"));
        QCOMPARE(text(dialog()->requiredLifeLabel(1)), QStringLiteral("2E+5"));
        QCOMPARE(dialog()->windowTitle(),
                 QStringLiteral("Calculation of safety factor by Haibach's hypothesis"));
    }

    void theHypothesisBoxesActAsOneChoice() {
        open();
        enterSpectrum();
        auto* miner = control<QCheckBox>("serviceLifeHypothesis");
        auto* haibachBox = static_cast<QCheckBox*>(secondOf("serviceLifeHypothesis"));
        // An ordinary check box would be unchecked by this click. In the pair the checked one
        // stays checked, and the results stay too.
        QTest::mouseClick(haibachBox, Qt::LeftButton);
        QVERIFY(haibachBox->isChecked());
        QVERIFY2(f->g.serviceLifeOn, "the box in force changes nothing");
        QTest::mouseClick(miner, Qt::LeftButton);
        QVERIFY(miner->isChecked());
        QVERIFY(!haibachBox->isChecked());
        QCOMPARE(f->g.spectrumMethod, gearcap::SpectrumMethod::Miner);
        QVERIFY(!haibach(f->g));
        // The spectrum entered is evaluated again: the lives by Miner's hypothesis.
        QVERIFY(f->g.serviceLifeOn);
        // The texts have to be read before enterSpectrum() runs again and writes the same labels.
        // "0" is what a cleared life shows, so its absence proves that all four cases were
        // evaluated.
        QStringList evaluatedAgain;
        for (LoadCase c : {PinionBending, PinionContact, WheelBending, WheelContact})
            evaluatedAgain << text(dialog()->lifeLabel(c));
        QVERIFY(!evaluatedAgain.contains(QStringLiteral("0")));
        // The same as the spectrum entered under Miner's hypothesis.
        enterSpectrum();
        QStringList entered;
        for (LoadCase c : {PinionBending, PinionContact, WheelBending, WheelContact})
            entered << text(dialog()->lifeLabel(c));
        QCOMPARE(evaluatedAgain, entered);
        QCOMPARE(dialog()->windowTitle(),
                 QStringLiteral("Calculation of service life by Miner's hypothesis"));
    }

    void hoursShowTheLivesInHours() {
        open();
        enterSpectrum();
        QTest::mouseClick(secondOf("lifeInCycles"), Qt::LeftButton);
        QVERIFY(!f->g.lifeInCycles);
        QVERIFY2(f->g.serviceLifeOn, "the unit keeps the results");
        const auto* group = qobject_cast<QGroupBox*>(dialog()->lifeLabel(PinionBending)->parentWidget());
        QCOMPARE(group->title(), QStringLiteral("Calculated service life in hours"));
        // LF1 / 60 / n1 with n1 the equivalent speed 1000 rev/min.
        QCOMPARE(text(dialog()->lifeLabel(PinionBending)),
                 QString::number(static_cast<int>(std::lround(f->g.LF[1] / 60 / 1000))));
    }

    void enteringAFieldClearsTheResults() {
        open();
        enterSpectrum();
        // Clicking into the field is enough to drop the results; nothing is typed and the value
        // stays as it was.
        QTest::mouseClick(control<QLineEdit>("SH2req"), Qt::LeftButton);
        QVERIFY(!f->g.serviceLifeOn);
        QCOMPARE(text(dialog()->lifeLabel(PinionBending)), QStringLiteral("0"));
        QVERIFY(!dialog()->drawButton()->isEnabled());
        QVERIFY(!dialog()->arrow()->isHidden());
    }

    void aRefusedStressRatioKeepsTheFocus() {
        open();
        type("R2", QStringLiteral("1.5"));
        // The whole list is compared, so a second message would fail the test as well. The blank
        // at the end belongs to the text.
        QCOMPARE(f->ui.messageTexts(),
                 std::vector<std::string>{"Invalid input, coefficient R2 can be from -1.2 to 0 "});
        QCOMPARE(QApplication::focusWidget(), dialog()->control("R2"));
        type("R2", QStringLiteral("0.5"));
        // A positive entry is stored with a minus sign: 0.5 becomes -0.5, which lies within -1.2
        // to 0. The 1.5 above is outside that range with either sign.
        QCOMPARE(f->g.R[2], -0.5);
    }

    void aRequiredSafetyFactorShowsFourDecimals() {
        open();
        type("SF2req", QStringLiteral("1.25"));
        QCOMPARE(f->g.SFreq[2], 1.25);
        // Writes the fields anew from the data set, which is where the fixed number of decimals
        // comes from: 1.25 becomes "1.2500", while the speed gets one decimal.
        dialog()->refresh();
        QCOMPARE(control<QLineEdit>("SF2req")->text(), QStringLiteral("1.2500"));
        QCOMPARE(control<QLineEdit>("n1ekv")->text(), QStringLiteral("1000.0"));
    }

    void drawShowsTheCoursesWithoutBlocking() {
        open();
        enterSpectrum();
        QTest::mouseClick(dialog()->drawButton(), Qt::LeftButton);
        QWidget* courses = f->windows->courses();
        QVERIFY(courses->isVisible());
        // A modal window would block the dialog beneath it. The dialog has to stay visible and
        // usable while the courses are open, and Escape closes only the courses.
        QVERIFY(!courses->isModal());
        QVERIFY(dialog()->isVisible());
        QTest::keyClick(courses, Qt::Key_Escape);
        QVERIFY(!courses->isVisible());
    }

    void helpOpensTheStressRatioWindowWithoutBlocking() {
        open();
        QTest::mouseClick(dialog()->findChild<QPushButton*>("stressRatioHelp"), Qt::LeftButton);
        ui::THelp_2* help = f->windows->stressRatioHelp();
        QVERIFY(help->isVisible());
        QVERIFY(!help->isModal());
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QVERIFY(dialog()->isVisible());
        // The required safety factor still has its start value, so opening and closing the help
        // has not altered it.
        QCOMPARE(f->g.SFreq[1], 1.0);
    }
};

QTEST_MAIN(ServiceLifeDialogTest)
#include "service_life_dialog_test.moc"
