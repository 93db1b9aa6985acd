// The "Sizing" window: its fields start from the data set, a sizing's Pareto table equals a
// brute-force filter of its candidates, the plot marks the front at its points' pixels, a double
// click takes a candidate into the main window, a fixed centre distance holds, refused inputs
// and Cancel.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <set>

#include "dialog_rules/field_registry.h"
#include "study/sizing_evaluator.h"
#include "study/sizing_objectives.h"
#include "study/sizing_scatter.h"
#include "ui/main_window.h"
#include "ui/sizing_window.h"
#include "window_fixture.h"

using namespace gearcap;

namespace {

// These must equal the colours the plot paints with, to the last digit: colourNear compares for
// equality, so a slightly different shade counts as missing.
const QColor kPassingGreen{0, 160, 0};
const QColor kFailingRed{255, 0, 0};
const QColor kOtherGrey{200, 200, 200};

// Searches a square of 2 * radius + 1 pixels a side, so radius 4 covers 9 x 9 = 81 pixels.
// Positions outside the image are skipped, which lets a mark at the edge be tested too.
bool colourNear(const QImage& image, QPoint at, const QColor& colour, int radius) {
    for (int y = at.y() - radius; y <= at.y() + radius; ++y)
        for (int x = at.x() - radius; x <= at.x() + radius; ++x)
            if (image.rect().contains(x, y) && image.pixelColor(x, y) == colour) return true;
    return false;
}

// The candidates of mn 3, 4, z1 17, 19, spur and helical, bd 0.6, 1 for u 3.1 under 250 N·m.
SizingPlan smallPlan() {
    // Has to describe the same candidates as typeSmallSizing(), two values in each of four ranges
    // and so 2 * 2 * 2 * 2 = 16 combinations. If only one of the two is changed, the Pareto test
    // compares different sets.
    SizingPlan plan;
    plan.ratio = 3.1;
    plan.ranges = {{"3", "4"}, {"17", "19"}, {"0", "12"}, {"0.6", "1"}};
    return plan;
}

} // namespace

