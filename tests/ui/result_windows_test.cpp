// The damage window, the destruction notice and the validity window as they show the data set.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "base/shown_texts.h"
#include "base/validity_slots.h"
#include "dialog_rules/field_registry.h"
#include "factors/load_factor_validity.h"
#include "presentation/validity_texts.h"
#include "run/calculation_run.h"
#include "run/validity_check.h"
#include "ui/courses_window.h"
#include "ui/damage_window.h"
#include "ui/destruction_notice.h"
#include "ui/main_window.h"
#include "ui/validity_window.h"
#include "window_fixture.h"

using namespace gearcap;

namespace {

const QColor kRed{255, 0, 0};

// Reads the colour from the palette and not from pixels, so the answer does not depend on how the
// text is drawn.
QColor textColour(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

} // namespace

// Fills the data set by a calculation or by hand, opens a window on it and compares the cells,
// colours, sizes and texts with the data. Setting fields by hand lets a test reach an exact state,
// such as a damage sum of just 1, without looking for inputs that lead there. A window that is
// already open needs refresh() to follow a later change.
class ResultWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;
    GearPair& g() { return f->g; }
    ui::TPrubehy_jednF* damages() { return f->windows->damages(); }

    // Enters the inputs in the given order through the field rules, then calculates. A failed
    // check leaves run() only, because QVERIFY returns from the function it stands in, and the
    // calling test goes on.
    void run(std::initializer_list<std::pair<const char*, const char*>> inputs = {}) {
        for (auto [symbol, text] : inputs)
            QVERIFY(findFieldRule(symbol)->accept(g(), f->ui, text).accepted);
        QCOMPARE(runCalculation(g(), f->ui), RunOutcome::Results);
    }
    static bool open(QWidget* window) {
        window->show();
        return QTest::qWaitForWindowExposed(window);
    }
    // isVisible() is true only while the window itself is shown, so open() must come first.
    int visibleRows() {
        int rows = 0;
        for (int r = 1; r <= ui::TPrubehy_jednF::kRows; ++r)
            rows += damages()->cell(r, 1)->isVisible();
        return rows;
    }

  private slots:
    void init() { f = std::make_unique<gearcap::testing::WindowFixture>(); }
    void cleanup() { f.reset(); }

    void oneLevelShowsOneRowOfTheRequiredLife() {
        // Five levels are set although the load is not a spectrum. The single row below shows that
        // the load input method decides, not p alone.
        g().p = 5;
        run();
        QVERIFY(open(damages()));
        QCOMPARE(visibleRows(), 1);
        QCOMPARE(damages()->cell(1, 0)->text(), QStringLiteral("1"));
        QCOMPARE(damages()->cell(1, 1)->text(), QStringLiteral("6E+7"));
        // The cycles the course permits at the level's stress: the damage is n / N.
        QVERIFY(std::abs(damages()->cell(1, 2)->text().toDouble() * g().DF[1] / 6e7 - 1) < 5e-4);
        // The cell shows one decimal, so the stress is rounded the same way: 854.26 becomes
        // 8542.6, then 8543, then 854.3.
        QCOMPARE(damages()->cell(1, 3)->text().toDouble(), std::round(g().SigmaF[1] * 10) / 10);
        QCOMPARE(damages()->height(), 220);
        QCOMPARE(damages()->windowTitle(), QStringLiteral("Damage on individual stress levels - Haibach"));
        // The default pair is damaged beyond 1 at its required life: the sum is red.
        QVERIFY(g().DF[1] >= 1);
        QCOMPARE(textColour(damages()->sum()), kRed);
    }

    void aLevelAboveTheStaticLimitShowsDestruction() {
        run({{"loadInputMethod", "2"}, {"spectrumY(1)", "8000"}, {"factorsOne", "1"}, {"spectrumOk", "1"}});
        // Set after the run, so that the window opens on pinion bending whichever case the run
        // left there.
        g().decisiveCase = PinionBending;
        QVERIFY(open(damages()));
        QCOMPARE(visibleRows(), 5);
        // For a level above the static limit the damage is not a number: the cell reads ">> 1" and
        // the sum becomes a word.
        QCOMPARE(damages()->cell(1, 4)->text(), QStringLiteral(">> 1"));
        QCOMPARE(textColour(damages()->cell(1, 4)), kRed);
        QCOMPARE(damages()->sum()->text(), QStringLiteral("Destruction"));
        QCOMPARE(textColour(damages()->sum()), kRed);
    }

