// The "Other factors and inputs" dialog: factors entered and returned to their computed values,
// the load factors, the oil temperature, the notch check of "&Ok", the help contexts and the
// "Help" buttons of the notch fields.
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialog_driver.h"
#include "ui/grinding_notch_window.h"
#include "ui/other_factors_dialog.h"
#include "window_fixture.h"

using namespace gearcap;
using gearcap::testing::closeNextModal;
using gearcap::testing::lastMessage;

// Opens the dialog on a new fixture before each test or data row, works it through entries, clicks
// and direct calls, and then compares the widgets with the data set f->g behind them. Entries go
// through the driver d. A test that changes a shown value in f->g by hand calls refresh() before
// it looks at the widgets again.
class OtherFactorsDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;
    gearcap::testing::DialogDriver d{};
    ui::TSouc_F* dialog() { return f->windows->otherFactors(); }
    QLineEdit* edit(const char* symbol) { return dialog()->edit(symbol); }

  private slots:
    void init() {
        f = std::make_unique<gearcap::testing::WindowFixture>();
        // The dialog belongs to the fixture, so the driver has to be pointed at the new one each
        // time.
        d.dialog = dialog();
        QVERIFY(d.open());
    }
    // Without this, init() would build the next fixture while the old one still lives, since the
    // assignment drops the old object last.
    void cleanup() { f.reset(); }

    void theFieldsShowTheDataSet() {
        QCOMPARE(edit("tg1")->text(), QStringLiteral("0.000"));
        QCOMPARE(edit("nu")->text(), QStringLiteral("170.0"));
        QCOMPARE(edit("YF1")->text(), QString()); // computed: blank
        QCOMPARE(dialog()->viscositySymbol()->text(), QStringLiteral("ν<sub>40</sub>"));
        QVERIFY(dialog()->oilTemperature()->button(1)->isChecked());
        QCOMPARE(QApplication::focusWidget(), edit("tg1"));
    }

    void aFactorIsEnteredAndReturnedToItsComputedValueByZero() {
        d.enter(edit("YF2"), QStringLiteral("2.5"));
        QVERIFY(f->g.directYF[2]);
        QCOMPARE(f->g.YF[2], 2.5);
        // refresh() writes the text from the data set, so the typed 2.5 comes back with three
        // decimals.
        dialog()->refresh();
        QCOMPARE(edit("YF2")->text(), QStringLiteral("2.500"));
        // Zero is not stored as a factor: it clears directYF[2], and the field goes blank without
        // a refresh().
        d.enter(edit("YF2"), QStringLiteral("0"));
        QCOMPARE(edit("YF2")->text(), QString());
        QVERIFY(!f->g.directYF[2]);
    }

    void aNegativeFactorIsRefused() {
        d.enter(edit("ZV1ref"), QStringLiteral("-1"));
        QCOMPARE(lastMessage(f->ui), std::string("Invalid input"));
        QCOMPARE(QApplication::focusWidget(), edit("ZV1ref"));
        // The refused entry must not count as a direct value either.
        QVERIFY(!f->g.directZVref[1]);
    }

    // KHalfa fixes the level factors, KFalfa does not; both go to every level.
    void aLoadFactorGoesToTheLevels() {
        // Starts from false so that the two entries can be told apart: KFalfa must leave the flag
        // alone and KHalfa must set it.
        f->g.noLevelFactors = false;
        d.enter(edit("KFalfa"), QStringLiteral("1.2"));
        QVERIFY(!f->g.noLevelFactors);
        // Level 20 is read because a value that reached only the first levels would fail here.
        QCOMPARE(f->g.KFalfaLevel[20], 1.2);
        d.enter(edit("KHalfa"), QStringLiteral("1.3"));
        QVERIFY(f->g.noLevelFactors);
        QCOMPARE(f->g.KHalfaekv, 1.3);
    }

    // ν40 = 100 is 61.273 at 50 °C, shown with one decimal; back at 40 °C it is 100.136.
    void theOilTemperatureConvertsTheViscosity() {
        d.enter(edit("nu"), QStringLiteral("100"));
        // mouseClick aims at the widget's centre by default, which in a wide button can lie beyond
        // the indicator and text that take the click. The point near the left edge avoids that.
        QTest::mouseClick(dialog()->oilTemperature()->button(2), Qt::LeftButton, {}, QPoint(6, 8));
        QCOMPARE(edit("nu")->text(), QStringLiteral("61.3"));
        QCOMPARE(dialog()->viscositySymbol()->text(), QStringLiteral("ν<sub>50</sub>"));
        QVERIFY(f->g.viscosityAt50);
        QTest::mouseClick(dialog()->oilTemperature()->button(1), Qt::LeftButton, {}, QPoint(6, 8));
        QCOMPARE(edit("nu")->text(), QStringLiteral("100.1"));
        // The field shows one decimal only, so the finer value is checked in the data set.
        QVERIFY(std::abs(f->g.nu40 - 100.136) < 0.001);
    }

    void theFZCaChoiceSetsItsValue() {
        // Button 2 stands for 1.07, in this direction and when refresh() ticks the button for a
        // value.
        QTest::mouseClick(dialog()->fZCa()->button(2), Qt::LeftButton, {}, QPoint(6, 8));
        QCOMPARE(f->g.fZCa, 1.07);
    }

    // 1.1 from a data file is none of the three choices.
    void aFactorFZCaOfNoChoiceTicksNoButton() {
        // A button is ticked at the start, so the null pointer below shows that refresh() took the
        // tick away.
        QVERIFY(dialog()->fZCa()->checkedButton());
        f->g.fZCa = 1.1;
        dialog()->refresh();
        QCOMPARE(dialog()->fZCa()->checkedButton(), nullptr);
        f->g.fZCa = 1.07;
        dialog()->refresh();
        QCOMPARE(dialog()->fZCa()->checkedId(), 2);
    }

    void okRefusesANotchRadiusWithoutItsDepth() {
        // tg1 is still 0, so the pair is 0.5 and 0. The dialog stays open and the focus goes to
        // the field that lacks its value, not to the one just entered.
        d.enter(edit("Rog1"), QStringLiteral("0.5"));
        dialog()->accept();
        QVERIFY(dialog()->isVisible());
        QCOMPARE(
            lastMessage(f->ui),
            std::string("Combination of rog1 and tg1 is impossible, both values must be zero or  nonzero."));
        QCOMPARE(QApplication::focusWidget(), edit("tg1"));
        // With both values at zero the pair is consistent again and the dialog closes.
        d.enter(edit("Rog1"), QStringLiteral("0"));
        dialog()->accept();
        QVERIFY(!dialog()->isVisible());
    }

    void helpFollowsTheFieldLastEntered_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("context");
        QTest::newRow("nu") << "nu" << 81;
        QTest::newRow("ZW2stat") << "ZW2stat" << 81;
        QTest::newRow("YF1") << "YF1" << 82;
    }
    void helpFollowsTheFieldLastEntered() {
        QFETCH(QString, field);
        QFETCH(int, context);
        // Focus alone selects the help context; nothing has to be entered.
        edit(field.toLatin1().constData())->setFocus();
        QCOMPARE(dialog()->helpContext(), context);
    }

    // The second and fourth buttons belong to the wheel; "Use it" gives the focus back to the
    // notch field beside the button.
    void theNotchHelpOpensTheNotchWindowForItsGear() {
        QWidget* opened = nullptr;
        // Set up before the click, because the window is modal and the click returns only after it
        // has closed.
        closeNextModal([&](QWidget* modal) {
            opened = modal;
            f->windows->grindingNotch()->useItButton()->click();
        });
        QTest::mouseClick(dialog()->notchHelp("Rog2"), Qt::LeftButton);
        QCOMPARE(opened, static_cast<QWidget*>(f->windows->grindingNotch()));
        QCOMPARE(f->g.notchGear, 2);
        // The field the dialog gives the focus to when it is active again.
        QCOMPARE(dialog()->focusWidget(), edit("Rog2"));
        int gear = 0;
        // The gear is read while the window is open: it is 1 then, and 2 again once the window
        // closes without "Use it".
        closeNextModal([&](QWidget*) { gear = f->g.notchGear; });
        QTest::mouseClick(dialog()->notchHelp("tg1"), Qt::LeftButton);
        QCOMPARE(gear, 1);
        QCOMPARE(f->g.notchGear, 2); // the cancelled window changed nothing
    }

    void showingTheDialogWithdrawsTheServiceLifeRequest() {
        // Set after init() has opened the dialog, so it is this refresh() that must clear it.
        f->g.serviceLifeOn = true;
        dialog()->refresh();
        QVERIFY(!f->g.serviceLifeOn);
    }

    void theOtherFactorsCommandOpensTheDialog() {
        // init() has already opened the dialog. It is hidden first so that the command has to
        // bring it up.
        dialog()->hide();
        QWidget* opened = nullptr;
        closeNextModal([&](QWidget* modal) { opened = modal; });
        QTest::mouseClick(gearcap::testing::mainCommand(f->windows->mainWindow, "otherFactors"),
                          Qt::LeftButton);
        QCOMPARE(opened, static_cast<QWidget*>(dialog()));
    }
};

QTEST_MAIN(OtherFactorsDialogTest)
#include "other_factors_dialog_test.moc"