// Fills the window's fields, lets it compute and checks the table, the plot and the main window
// against values worked out here. The usual path is typeSmallSizing(), a change of single fields,
// then runSizing(), which returns once the calculation has ended; table and points are read only
// after that. Each test has a fixture of its own, so typed fields and results do not reach the
// next one.
class SizingWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<gearcap::testing::WindowFixture> f;

    ui::SizingWindow* window() { return f->windows->mainWindow->sizingWindow(); }
    // The name is the widget's object name. An unknown one gives null, which the callers would
    // dereference.
    QLineEdit* field(const char* name) { return window()->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QAbstractItemModel* model() { return window()->resultsView()->model(); }
    // The index is dereferenced without a check, so the name must be one of the table's columns.
    std::size_t column(const char* name) { return *window()->table()->columnIndex(name); }

    // Sets valid values only. A test that needs another value has to write it after this call, or
    // it is overwritten.
    void typeSmallSizing() {
        field("Tjm")->setText(QStringLiteral("250"));
        field("ratio")->setText(QStringLiteral("3.1"));
        field("mn")->setText(QStringLiteral("3,4"));
        field("z1")->setText(QStringLiteral("17,19"));
        field("Beta")->setText(QStringLiteral("0,12"));
        field("bd")->setText(QStringLiteral("0.6,1"));
        field("requiredSF")->setText(QStringLiteral("1.3"));
        field("requiredSH")->setText(QStringLiteral("1.1"));
    }
    void runSizing() {
        QVERIFY(window()->startSizing());
        // The sizing goes on after startSizing() has returned. This macro keeps handling events
        // while it waits, up to 30 seconds, and fails if the sizing is still running then.
        QTRY_VERIFY_WITH_TIMEOUT(!window()->running(), 30000);
    }

  private slots:
    void init() { f = std::make_unique<gearcap::testing::WindowFixture>(); }
    void cleanup() { f.reset(); }

    // The duty and the required safety factors as the data set has them, the unused life unit
    // hidden; what the user typed stays when the data set changes, the rest follows it.
    void theFieldsStartFromTheDataSetAndFollowItUntilTyped() {
        QVERIFY(findFieldRule("Tjm")->accept(f->g, f->ui, "1800").accepted);
        f->g.SFmin = 1.4;
        window()->show();
        // Compared as a number, so the format of the text does not matter here; requiredSF below
        // is compared as text because its three decimals are part of the check.
        QCOMPARE(field("Tjm")->text().toDouble(), 1800.0);
        QCOMPARE(field("n1")->text().toDouble(), 1000.0);
        QCOMPARE(field("requiredSF")->text(), QStringLiteral("1.400"));
        QCOMPARE(field("ratio")->text(), QStringLiteral("2"));
        // isVisibleTo() asks whether the field would show along with its window, so the answer
        // does not depend on the window's own state.
        QVERIFY(field("NL1")->isVisibleTo(window()));
        QVERIFY(!field("NL1h")->isVisibleTo(window()));
        // setText() emits textChanged but not textEdited, so a window that recognised typing by
        // textEdited alone would lose the 900.
        field("Tjm")->setText(QStringLiteral("900"));
        // The data set changes while the window is hidden, and the next show() has to bring the
        // fields up to date: the untouched requiredSF follows to 1.500, the typed torque does not.
        window()->hide();
        QVERIFY(findFieldRule("Tjm")->accept(f->g, f->ui, "2000").accepted);
        f->g.SFmin = 1.5;
        window()->show();
        QCOMPARE(field("Tjm")->text(), QStringLiteral("900"));
        QCOMPARE(field("requiredSF")->text(), QStringLiteral("1.500"));
    }

    void theSizingCommandOpensTheWindow() {
        f->windows->mainWindow->show();
        f->windows->mainWindow->findChild<QPushButton*>(QStringLiteral("sizing"))->click();
        QVERIFY(window()->isVisible());
    }

    // The table is exactly the candidates that no other one beats on mass, centre distance and
    // margin, filtered here by brute force over every candidate evaluated anew; lightest first.
    void theTableIsTheParetoFrontOfEveryCandidate() {
        typeSmallSizing();
        runSizing();
        // A copy, so that the torque and the limits set for the comparison leave the main window's
        // data set alone. It repeats the 250, 1.3 and 1.1 of typeSmallSizing().
        GearPair base = f->g;
        QVERIFY(findFieldRule("Tjm")->accept(base, f->ui, "250").accepted);
        base.SFmin = 1.3;
        base.SHmin = 1.1;
        const Requirement required = sizingRequirement({}, base);
        const SizingSpace space(smallPlan());
        SizingEvaluator evaluator(base, space, false);
        std::vector<ParetoPoint> all;
        // Some candidates may yield no point; they take part neither in the comparison nor in the
        // count checked below.
        for (std::uint64_t k = 0; k < space.size(); ++k)
            if (auto point = paretoPoint(evaluator.evaluate(k), required)) all.push_back(*point);
        std::set<std::uint64_t> expected;
        for (const ParetoPoint& p : all) {
            // One candidate beats another if it is no worse in all three values and better in at
            // least one. With equal mass and aw, a margin of 1.2 beats 1.1; with all three equal
            // neither beats the other and both stay. That is also why p need not be skipped when q
            // reaches it.
            bool beaten = false;
            for (const ParetoPoint& q : all)
                beaten = beaten || ((q.mass <= p.mass && q.aw <= p.aw && q.margin >= p.margin) &&
                                    (q.mass < p.mass || q.aw < p.aw || q.margin > p.margin));
            if (!beaten) expected.insert(p.id);
        }
        const StudyTable& table = *window()->table();
        std::set<std::uint64_t> shown;
        for (std::size_t row = 0; row < table.rowCount(); ++row) {
            // The row's index and the point's id both count the candidates as the sizing space
            // does, so the two sets can be compared directly.
            shown.insert(table.row(row).index);
            if (row > 0)
                QVERIFY(*table.number(row - 1, column("mass")) <= *table.number(row, column("mass")));
        }
        QCOMPARE(shown, expected);
        // At least one candidate must have been beaten. Otherwise a table that filtered nothing
        // would pass too.
        QVERIFY(shown.size() < all.size());
        QCOMPARE(window()->points().size(), all.size());
        // The set above would hide a candidate listed twice; the number of rows does not.
        QCOMPARE(static_cast<int>(model()->rowCount()), static_cast<int>(expected.size()));
    }

    // Green circles at the passing candidates of the front, red crosses at its failing ones, grey
    // dots at the others.
    void thePlotMarksTheFrontAtItsPoints() {
        typeSmallSizing();
        // Stricter than the 1.3 just typed, so that the front holds passing and failing candidates
        // at once. The counts at the end make sure that it does.
        field("requiredSF")->setText(QStringLiteral("1.5"));
        runSizing();
        const QImage plot = window()->plotImage();
        const std::vector<SizingPoint>& points = window()->points();
        // Built from the same points and the same image size as the plot; with other values the
        // computed pixels would miss the marks. aw runs across and mass upright.
        const ScatterFrame frame = sizingFrame(points, plot.width(), plot.height());
        // The layer of a mark: the others below, the failing front above them, the passing on top.
        const auto layer = [](const SizingPoint& p) { return !p.onFront ? 0 : p.passes ? 2 : 1; };
        int passing = 0, failing = 0, others = 0;
        for (const SizingPoint& p : points) {
            const PicturePoint at = frame.at(p.aw, p.mass);
            // A mark that one of a higher layer covers is not looked for.
            bool covered = false;
            for (const SizingPoint& q : points) {
                const PicturePoint over = frame.at(q.aw, q.mass);
                // Covered means at most 8 pixels away in both directions. For a mark at (100,
                // 100), one of a higher layer at (108, 95) covers it and one at (109, 95) does
                // not.
                covered = covered || (layer(q) > layer(p) && std::abs(over.x - at.x) <= 8 &&
                                      std::abs(over.y - at.y) <= 8);
            }
            if (covered) continue;
            const QColor colour = layer(p) == 0 ? kOtherGrey : layer(p) == 2 ? kPassingGreen : kFailingRed;
            // Searches around the point because a circle or cross need not colour its centre
            // pixel.
            QVERIFY2(colourNear(plot, {at.x, at.y}, colour, 4), qPrintable(QString::number(p.candidate)));
            (layer(p) == 0 ? others : layer(p) == 2 ? passing : failing)++;
        }
        QVERIFY(passing > 0);
        QVERIFY(failing > 0);
        QVERIFY(others > 0);
        // Nothing drawn where no candidate lies: the top left corner of the plot area.
        QVERIFY(!colourNear(plot, {frame.left + 3, frame.top + 3}, kPassingGreen, 2));
    }

    // A double click takes the candidate into the main window, marked unsaved, with its results.
    void aDoubleClickTakesTheCandidateIntoTheMainWindow() {
        typeSmallSizing();
        runSizing();
        f->windows->mainWindow->show();
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        const StudyTable& table = *window()->table();
        // The last row rather than the first, so taking the top candidate whatever was clicked
        // fails as soon as the table has more than one row.
        const int row = static_cast<int>(table.rowCount()) - 1;
        // Copied before the clicks, so the comparison does not depend on what the table holds
        // afterwards.
        const VariantRow candidate = table.row(static_cast<std::size_t>(row));
        const QModelIndex index = model()->index(row, 0);
        QTableView* view = window()->resultsView();
        // Must come before visualRect(): a row scrolled out of view has no place in the viewport
        // to click on. The clicks go to the viewport because the rectangle is in its coordinates.
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(f->g.z[1], *table.number(static_cast<std::size_t>(row), column("z1")));
        QCOMPARE(f->g.z[2], *table.number(static_cast<std::size_t>(row), column("z2")));
        QCOMPARE(f->g.mn, *table.number(static_cast<std::size_t>(row), column("mn")));
        QCOMPARE(f->g.x[1], candidate.sized.x1);
        QCOMPARE(f->g.Tjm, 250.0);
        QVERIFY(f->g.inputChanged);
        // The candidate arrives calculated: the main data set already holds results, and SF[1]
        // equals the one the sizing found.
        QVERIFY(f->g.calculationValid);
        QCOMPARE(f->g.SF[1], candidate.results[studyResultIndex("SF1")]);
        QVERIFY(f->windows->mainWindow->windowTitle().contains(QLatin1Char('*')));
    }

    void aFixedCentreDistanceHoldsForEveryCandidate() {
        typeSmallSizing();
        window()->findChild<QCheckBox*>(QStringLiteral("fixedCentreDistance"))->setChecked(true);
        field("aw")->setText(QStringLiteral("120"));
        window()->findChild<QComboBox*>(QStringLiteral("split"))->setCurrentIndex(1); // SF1 = SF2
        runSizing();
        const StudyTable& table = *window()->table();
        // Without a row the loop below would check nothing and the test would still pass.
        QVERIFY(table.rowCount() > 0);
        for (std::size_t row = 0; row < table.rowCount(); ++row) {
            QVERIFY(std::abs(*table.number(row, column("aw")) - 120) < 1e-3);
            const double SF1 = *table.number(row, column("SF1"));
            // The tolerance is relative: with SF1 = 1.5 the two factors may differ by 1.5e-6. The
            // centre distance above has an absolute one of 1e-3.
            QVERIFY(std::abs(SF1 - *table.number(row, column("SF2"))) <= 1e-6 * SF1);
            QCOMPARE(table.text(row, column("rule")), std::string("bending"));
        }
        QVERIFY(window()
                    ->findChild<QLabel*>(QStringLiteral("summary"))
                    ->text()
                    .contains(QStringLiteral("left out")));
    }

    void aRefusedInputSaysWhatAndStartsNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("ratio") << "ratio"
                               << "abc"
                               << "Invalid input of the gear ratio u";
        // "abc" is not a number at all, while 0 is one and fails the check of its range, hence two
        // different messages for the same field.
        QTest::newRow("zero ratio") << "ratio"
                                    << "0"
                                    << "The sizing cannot start: the ratio u must be a number above 0.";
        QTest::newRow("module range") << "mn"
                                      << "3:"
                                      << "Invalid values of mn: a range is FROM:TO:STEP";
        QTest::newRow("half tooth") << "z1"
                                    << "17.5"
                                    << "The sizing cannot start: z1=17.5 is not a whole number from 4 on.";
        // An empty message means that the wording is not compared; the refusal and the single
        // message still are.
        QTest::newRow("torque") << "Tjm"
                                << "-5"
                                << "";
    }
    void aRefusedInputSaysWhatAndStartsNothing() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // All other fields are valid, so the one changed next is the only reason for a refusal.
        typeSmallSizing();
        field(name.toLatin1().constData())->setText(text);
        f->ui.messages.clear();
        QVERIFY(!window()->startSizing());
        QVERIFY(!window()->running());
        QCOMPARE(f->ui.messages.size(), std::size_t{1});
        if (!message.isEmpty()) QCOMPARE(QString::fromStdString(f->ui.messages[0].text), message);
    }

    void cancelStopsTheSizingWithTheFrontOfTheCandidatesDone() {
        window()->setThreads(2);
        // FROM:TO:STEP with (1.2 - 0.5) / 0.01 = 70 steps, far more values than the two of the
        // small sizing, so that there is still work left when the sizing is cancelled.
        field("bd")->setText(QStringLiteral("0.5:1.2:0.01"));
        window()->findChild<QComboBox*>(QStringLiteral("split"))->setCurrentIndex(1);
        QVERIFY(window()->startSizing());
        QTest::qWait(50);
        window()->cancelSizing();
        // Checked without waiting: when cancelSizing() returns, the sizing must already have
        // stopped and the summary must be written.
        QVERIFY(!window()->running());
        QVERIFY(window()
                    ->findChild<QLabel*>(QStringLiteral("summary"))
                    ->text()
                    .startsWith(QStringLiteral("Cancelled")));
        QVERIFY(window()->findChild<QPushButton*>(QStringLiteral("start"))->isEnabled());
    }
};

QTEST_MAIN(SizingWindowTest)
#include "sizing_window_test.moc"