    void aSumOfExactly1IsRedAndBelowItBlack() {
        // No calculation here, only the fields this case needs. The static limit of 2000 lies
        // above both stresses of 1000, so the window shows a sum and not destruction.
        g().loadInputMethod = LoadInput::Spectrum;
        g().p = 2;
        g().decisiveCase = PinionContact;
        g().SigmaHPstat[1] = 2000;
        g().levelSigmaH[1][1] = g().levelSigmaH[1][2] = 1000;
        // 0.25 and 0.75 are exact in binary, so their sum is exactly 1 and the test stands right
        // on the limit.
        g().levelDH[1][1] = 0.25;
        g().levelDH[1][2] = 0.75;
        QVERIFY(open(damages()));
        QCOMPARE(damages()->sum()->text(), QStringLiteral("1.000"));
        QCOMPARE(textColour(damages()->sum()), kRed);
        // The sum is now 0.9999, which three decimals would still round to 1.000. The colour must
        // follow the value and not the shown text.
        g().levelDH[1][2] = 0.7499;
        damages()->refresh();
        QCOMPARE(textColour(damages()->sum()), QColor(Qt::black));
    }

    void theHeightFollowsTheLevels_data() {
        QTest::addColumn<int>("levels");
        QTest::addColumn<int>("height");
        QTest::newRow("four") << 4 << 220;
        // From ten to twenty levels the height grows by 200, which is 20 for each level. Four
        // levels would then need 210, but 220 is the least height, the same as for one level.
        QTest::newRow("ten") << 10 << 330;
        QTest::newRow("twenty") << 20 << 530;
    }
    void theHeightFollowsTheLevels() {
        QFETCH(int, levels);
        QFETCH(int, height);
        g().loadInputMethod = LoadInput::Spectrum;
        g().p = levels;
        QVERIFY(open(damages()));
        QCOMPARE(damages()->height(), height);
        QCOMPARE(visibleRows(), levels);
    }

    void wheelBendingHoldsForTheCoursesWindow() {
        run();
        QVERIFY(open(damages()));
        // The click writes the case into the data set, where the courses window finds it when it
        // opens below.
        QTest::mouseClick(damages()->caseButton(WheelBending), Qt::LeftButton);
        QCOMPARE(g().decisiveCase, gearcap::WheelBending);
        // Half the 6E+7 that this cell shows for the pinion; the damage is accordingly taken from
        // DF[2].
        QCOMPARE(damages()->cell(1, 1)->text(), QStringLiteral("3E+7"));
        // The permitted cycles are read back from a rounded text, hence the relative tolerance.
        QVERIFY(std::abs(damages()->cell(1, 2)->text().toDouble() * g().DF[2] / 3e7 - 1) < 5e-4);
        QVERIFY(open(f->windows->courses()));
        QVERIFY(f->windows->courses()->caseButton(WheelBending)->isChecked());
    }

    void theNoticeShowsOnlyTheLinesOfItsCounters() {
        ui::THavarie_* notice = f->windows->destructionNotice();
        // Only one counter is raised, so the other three lines have to stay hidden.
        g().destructionCount[WheelContact] = 1;
        QVERIFY(open(notice));
        QCOMPARE(notice->size(), QSize(372, 194));
        for (LoadCase c : {PinionBending, PinionContact, WheelBending})
            QVERIFY(!notice->line(c)->isVisible());
        QVERIFY(notice->line(WheelContact)->isVisible());
        QCOMPARE(notice->line(WheelContact)->text(),
                 QStringLiteral("Contact strength limit of the wheel is exceeded"));
        QCOMPARE(textColour(notice->line(WheelContact)), kRed);
        QVERIFY(notice->findChild<QLabel*>() != nullptr);
        QTest::mouseClick(notice->okButton(), Qt::LeftButton);
        QVERIFY(!notice->isVisible());
    }

    // A spectrum level above the static limit shows the notice; a later run of one level does not,
    // though the counters of the spectrum stay as they were.
    void aSpectrumAboveTheStaticLimitShowsTheNotice() {
        f->windows->mainWindow->show();
        for (auto [symbol, text] : {std::pair{"loadInputMethod", "2"},
                                    {"spectrumY(1)", "8000"},
                                    {"factorsOne", "1"},
                                    {"spectrumOk", "1"}})
            QVERIFY(findFieldRule(symbol)->accept(g(), f->ui, text).accepted);
        f->windows->mainWindow->calculation();
        QVERIFY(f->windows->destructionNotice()->isVisible());
        QVERIFY(f->windows->destructionNotice()->line(PinionBending)->isVisible());
        // Hidden by hand, so that the last check shows whether the second calculation opens the
        // notice again.
        f->windows->destructionNotice()->hide();
        QVERIFY(findFieldRule("loadInputMethod")->accept(g(), f->ui, "1").accepted);
        f->windows->mainWindow->calculation();
        QVERIFY(!f->windows->destructionNotice()->isVisible());
    }

