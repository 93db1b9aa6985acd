// The "Gearing geometry" dialog: when its fields are accepted and where the focus goes.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "dialog_driver.h"
#include "ui/field_binding.h"
#include "ui/geometry_dialog.h"
#include "ui/main_window.h"
#include "ui/module_table_window.h"
#include "ui/picture_painter.h"
#include "ui/tooth_form_window.h"
#include "ui/user_press_filter.h"
#include "window_fixture.h"

using namespace gearcap;
using gearcap::testing::lastMessage;

// Checks the geometry dialog on its fields: when a typed value is accepted or refused, where the
// focus goes then, and which other fields and windows follow. init() opens the dialog without
// blocking, with the focus in z1, so the tests can type and press in sequence. A typed value stays
// pending until the field is left by Enter, Tab, a press elsewhere, a loss of focus or OK, and
// then its rule runs on the data set f->g. Messages are recorded in f->ui, and their number shows
// how often a rule refused. The remaining tests cover the help page and the windows opened beside
// the dialog.
class GeometryDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;
    ui::TGeometrie_F* dialog() { return f->windows->geometry(); }
    QLineEdit* edit(const char* symbol) { return dialog()->edit(symbol); }

    // Opens the dialog without blocking the test, as openModal fills it.
    void open() { QVERIFY(gearcap::testing::DialogDriver{dialog()}.open("z1")); }
    // Leaves the value pending, without Enter, so that each test can choose how the field is left.
    void type(const char* symbol, const char* text) {
        gearcap::testing::typeOver(edit(symbol), QString::fromLatin1(text));
    }
    // A press as the window system delivers it: to the dialog's window, at the control's centre.
    void pressOn(QWidget* control) { gearcap::testing::DialogDriver{dialog()}.pressOn(control); }
    // Found by its text, where the ampersand marks the shortcut letter. Gives null if there is no
    // such button.
    QPushButton* helpButton() {
        for (QPushButton* button : dialog()->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("&Help")) return button;
        return nullptr;
    }

  private slots:
    void init() {
        f = std::make_unique<gearcap::testing::WindowFixture>();
        open();
    }
    void cleanup() { f.reset(); }

    void everyFieldShowsItsValueInItsFormat() {
        QCOMPARE(edit("z1")->text(), QStringLiteral("20"));
        QCOMPARE(edit("mn")->text(), QStringLiteral("4.000"));
        QCOMPARE(edit("Alfan")->text(), QStringLiteral("20.000"));
        QCOMPARE(edit("aw")->text(), QStringLiteral("120.000"));
        QCOMPARE(edit("da2")->text(), QStringLiteral("168.000"));
        QCOMPARE(edit("zW1")->text(), QStringLiteral("0"));
        // Counts the fields open for input; locked ones show values too but are left out.
        int fields = 0;
        for (QLineEdit* e : dialog()->findChildren<QLineEdit*>())
            fields += e->isEnabled();
        QCOMPARE(fields, 28);
    }

    // With real message boxes the dialog loses the focus to the box and takes it back: the field
    // must still be refused once only.
    void aRefusedFieldShowsItsMessageAndKeepsTheFocus_data() {
        QTest::addColumn<int>("leaving");
        QTest::addColumn<bool>("boxes");
        // Three ways of leaving, each with and without a real message box, make six rows.
        for (bool boxes : {false, true}) {
            const char* shown = boxes ? ", message box shown" : "";
            QTest::newRow(qPrintable(QStringLiteral("Enter%1").arg(shown))) << 0 << boxes;
            QTest::newRow(qPrintable(QStringLiteral("Tab%1").arg(shown))) << 1 << boxes;
            QTest::newRow(qPrintable(QStringLiteral("press on another field%1").arg(shown))) << 2 << boxes;
        }
    }
    void aRefusedFieldShowsItsMessageAndKeepsTheFocus() {
        QFETCH(int, leaving);
        QFETCH(bool, boxes);
        // With real boxes the dialog loses the focus to the box, which is one more occasion for
        // the field to be accepted.
        f->ui.boxes = boxes;
        type("z1", "3");
        if (leaving == 0) QTest::keyClick(edit("z1"), Qt::Key_Return);
        if (leaving == 1) QTest::keyClick(edit("z1"), Qt::Key_Tab);
        if (leaving == 2) pressOn(edit("z2"));
        QCOMPARE(lastMessage(f->ui), std::string("Invalid input of the number of teeth of the pinion z1"));
        QCOMPARE(f->ui.messages.size(), size_t{1});
        // The focus comes back through the event loop after a box has closed, so the check is
        // repeated until it holds.
        QTRY_COMPARE(QApplication::focusWidget(), edit("z1"));
        QCOMPARE(edit("z1")->text(), QStringLiteral("3"));
        // Gives late focus events time to arrive; a second refusal caused by them would show in
        // the count below.
        QTest::qWait(20);
        QCOMPARE(f->ui.messages.size(), size_t{1});
    }

    void aRefusedFieldIsRefusedAgainWhenLeftUnchanged() {
        type("z1", "3");
        QTest::keyClick(edit("z1"), Qt::Key_Return);
        // The text is still the refused 3. Not having been edited since does not make it
        // acceptable, so Tab brings the second message.
        QTest::keyClick(edit("z1"), Qt::Key_Tab);
        QCOMPARE(f->ui.messages.size(), size_t{2});
        QCOMPARE(QApplication::focusWidget(), edit("z1"));
    }

    void leavingAnUnchangedFieldRunsNoRule() {
        // Serves as a witness: a rule run while tabbing through the fields would show by a message
        // or by this flag being cleared.
        f->g.daGiven[1] = true;
        QTest::keyClick(edit("z1"), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(f->ui.messages.empty());
        QVERIFY(f->g.daGiven[1]);
    }

    // z1 = 30: aw = (30 + 40) * 4 / 2 = 140, da1 = 2 (140 - 0.25 * 4) - 150 = 128,
    // da2 = 2 (140 - 1) - 110 = 168 with df1 = 4 * 30 - 2 * 5 = 110.
    void anAcceptedFieldRecomputesAndRefreshesTheOthers() {
        type("z1", "30");
        QTest::keyClick(edit("z1"), Qt::Key_Return);
        QVERIFY(f->ui.messages.empty());
        QCOMPARE(f->g.z[1], 30.0);
        QCOMPARE(edit("z1")->text(), QStringLiteral("30"));
        QCOMPARE(edit("aw")->text(), QStringLiteral("140.000"));
        QCOMPARE(edit("da1")->text(), QStringLiteral("128.000"));
        QCOMPARE(edit("da2")->text(), QStringLiteral("168.000"));
    }

    void aFieldIsAcceptedWhenTheDialogLosesTheFocus() {
        type("z1", "3");
        QWidget other;
        other.show();
        // Activating another window takes the focus away without any key or press in the dialog.
        // The message may come a little later, hence the repeated check.
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_COMPARE(f->ui.messages.size(), size_t{1});
        QCOMPARE(lastMessage(f->ui), std::string("Invalid input of the number of teeth of the pinion z1"));
    }

    void aZeroCentreDistanceMovesTheFocusToX1() {
        type("aw", "0");
        // Zero is not kept as a distance: the focus goes on to x1 and the field shows the computed
        // value again, (20 + 40) * 4 / 2 = 120.
        QTest::keyClick(edit("aw"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), edit("x1"));
        QCOMPARE(edit("aw")->text(), QStringLiteral("120.000"));
    }

    void theCutterFieldsShowOnlyForInternalGearing() {
        // The group around the cutter fields is what gets shown or hidden, and z0 is used to find
        // it.
        auto* cutter = edit("z0")->parentWidget();
        QVERIFY(!cutter->isVisible());
        f->g.gearingType = Gearing::Internal;
        resetToDefaults(f->g, f->ui);
        dialog()->refresh();
        QVERIFY(cutter->isVisible());
        // Tooth numbers of an internal wheel are negative in this program.
        QCOMPARE(edit("z2")->text(), QStringLiteral("-40"));
    }

    void doubleHelicalTicksAndClears() {
        auto* box = dialog()->findChild<QCheckBox*>("doubleHelical");
        QVERIFY(!box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton);
        // The data set holds a factor here and not a yes or no: 0.5 when ticked, 1.0 when clear.
        QCOMPARE(f->g.doubleHelical, 0.5);
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(f->g.doubleHelical, 1.0);
    }

    // OK: tooth heights ht1 = (88 - 70) / 2 = 9 and ht2 = (168 - 150) / 2 = 9.
    void okAcceptsTheFieldFirstAndStaysOpenWhenItIsRefused() {
        type("mn", "-1");
        // accept() is called with the value still pending, so it has to run the rule of the field
        // itself before closing. A refusal keeps the dialog open, and the next accept() with a
        // valid module closes it.
        dialog()->accept();
        QVERIFY(dialog()->isVisible());
        QCOMPARE(lastMessage(f->ui), std::string("Normal module must be greater than 0"));
        type("mn", "4");
        dialog()->accept();
        QVERIFY(!dialog()->isVisible());
        QVERIFY(std::abs(f->g.ht[1] - 9) < 1e-6);
        QVERIFY(std::abs(f->g.ht[2] - 9) < 1e-6);
    }

    void aPressOnAControlThatLeavesWithoutAcceptLetsItActFirst() {
        auto* box = dialog()->findChild<QCheckBox*>("doubleHelical");
        // Takes the box out of the usual order, in which a press elsewhere first accepts the field
        // being left. The pending 3 in z1 would otherwise bring its message.
        dialog()->fields().leaveWithoutAccept(box);
        type("z1", "3");
        pressOn(box);
        QVERIFY(f->ui.messages.empty());
        QCOMPARE(f->g.doubleHelical, 0.5);
    }

    void thePressFilterTellsOfUserPressesOnly() {
        auto* box = dialog()->findChild<QCheckBox*>("doubleHelical");
        std::vector<QWidget*> pressed;
        f->windows->pressFilter->watch(dialog(), [&](QWidget* control) { pressed.push_back(control); });
        // A change made by the program reaches no watcher, while the press delivered through the
        // window below does, exactly once.
        box->setChecked(true);
        QVERIFY(pressed.empty());
        pressOn(box);
        QCOMPARE(pressed, std::vector<QWidget*>{box});
    }

    void f1AndHelpOpenTheGeometryHelpPage() {
        QTest::keyClick(edit("z1"), Qt::Key_F1);
        QVERIFY(f->windows->help()->isVisible());
        QVERIFY(f->windows->help()->currentPage().endsWith(QStringLiteral("21.html")));
        // Moves the help to another page first, so that the last check proves the work of the
        // button and not what F1 left behind.
        f->windows->help()->showContext(ui::kHelpContents);
        QTest::mouseClick(helpButton(), Qt::LeftButton);
        QVERIFY(f->windows->help()->currentPage().endsWith(QStringLiteral("21.html")));
    }

    void modulesShowsTheModuleTableBesideTheDialog() {
        QPushButton* modules = nullptr;
        for (QPushButton* button : dialog()->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Modules")) modules = button;
        QTest::mouseClick(modules, Qt::LeftButton);
        QWidget* table = f->windows->moduleTable();
        QVERIFY(table->isVisible());
        // Not modal, so that the user can go on typing in the dialog with the table in view.
        QVERIFY(!table->isModal());
    }

    // The pinion's blue pixels of the drawing: its teeth move with the roll angle and with z1.
    static int pinionPixels(const QImage& image) {
        // Counts exact matches with the pinion's ink, so edge pixels blended with another colour
        // do not add to it.
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == ui::inkColour(Ink::Pinion);
        return count;
    }

    void toothFormShowsTheGeneratedTeethBesideTheDialogAndFollowsIt() {
        QTest::mouseClick(dialog()->findChild<QPushButton*>(QStringLiteral("toothForm")), Qt::LeftButton);
        ui::ToothFormWindow* teeth = f->windows->toothForm();
        QVERIFY(teeth->isVisible());
        QVERIFY(!teeth->isModal());
        const QImage first = teeth->drawing();
        QVERIFY(pinionPixels(first) > 2000);
        teeth->rollAngle()->setValue(9);
        QVERIFY(teeth->drawing() != first);
        // Back at angle 0 the drawing must be the same pixel for pixel: it depends on the angle
        // and the data set alone, not on the positions shown before.
        teeth->rollAngle()->setValue(0);
        QCOMPARE(teeth->drawing(), first);
        // The window is already open here, so a changed drawing means that it follows a field
        // accepted in the dialog.
        type("z1", "12");
        QTest::keyClick(edit("z1"), Qt::Key_Return);
        QVERIFY(teeth->drawing() != first);
    }

    void anOpenerMayHideTheHelpButtonWhileF1StillWorks() {
        dialog()->setHelpButtonShown(false);
        QVERIFY(!helpButton()->isVisible());
        QTest::keyClick(edit("z1"), Qt::Key_F1);
        QVERIFY(f->windows->help()->currentPage().endsWith(QStringLiteral("21.html")));
        // Shown again to check that hiding the button can be undone.
        dialog()->setHelpButtonShown(true);
        QVERIFY(helpButton()->isVisible());
    }

    void lllInTheModuleFieldShowsTheVersionAndRestoresTheModule() {
        // Not a number but a command typed in place of one: the field answers with the version and
        // then shows the module it had, and the data set keeps 4.
        type("mn", "lll");
        QTest::keyClick(edit("mn"), Qt::Key_Return);
        QCOMPARE(lastMessage(f->ui), std::string("gearcap " GEARCAP_PROJECT_VERSION));
        QCOMPARE(f->ui.messages.back().caption, Caption::Info);
        QCOMPARE(edit("mn")->text(), QStringLiteral("4.000"));
        QCOMPARE(f->g.mn, 4.0);
    }
};

QTEST_MAIN(GeometryDialogTest)
#include "geometry_dialog_test.moc"
