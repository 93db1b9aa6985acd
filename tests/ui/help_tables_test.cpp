// The application factor table and the stress ratio help: their content, the window they open in,
// Esc, and the focus handed from a Help button to its field.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "ui/application_factor_table.h"
#include "ui/geometry_dialog.h"
#include "ui/loading_dialog.h"
#include "ui/stress_ratio_help.h"
#include "window_fixture.h"

using namespace gearcap;

// Checks two modeless reference windows and how a key typed into one moves the focus back to a
// dialog field. Every test function, and each data row of it, gets its own fixture from init, so
// windows and focus left by one never reach the next. The content tests read the label texts
// without showing the window, while the focus tests first wait until the dialog is exposed. The
// last test drives the whole path: Help button, table, key, field.
class HelpTablesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;

    // Gathers labels at any depth, since findChildren searches recursively. Each entry is the
    // whole text of one label as it was set, markup included, so a caller that looks up a list
    // entry must give the full label text.
    static QStringList texts(QWidget* window) {
        QStringList all;
        for (const QLabel* label : window->findChildren<QLabel*>())
            all << label->text();
        return all;
    }

  private slots:
    void init() { f = std::make_unique<gearcap::testing::WindowFixture>(); }
    void cleanup() { f.reset(); }

    void bothOpenWithoutBlockingInAFixedWindowWithOnlyTheCloseBox_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("application factor")
            << QStringLiteral("Application factor KA    ISO 6336 - 6 (2006), tab. B 1,2,3,4)");
        QTest::newRow("stress ratio") << QStringLiteral("Factors R and YM    (ISO 6336/3 - page 52)");
    }
    void bothOpenWithoutBlockingInAFixedWindowWithOnlyTheCloseBox() {
        QFETCH(QString, caption);
        // The caption of the data row also selects the window. One branch is cast to the common
        // base because the two branches of the conditional have different pointer types; the other
        // then converts by itself.
        ui::GearDialog* window = caption.startsWith(QLatin1String("Application"))
                                     ? static_cast<ui::GearDialog*>(f->windows->applicationFactorTable())
                                     : f->windows->stressRatioHelp();
        window->openModeless();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), caption);
        QVERIFY(!window->isModal());
        QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
        // Equal minimum and maximum sizes are what keeps the window from being resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // An ordinary key must leave the window open, so that the closing below is due to Esc.
        QTest::keyClick(window, Qt::Key_A);
        QVERIFY(window->isVisible());
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        window->openModeless();
        QVERIFY(window->isVisible()); // the same window again
    }

    void theGuideValuesFollowTableB1() {
        const QStringList shown = texts(f->windows->applicationFactorTable());
        // Each row rises by 0,25 from column to column, for example 1,10, 1,35, 1,60, 1,85; the
        // last cell is an open bound and carries its sign in the text. The strings use the decimal
        // comma and must equal a complete label, because contains on a string list compares whole
        // entries.
        const char* rows[4][4] = {{"1,00", "1,25", "1,50", "1,75"},
                                  {"1,10", "1,35", "1,60", "1,85"},
                                  {"1,25", "1,50", "1,75", "2,00"},
                                  {"1,50", "1,75", "2,00", ">= 2,25"}};
        for (const auto& row : rows)
            for (const char* value : row)
                QVERIFY2(shown.contains(QString::fromLatin1(value)), value);
        for (const char* heading : {"Uniform", "Light shocks", "Moderate shocks", "Heavy shocks",
                                    "Driving machine", "Driven machine"})
            QVERIFY2(shown.contains(QString::fromUtf8(heading)), heading);
    }

    void theStressRatioLinesStandAsWritten() {
        // Joining the labels makes the check a substring search, so a line may be part of a longer
        // label. The less-than signs are expected in escaped form because text() returns the
        // markup, not the characters displayed.
        const QString all = texts(f->windows->stressRatioHelp()).join(QLatin1Char('\n'));
        for (const char* line : {"Stress ratio  R - load ratio between left and right tooth flanks",
                                 "Factor range   -1.2 &lt;= R &lt;= 0", "= 1 / (1 - R (1- M) / (1- M)) ",
                                 "(for greater values than stated use alternating load) "})
            QVERIFY2(all.contains(QString::fromLatin1(line)), line);
    }

    // The mechanism the help windows use on the Loading data dialog, shown on a dialog with fields.
    void aKeyHandsTheFocusFromAHelpButtonToItsField() {
        ui::TGeometrie_F* dialog = f->windows->geometry();
        auto* help = new QPushButton(QStringLiteral("Help"));
        // The property ties the button to a field symbol, which the calls below compare with the
        // symbols they pass.
        help->setProperty(ui::kHelpFieldProperty, QStringLiteral("z1"));
        dialog->layout()->addWidget(help);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        help->setFocus();
        // This list lacks z1, so the button keeps the focus. In the next call z1 stands second and
        // still matches.
        dialog->handFocusFromHelpButton({"KA"});
        QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(help));
        dialog->handFocusFromHelpButton({"R1", "z1"});
        QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(dialog->edit("z1")));
        dialog->handFocusFromHelpButton({"z1"}); // a field has the focus: nothing moves
        QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(dialog->edit("z1")));
    }

    // The Loading data dialog's own Help buttons: a key typed into the table they open moves the
    // focus from the button to its field.
    void aKeyInATableFocusesTheFieldOfTheLoadingDialogsHelpButton_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("KA") << QStringLiteral("KA");
        QTest::newRow("R1") << QStringLiteral("R1");
        QTest::newRow("R2") << QStringLiteral("R2");
    }
    void aKeyInATableFocusesTheFieldOfTheLoadingDialogsHelpButton() {
        QFETCH(QString, field);
        ui::TZatizeni_F* loading = f->windows->loading();
        loading->show();
        QVERIFY(QTest::qWaitForWindowExposed(loading));
        QPushButton* help = nullptr;
        // On a button without the property the value converts to an empty string, which equals
        // none of the three symbols, so such buttons are passed over.
        for (QPushButton* button : loading->findChildren<QPushButton*>())
            if (button->property(ui::kHelpFieldProperty).toString() == field) help = button;
        QVERIFY(help);
        QTest::mouseClick(help, Qt::LeftButton);
        // R1 and R2 share the stress ratio help; KA has the factor table.
        QWidget* table = field == QStringLiteral("KA")
                             ? static_cast<QWidget*>(f->windows->applicationFactorTable())
                             : static_cast<QWidget*>(f->windows->stressRatioHelp());
        QVERIFY(table->isVisible());
        QTest::keyClick(table, Qt::Key_A);
        // The key went to the table, yet the focus is read from the loading dialog: focusWidget()
        // gives a window's own focus child even while another window is active.
        QCOMPARE(loading->focusWidget(), loading->control(field.toStdString()));
    }
};

QTEST_MAIN(HelpTablesTest)
#include "help_tables_test.moc"