    // Every value column ends at one x in every row, whatever the number's form ("50000", "1E+5",
    // "854.3", "1139.1"), and its heading ends there too and names the unit.
    void theColumnsAreRightAlignedUnderTheirUnits() {
        for (auto [symbol, text] :
             {std::pair{"loadInputMethod", "2"}, {"factorsOne", "1"}, {"spectrumOk", "1"}})
            QVERIFY(findFieldRule(symbol)->accept(g(), f->ui, text).accepted);
        QCOMPARE(runCalculation(g(), f->ui), RunOutcome::Results);
        QVERIFY(open(damages()));
        QVERIFY(visibleRows() >= 3);
        // The alignment is measured on the painted pixels, since the cells' geometry does not tell
        // where their text ends.
        const QImage image = damages()->grab().toImage();
        // The last column with ink within `widget`'s area of the window.
        auto inkEnd = [&image, this](const QWidget* widget) {
            const QRect area(widget->mapTo(damages(), QPoint(0, 0)), widget->size());
            // Goes from right to left and stops at the first column with a dark pixel. Red text
            // counts as ink too: its grey value is 255 * 11 / 32, about 87, below the limit of
            // 128. An area without ink gives -1.
            for (int x = area.right(); x >= area.left(); --x)
                for (int y = area.top(); y <= area.bottom(); ++y)
                    if (qGray(image.pixel(x, y)) < 128) return x;
            return -1;
        };
        const QStringList units{"[cycles]", "[cycles]", "[MPa]", ""};
        for (int column = 1; column <= 4; ++column) {
            // Row 1 sets the reference for its column. The other rows may differ by one pixel and
            // the heading by two, as digits and brackets do not end at quite the same place.
            const int end = inkEnd(damages()->cell(1, column));
            QVERIFY(end > 0);
            for (int r = 2; r <= visibleRows(); ++r)
                QVERIFY2(std::abs(inkEnd(damages()->cell(r, column)) - end) <= 1,
                         qPrintable(QStringLiteral("column %1 row %2: %3")
                                        .arg(column)
                                        .arg(r)
                                        .arg(damages()->cell(r, column)->text())));
            QVERIFY(std::abs(inkEnd(damages()->heading(column)) - end) <= 2);
            // Columns count from 1, because column 0 holds the level number, while the list of
            // units counts from 0.
            QVERIFY(damages()->heading(column)->text().endsWith(units[column - 1]));
        }
    }

    void validityWithoutWarningsSaysSo() {
        // At this speed the default pair raises no warning, so place 1 is free for the message
        // that all is well.
        run({{"n1", "6000"}});
        QCOMPARE(g().validityWarnings, 0);
        ui::TPlatnost_F* window = f->windows->validity();
        QVERIFY(open(window));
        QCOMPARE(window->title()->text(), QStringLiteral("Restrictions and warnings"));
        QCOMPARE(window->place(1)->text(), QStringLiteral("Gearing inputs have no errors or warnings"));
        QVERIFY(!window->place(2)->isVisible());
    }

    void validityPlacesShowTheRaisedTextsInTheirColours() {
        run({{"Alfan", "27"}});
        ui::TPlatnost_F* window = f->windows->validity();
        QVERIFY(open(window));
        QCOMPARE(window->title()->text(), QStringLiteral("Restrictions and warnings - 2 reports"));
        QVERIFY(
            window->place(1)->text().startsWith(QStringLiteral("Normal working pressure angle αwn > 25°")));
        QCOMPARE(textColour(window->place(1)), kRed);
        QCOMPARE(window->place(1)->height(), 80);
        QVERIFY(
            window->place(2)->text().startsWith(QStringLiteral("Pitch line velocity for calculation of Kv")));
        QVERIFY(textColour(window->place(2)) != kRed);
        // The places are stacked: the first starts at 30, is 80 high and is followed by a gap of
        // 10, so the second starts at 120.
        QCOMPARE(window->place(2)->y(), 30 + 80 + 10);
        // The second place is 100 high with 10 below it, which makes the panel 230 high. Hidden
        // places add nothing.
        QCOMPARE(window->panel()->height(), 30 + 80 + 10 + 100 + 10);
        QVERIFY(!window->place(3)->isVisible());
    }

    void seventeenWarningsShowTheFirstSixteen() {
        // Starts from a run without warnings, so the slots raised below are the only ones counted.
        run({{"n1", "6000"}});
        for (int slot = 1; slot <= 17; ++slot)
            raiseValiditySlot(g(), slot);
        ui::TPlatnost_F* window = f->windows->validity();
        QVERIFY(open(window));
        // The title counts all the warnings, including the seventeenth, for which there is no
        // place.
        QCOMPARE(window->title()->text(), QStringLiteral("Restrictions and warnings - 17 reports"));
        QVERIFY(window->place(16)->isVisible());
        // The slots were raised from 1 upwards, so place 16 shows text 16. The texts break their
        // lines with a carriage return, the window with a line feed.
        QCOMPARE(window->place(16)->text(), QString::fromStdString(asShown(validityText(g(), 16)))
                                                .replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }
};

QTEST_MAIN(ResultWindowsTest)
#include "result_windows_test.moc"
