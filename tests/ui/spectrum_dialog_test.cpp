// The spectrum dialog: the rows of the level count, the narrow and wide layouts, the kinds of the
// axes with their headings and reference fields, the sample spectrum and "O&k" (Cancel and Esc in
// input_dialog_cancel_test).
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialog_rules/field_registry.h"
#include "ui/field_binding.h"
#include "ui/loading_dialog.h"
#include "ui/sample_spectrum.h"
#include "ui/spectrum_dialog.h"
#include "window_fixture.h"

using namespace gearcap;
using gearcap::testing::lastMessage;

// Each test gets a fresh WindowFixture from init(), and cleanup() drops it, so no level data
// passes from one test to the next. open() sets the loading through the field rules and shows the
// dialog; the test then types, clicks or picks a kind of axis. Results are read in three places:
// the widgets with their formatted text, the messages collected in f->ui, and the numbers in f->g.
// Levels count from 1, in the cells as in the arrays of f->g.
class SpectrumDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;
    ui::TSpektrum_F* dialog() { return f->windows->spectrum(); }
    QLineEdit* cell(const char* column, int level) { return dialog()->cell(column, level); }

    // The spectrum loading with `method`, then the dialog opened as "Enter spectrum" opens it.
    void open(int method) {
        set("loadInputMethod", "2");
        set("spectrumMethod", std::to_string(method));
        set("enterSpectrum", "1");
        // A failed check here returns from open() alone; the test that called it goes on with its
        // own checks.
        QVERIFY(gearcap::testing::showActive(dialog()));
        dialog()->focusField({});
    }
    // Sends the value through the field's rule without touching a widget. The symbol must be a
    // registered one, since the rule found is used unchecked, and a refused value shows only in
    // the checks that follow.
    void set(const char* symbol, const std::string& value) {
        findFieldRule(symbol)->accept(f->g, f->ui, value);
    }
    // Replaces the text and presses Enter, so the field judges the value at once; a test that
    // needs a value still pending uses typeOver instead.
    void type(QLineEdit* field, const char* typed) {
        gearcap::testing::typeOverAndEnter(field, QString::fromLatin1(typed));
    }
    void typeCell(const char* column, int level, const char* typed) { type(cell(column, level), typed); }
    // Cells exist for 20 levels whatever the level count, so rows are counted by visibility. A
    // hidden dialog counts 0, because isVisible() needs the ancestors shown too.
    int shownRows() {
        int rows = 0;
        for (int level = 1; level <= 20; ++level)
            rows += cell("spectrumX", level)->isVisible();
        return rows;
    }

  private slots:
    void init() { f = std::make_unique<gearcap::testing::WindowFixture>(); }
    void cleanup() { f.reset(); }

    void approximateMethodHasTheNarrowLayoutAndTheNominalLoad() {
        open(1);
        QCOMPARE(
            dialog()->windowTitle(),
            QStringLiteral("Approximate calculation of an equivalent load and a factor Ka by ISO 6336/6"));
        // The data set of the fixture starts with five levels, the number the other tests build
        // on.
        QCOMPARE(shownRows(), 5);
        QVERIFY(!cell("KHbeta", 1)->isVisible());
        QVERIFY(!cell("levelSpeed", 1)->isVisible());
        QVERIFY(!dialog()->computeFactorsButton()->isVisible());
        QVERIFY(dialog()->nominalLoad()->isVisible());
        QVERIFY(!dialog()->referenceLoad()->isVisible());
        QCOMPARE(cell("spectrumX", 4)->text(), QStringLiteral("1E+5"));
        QCOMPARE(cell("spectrumY", 1)->text(), QStringLiteral("4000.0"));
        QCOMPARE(dialog()->heading(0)->text(), QStringLiteral("N<sub>j</sub> [cycles]"));
        QCOMPARE(dialog()->heading(1)->text(), QStringLiteral("T<sub>j</sub> [N·m]"));
    }

    void preciseMethodHasTheWideLayout() {
        open(3);
        QCOMPARE(dialog()->windowTitle(),
                 QStringLiteral("Precise calculation of an equivalent load and stress by Miner"));
        QVERIFY(cell("KHbeta", 5)->isVisible());
        QVERIFY(cell("levelSpeed", 5)->isVisible());
        // The wide layout adds columns, not rows: level 6 stays hidden while there are five
        // levels.
        QVERIFY(!cell("KHbeta", 6)->isVisible());
        QVERIFY(dialog()->computeFactorsButton()->isVisible());
        QVERIFY(!dialog()->nominalLoad()->isVisible());
        QCOMPARE(cell("levelSpeed", 2)->text(), QStringLiteral("1000.0"));
        QCOMPARE(cell("KFalfa", 2)->text(), QStringLiteral("1.000"));
        // The width is noted while the wide layout is still shown; opened again for method 1, the
        // dialog must shrink and not keep its old size.
        const int wide = dialog()->width();
        dialog()->hide();
        open(1);
        QVERIFY(dialog()->width() < wide);
    }

    void levelCountShowsItsRows() {
        open(1);
        // Both ends of the range are tried, 20 and 2, and 21 as the first value beyond it.
        type(dialog()->edit("p"), "20");
        QCOMPARE(shownRows(), 20);
        QCOMPARE(cell("spectrumX", 20)->text(), QStringLiteral("0"));
        type(dialog()->edit("p"), "21");
        QCOMPARE(lastMessage(f->ui), std::string("Number of load levels choose from 2 to 20"));
        QCOMPARE(QApplication::focusWidget(), dialog()->edit("p"));
        // The refused 21 did not reach the data: the last accepted count stands, and the focus is
        // back in the field.
        QCOMPARE(f->g.p, 20);
        type(dialog()->edit("p"), "2");
        QCOMPARE(shownRows(), 2);
    }

    // A new level count keeps what the cells of the remaining levels show, factors included; added
    // levels start empty, and their factors are to be computed.
    void aNewLevelCountKeepsTheCellsOfTheLevelsThatRemain() {
        open(3);
        // The factors are computed first, so that the comparison below covers filled factor cells.
        dialog()->computeFactorsButton()->click();
        const char* columns[] = {"spectrumX", "spectrumY", "levelSpeed", "KHbeta", "KHalfa", "KFalfa", "Kv"};
        QStringList before;
        for (const char* column : columns)
            for (int level = 1; level <= 3; ++level)
                before << cell(column, level)->text();
        // Without this check, factor cells empty before and after would compare equal and prove
        // nothing.
        QVERIFY(!cell("KHbeta", 3)->text().isEmpty());
        type(dialog()->edit("p"), "3");
        QCOMPARE(shownRows(), 3);
        QStringList after;
        for (const char* column : columns)
            for (int level = 1; level <= 3; ++level)
                after << cell(column, level)->text();
        // Both lists run through the columns and, within each, levels 1 to 3, so the text of a
        // level stands at column * 3 + level - 1.
        QCOMPARE(after, before);
        type(dialog()->edit("p"), "4");
        QCOMPARE(cell("spectrumX", 4)->text(), QStringLiteral("0"));
        QCOMPARE(cell("spectrumY", 4)->text(), QStringLiteral("0"));
        // before[2] is level 3 of the first column, spectrumX: going from 3 to 4 levels leaves the
        // times already there alone.
        QCOMPARE(cell("spectrumX", 3)->text(), before[2]);
        // Adding a level empties the factors of the old levels as well, level 1 included.
        QCOMPARE(cell("KHbeta", 1)->text(), QString());
    }

    void ratioKindConvertsTheCellsAndShowsItsReference() {
        open(1);
        dialog()->choice("axisY", 3)->click(); // "Rate  j / 1"
        // Level 2 carries 3000 of the 4000 N·m of level 1: 3000 / 4000 = 0.750.
        QCOMPARE(cell("spectrumY", 2)->text(), QStringLiteral("0.750"));
        // Level 1 is the reference of this kind, so its ratio is fixed and its load is entered in
        // the reference field instead.
        QVERIFY(!cell("spectrumY", 1)->isEnabled());
        QVERIFY(!dialog()->choice("axisY", 2)->isEnabled());
        QVERIFY(dialog()->referenceLoad()->isVisible());
        QCOMPARE(dialog()->referenceCaption()->text(), QStringLiteral("Moment on the 1.level"));
        QCOMPARE(dialog()->edit("Tmax")->text(), QStringLiteral("4000.0"));
        QCOMPARE(dialog()->heading(1)->text(), QStringLiteral("T<sub>j</sub> / T<sub>1</sub>"));
        QCOMPARE(dialog()->sample()->labels().marks[1], std::string("0,5"));
        dialog()->choice("axisY", 1)->click();
        // The way back multiplies by the reference: 0.750 * 4000 = 3000, so changing the kind
        // twice loses nothing here.
        QCOMPARE(cell("spectrumY", 2)->text(), QStringLiteral("3000.0"));
        QVERIFY(cell("spectrumY", 1)->isEnabled());
    }

    void timesPerLevelInHours() {
        open(1);
        dialog()->choice("cumulativeX", 0)->click(); // "Relatively"
        // The level's own share, its cumulative time less that of level 1.
        QCOMPARE(cell("spectrumX", 2)->text(), QStringLiteral("17000"));
        dialog()->choice("lifeInCycles", 0)->click(); // "Hours"
        // 17000 cycles at 1000 per minute last 17 minutes, 0.283 hours, shown with two decimals.
        QCOMPARE(cell("spectrumX", 2)->text(), QStringLiteral("0.28"));
        QCOMPARE(dialog()->heading(0)->text(), QStringLiteral("L<sub>hrj</sub> [hours]"));
        QCOMPARE(dialog()->sample()->labels().levelTimes[0], std::string("hr1"));
    }

    void sampleSpectrumPaintsItsAxesAndSteps() {
        open(1);
        // The points are taken from the positions the class gives out, so moving the drawing needs
        // no change here. Pixel y grows downwards, hence -100 for a point up the Y axis.
        const QImage picture = dialog()->sample()->image();
        const QPoint origin = ui::SampleSpectrum::origin();
        QCOMPARE(picture.pixelColor(origin + QPoint(100, 0)), QColor(Qt::black));  // axis X
        QCOMPARE(picture.pixelColor(origin + QPoint(0, -100)), QColor(Qt::black)); // axis Y
        // Ten pixels in from the corner lies clear of the step's outline, on its plain fill.
        const QPoint insideFirstStep = ui::SampleSpectrum::topOfTheFirstStep() + QPoint(10, 10);
        QCOMPARE(picture.pixelColor(insideFirstStep), QColor(210, 220, 235));
    }

    // Cumulative times: each label stands over the part of its line beyond the line above, so the
    // space just below the end of the line above (its arrowhead and end stroke) stays blank.
    void sampleTimeLabelsClearTheArrowheadsAbove() {
        open(1);
        // The layout checked below is that of cumulative times, so the test first makes sure the
        // dialog starts with them.
        QVERIFY(dialog()->sample()->labels().cumulative);
        const QImage picture = dialog()->sample()->image();
        // Counts the dark pixels of an area, its edges included. The limit of 160 leaves out light
        // fills: the step colour (210, 220, 235) has a qGray of 218.
        auto inked = [&picture](const QRect& area) {
            int count = 0;
            for (int x = area.left(); x <= area.right(); ++x)
                for (int y = area.top(); y <= area.bottom(); ++y)
                    count += qGray(picture.pixel(x, y)) < 160;
            return count;
        };
        // Starts at 1, because the line of step 0 has none above it.
        for (int step = 1; step < 3; ++step) {
            const QPoint above = ui::SampleSpectrum::timeLineEnd(step - 1, true);
            const QPoint own = ui::SampleSpectrum::timeLineEnd(step, true);
            const QRect belowTheArrowhead(QPoint(above.x() - 10, above.y() + 5),
                                          QPoint(above.x() + 6, own.y() - 2));
            QCOMPARE(inked(belowTheArrowhead), 0);
            // The own part of the line, short of both arrowheads, must hold ink; a picture without
            // labels would otherwise pass the blank check above.
            const QRect ownPart(QPoint(above.x() + 8, above.y() + 1), QPoint(own.x() - 8, own.y() - 2));
            QVERIFY(inked(ownPart) > 0);
        }
    }

    void okConvertsAndCloses() {
        open(1);
        dialog()->choice("axisY", 3)->click();
        typeCell("spectrumY", 2, "0.7");
        dialog()->okButton()->click();
        QVERIFY(!dialog()->isVisible());
        // The data holds the moment, not the ratio typed: 0.7 * 4000 = 2800.
        QCOMPARE(f->g.spectrumY[2], 2800.0);
        QVERIFY(!f->g.spectrumDialogOpen);
        // Closing with Ok also leaves a computed application factor behind.
        QVERIFY(f->g.KA > 0);
    }

    void okWithTimesOutOfOrderStaysOpen() {
        open(1);
        // Level 2 alone takes 17000 cycles, so its cumulative time is at least that and 15000 for
        // level 3 falls behind it.
        typeCell("spectrumX", 3, "15000");
        QCOMPARE(lastMessage(f->ui), std::string("Value [3] must be greater than the previous one [2]"));
        // Ok judges the whole column again, so a message already given on Enter does not let the
        // value through.
        dialog()->okButton()->click();
        QVERIFY(dialog()->isVisible());
        QCOMPARE(lastMessage(f->ui), std::string("Invalid cycles (hours) of the levels."));
        // The focus goes to the first cell of the column, not to level 3 where the order breaks.
        QCOMPARE(QApplication::focusWidget(), cell("spectrumX", 1));
    }

    void okOfAPreciseMethodNeedsTheFactors() {
        open(4);
        typeCell("spectrumY", 2, "3500");
        // With the load of level 2 just typed, the factor cells are empty, which is the state Ok
        // has to refuse.
        QCOMPARE(cell("KHbeta", 1)->text(), QString());
        dialog()->okButton()->click();
        QVERIFY(dialog()->isVisible());
        QCOMPARE(lastMessage(f->ui),
                 std::string("Incomplete input: enter or compute the factors of the levels."));
        QCOMPARE(QApplication::focusWidget(), dialog()->computeFactorsButton());
        // Factors of 1 count as entered, so the same Ok now closes the dialog and the stresses are
        // computed.
        dialog()->factorsOneButton()->click();
        QCOMPARE(cell("KHbeta", 1)->text(), QStringLiteral("1.000"));
        dialog()->okButton()->click();
        QVERIFY(!dialog()->isVisible());
        QVERIFY(f->g.SigmaFekv[1] > 0);
    }

    void computeFactorsFillsTheFactorCells() {
        open(3);
        typeCell("spectrumY", 2, "3500");
        dialog()->computeFactorsButton()->click();
        QVERIFY(cell("Kv", 1)->text().toDouble() > 1);
        QVERIFY(!f->g.noLevelFactors);
    }

    void resetLeavesTheEditedCellUnaccepted() {
        open(1);
        // Typed without Enter: the invalid -5 is still pending in the focused cell when Reset is
        // pressed.
        gearcap::testing::typeOver(cell("spectrumX", 2), QStringLiteral("-5"));
        // A press as the window system delivers it: to the dialog's window.
        QPushButton* reset = dialog()->resetButton();
        QTest::mouseClick(dialog()->windowHandle(), Qt::LeftButton, {},
                          reset->mapTo(dialog(), reset->rect().center()));
        // A message would mean that the press had first made the cell judge its -5.
        QVERIFY(f->ui.messages.empty());
        QCOMPARE(cell("spectrumX", 2)->text(), QStringLiteral("0"));
        QCOMPARE(f->g.spectrumY[1], 0.0);
    }
};

// The class with Q_OBJECT lives in this .cpp, so its generated moc code has to be included after
// it.
QTEST_MAIN(SpectrumDialogTest)
#include "spectrum_dialog_test.moc"
