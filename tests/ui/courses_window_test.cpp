// The courses window: its drawing checked at the pixels that matter (frame, grid, working point,
// the course beyond the knee, pitting bend, a level above the static limit), its groups, its title
// and its choices.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "dialog_rules/field_registry.h"
#include "files/data_set_values.h"
#include "materials/sn_class_parameters.h"
#include "presentation/course_picture.h"
#include "run/calculation_run.h"
#include "ui/courses_window.h"
#include "ui/main_window.h"
#include "ui/picture_painter.h"
#include "window_fixture.h"

using namespace gearcap;

namespace {

// Runs the calculation on the fixture's data set, shows the courses window and compares its
// drawing, title and buttons with the data. Load cycles and stresses are turned into pixels by
// at(), which uses the plot scale of the current data set, so the expected positions follow the
// results instead of being fixed. Window, main window and tests work on the same data set, so a
// click in one can be checked in the others. Tests that need results call run() or the main
// window's Calculation before open().
const QColor kBlue{0, 0, 255};
const QColor kGreen{0, 128, 0};
const QColor kRed{255, 0, 0};
const QColor kPurple{128, 0, 128};
const QColor kBlack{0, 0, 0};
const QColor kGrid{200, 200, 200};

// Some pixel within `radius` of `at` has `colour`.
bool colourNear(const QImage& image, QPoint at, const QColor& colour, int radius = 5) {
    // Searches a square of 2 * radius + 1 pixels a side, 11 by 11 for the default radius. The
    // colour must match exactly, so a blended pixel does not count. Bounds are tested first, which
    // allows points close to the edge of the image.
    for (int y = at.y() - radius; y <= at.y() + radius; ++y)
        for (int x = at.x() - radius; x <= at.x() + radius; ++x)
            if (image.rect().contains(x, y) && image.pixelColor(x, y) == colour) return true;
    return false;
}

// Pixels of `colour` in the column x between y0 and y1.
int inColumn(const QImage& image, int x, int y0, int y1, const QColor& colour) {
    int found = 0;
    // Both ends count, and each match adds 1. There is no bounds test here, so x, y0 and y1 must
    // lie inside the image.
    for (int y = y0; y <= y1; ++y)
        found += image.pixelColor(x, y) == colour;
    return found;
}

} // namespace

class CoursesWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;
    ui::TPrubehy_F* window() { return f->windows->courses(); }
    GearPair& g() { return f->g; }

    // Inputs are entered in the order given, which matters where one depends on another, and each
    // symbol must have a field rule. A failed check returns from run() only; the calling test is
    // marked failed but goes on.
    void run(std::initializer_list<std::pair<const char*, const char*>> inputs = {}) {
        for (auto [symbol, text] : inputs)
            QVERIFY(findFieldRule(symbol)->accept(g(), f->ui, text).accepted);
        QCOMPARE(runCalculation(g(), f->ui), RunOutcome::Results);
    }
    bool open() {
        window()->show();
        // False when the window is not exposed in time, so callers wrap open() in QVERIFY before
        // they read pixels.
        return QTest::qWaitForWindowExposed(window());
    }
    const QImage& image() { return window()->drawing(); }
    // Worked out anew on each call, because the scale depends on the results and on the chosen
    // spectrum form. A point must therefore be computed after the click that changes either.
    CoursePlotScale scale() { return coursePlotScale(g(), window()->spectrumForm()); }
    QPoint at(double N, double S) { return {scale().x(N), scale().y(S)}; }

  private slots:
    void init() { f = std::make_unique<gearcap::testing::WindowFixture>(); }
    void cleanup() { f.reset(); }

    // The plot the printed report draws: its frame, its grid at the decades of load cycles, the
    // legend below it.
    void theDrawingAreaIsThePlot() {
        run();
        QVERIFY(open());
        QCOMPARE(image().size(), QSize(kCoursesWidth, kCoursesHeight));
        // The left edge of the frame is at x = 80 and the lower one at y = 330.
        QCOMPARE(image().pixelColor(80, 200), kBlack);
        QCOMPARE(image().pixelColor(300, 330), kBlack);
        // The rows 45 to 325 keep clear of the frame. More than 100 of these 281 pixels must be
        // grid, which leaves room for gaps and for curves crossing the line.
        QCOMPARE(inColumn(image(), scale().x(1e5), 45, 325, kGrid) > 100, true);
        QCOMPARE(image().pixelColor(670, 450), ui::kDrawingBackground);
    }

    void oneLevelShowsNoSpectrumGroup() {
        run();
        QVERIFY(open());
        QVERIFY(!window()->spectrumFormGroup()->isVisible());
        QVERIFY(window()->hypothesisGroup()->isVisible());
        // The argument true stands for Haibach's button, false for Miner's.
        QVERIFY(window()->hypothesisButton(true)->isChecked());
        QCOMPARE(window()->windowTitle(),
                 QStringLiteral("Pinion bending: one load level, S-N course by Haibach's hypothesis"));
    }

    // Haibach: SF1 = 0.985 at NL1 = 6·10^7 beyond the knee, the working point red; Miner keeps the
    // knee stress there, SF1 > 1, the point blue and the line beyond the knee level.
    void theWorkingPointIsRedUntilMinerLiftsTheSafetyFactor() {
        run();
        QVERIFY(open());
        // A safety factor of 1 or less is what turns the point red.
        QVERIFY(g().SF[1] <= 1);
        QVERIFY(colourNear(image(), at(g().NL[1], g().SigmaF[1]), kRed));
        QTest::mouseClick(window()->hypothesisButton(false), Qt::LeftButton);
        QCOMPARE(g().spectrumMethod, gearcap::SpectrumMethod::Miner);
        QVERIFY(g().SF[1] > 1);
        // Computed again after the click, since the new run may have moved both the results and
        // the scale.
        const QPoint point = at(g().NL[1], g().SigmaF[1]);
        QVERIFY(colourNear(image(), point, kBlue));
        QVERIFY(!colourNear(image(), point, kRed));
        const QPoint knee = at(g().NFlim[1], g().SigmaFPref[1]);
        // Two points at the height of the knee, one halfway to the right end and one close to it,
        // show that the line is level. The radius of 1 keeps a falling line from passing.
        QVERIFY(colourNear(image(), QPoint((knee.x() + 655) / 2, knee.y()), kPurple, 1));
        QVERIFY(colourNear(image(), QPoint(650, knee.y()), kPurple, 1));
        QCOMPARE(window()->windowTitle(),
                 QStringLiteral("Pinion bending: one load level, S-N course by Miner's rule"));
    }

    // The other hypothesis is a Calculation: the main window shows its results, marked unsaved.
    void theHypothesisRunsTheCalculationThatTheMainWindowShows() {
        ui::TForm1* main = f->windows->mainWindow;
        main->show();
        QTest::mouseClick(main->findChild<QPushButton*>("calculation"), Qt::LeftButton);
        QVERIFY(main->view().columns);
        QVERIFY(open());
        QTest::mouseClick(window()->hypothesisButton(false), Qt::LeftButton);
        QCOMPARE(g().spectrumMethod, gearcap::SpectrumMethod::Miner);
        QVERIFY(main->view().columns);
        // The main window shows the factor of the new run with three decimals.
        QCOMPARE(main->resultValue(QStringLiteral("SF1"))->text(), QString::number(g().SF[1], 'f', 3));
        QVERIFY(g().SF[1] > 1);
        QVERIFY(main->isWindowModified());
        QVERIFY(gearcap::testing::radioButtonByText(main, QStringLiteral("Miner"))->isChecked());
    }

    // A Calculation that stops says why; the choice, the data set and the results stay as they were.
    void aStoppedRunKeepsTheEarlierHypothesis() {
        ui::TForm1* main = f->windows->mainWindow;
        main->show();
        QTest::mouseClick(main->findChild<QPushButton*>("calculation"), Qt::LeftButton);
        // Tip diameters that leave the contact ratio below 1, typed in the geometry dialog.
        gearcap::testing::acceptNextModal([this](QWidget*) {
            for (auto [symbol, text] : {std::pair{"da1", "80.5"}, std::pair{"da2", "160.5"}})
                QVERIFY(findFieldRule(symbol)->accept(g(), f->ui, text).accepted);
        });
        // The callback above has to be set before this click, because a modal dialog holds the
        // click until it is closed.
        QTest::mouseClick(main->findChild<QPushButton*>("geometry"), Qt::LeftButton);
        QVERIFY(open());
        // Taken after the geometry change, so the comparison below covers only what the stopped
        // run does.
        const auto before = gearcap::testing::allValues(g());
        // Drops what was recorded so far, so that the message and dialog checks see the stopped
        // run alone.
        f->ui.clear();
        QTest::mouseClick(window()->hypothesisButton(false), Qt::LeftButton);
        QCOMPARE(
            f->ui.messageTexts(),
            std::vector<std::string>{"The total contact ratio εγ is below 1. Change the gear geometry."});
        QVERIFY(f->ui.dialogs.empty()); // the courses window stays the one in front
        // The click on Miner is undone in the window as well: Haibach's button is checked again.
        QVERIFY(window()->hypothesisButton(true)->isChecked());
        QVERIFY(gearcap::testing::allValues(g()) == before);
        QVERIFY(!main->view().columns);
        // The unsaved mark must still agree with the inputChanged flag from before the click.
        QCOMPARE(main->isWindowModified(), before.at("inputChanged") == "1");
    }

    void pittingPermissibleBendsTheContactCourseAt10To7() {
        run({{"Tjm", "1200"}});
        // Case and pitting are set before the window opens, so that it draws them when shown.
        g().decisiveCase = PinionContact;
        setPittingAllowed(g(), 1, true);
        QVERIFY(open());
        const QPoint bend = at(1e7, g().course.sigmaPit);
        // Puts the bend above the reference stress, so that it is a point of its own on the
        // course.
        QVERIFY(g().course.sigmaPit > g().course.sigmaRef);
        QVERIFY(colourNear(image(), bend, kBlack, 1));
        // Hidden and opened again to take up the changed setting; without pitting, nothing black
        // may remain at the bend.
        window()->hide();
        setPittingAllowed(g(), 1, false);
        QVERIFY(open());
        QVERIFY(!colourNear(image(), at(1e7, g().course.sigmaPit), kBlack, 1));
    }

    void theWheelsCaseIsGreen() {
        run();
        QVERIFY(open());
        QTest::mouseClick(window()->caseButton(WheelBending), Qt::LeftButton);
        QCOMPARE(g().decisiveCase, gearcap::WheelBending);
        // With a factor of 1 or less the colour would tell nothing about the case, as the pinion's
        // point is then red.
        QVERIFY(g().SF[2] > 1);
        QVERIFY(colourNear(image(), at(g().NL[2], g().SigmaF[2]), kGreen));
        QCOMPARE(window()->windowTitle(),
                 QStringLiteral("Wheel bending: one load level, S-N course by Haibach's hypothesis"));
    }

    // The highest level (8000 N·m) lies above the static bending limit of the pinion.
    void aLevelAboveTheStaticLimitIsRedInBothForms() {
        // The spectrum is chosen first, then its highest torque is changed, and spectrumOk closes
        // the entry.
        run({{"loadInputMethod", "2"}, {"spectrumY(1)", "8000"}, {"factorsOne", "1"}, {"spectrumOk", "1"}});
        g().decisiveCase = PinionBending;
        QVERIFY(open());
        QVERIFY(window()->spectrumFormGroup()->isVisible());
        const int p = g().p;
        // Stresses are held in rising order, so the torque entered as level 1 is found at the last
        // index, p = 5.
        QVERIFY(g().levelSigmaF[1][p] > g().SigmaFPstat[1]);
        // The next level stays below the limit, so only the highest one has to be red.
        QVERIFY(g().levelSigmaF[1][p - 1] < g().SigmaFPstat[1]);
        for (SpectrumForm form : {SpectrumForm::Class, SpectrumForm::Cumulative}) {
            QTest::mouseClick(window()->formButton(form), Qt::LeftButton);
            QVERIFY(window()->formButton(form)->isChecked());
            // The form changes only the cycles a level is drawn at, Nr or Ncum; its stress stays
            // the same.
            const Levels<double, RisingOrder>& cycles = form == SpectrumForm::Class ? g().Nr : g().Ncum;
            const QPoint highest = at(cycles[p], g().levelSigmaF[1][p]);
            // Index 3 of 5, two levels below the highest, must be blue with no red within the
            // search square.
            const QPoint lower = at(cycles[p - 2], g().levelSigmaF[1][p - 2]);
            QVERIFY(colourNear(image(), highest, kRed));
            QVERIFY(colourNear(image(), lower, kBlue));
            QVERIFY(!colourNear(image(), lower, kRed));
        }
        QCOMPARE(
            window()->windowTitle(),
            QStringLiteral("Pinion bending: load spectrum of 5 levels, S-N course by Haibach's hypothesis"));
    }

    // A working point above the static limit, once or three times over: the plot's range takes it
    // in, red, inside the frame.
    void aWorkingPointBeyondTheStaticLimitLiesInsideThePlot_data() {
        QTest::addColumn<QString>("Tjm");
        QTest::newRow("above the static limit") << QStringLiteral("7500");
        QTest::newRow("three times as much") << QStringLiteral("22500");
    }
    void aWorkingPointBeyondTheStaticLimitLiesInsideThePlot() {
        QFETCH(QString, Tjm);
        run({{"Tjm", qPrintable(Tjm)}});
        g().decisiveCase = PinionBending;
        QVERIFY(open());
        // Makes sure that the torque really takes the point above the limit; otherwise the
        // position would prove nothing.
        QVERIFY(g().SigmaF[1] > g().SigmaFPstat[1]);
        const QPoint point = at(g().NL[1], g().SigmaF[1]);
        // The rectangle is given by two corners, the left and lower edges being those of the
        // frame, and contains() accepts points on its edges.
        QVERIFY(QRect(QPoint(80, 40), QPoint(660, 330)).contains(point));
        QVERIFY(colourNear(image(), point, kRed));
    }

    void backKeepsTheLoadingDialogsValuesAndEscDoesNot() {
        run();
        // Cleared first, so that the checks show which way of closing sets it: Esc leaves it
        // false, Back makes it true.
        g().resultPanelInitialised = false;
        QVERIFY(open());
        QTest::keyClick(window(), Qt::Key_Escape);
        QVERIFY(!window()->isVisible());
        QVERIFY(!g().resultPanelInitialised);
        QVERIFY(open());
        QTest::mouseClick(window()->backButton(), Qt::LeftButton);
        QVERIFY(!window()->isVisible());
        QVERIFY(g().resultPanelInitialised);
    }

    void drawResultsOpensTheWindowModally() {
        f->windows->mainWindow->show();
        f->windows->mainWindow->calculation();
        bool modal = false;
        // Set before the click, which returns only once the modal window is closed. The flag
        // becomes true only if the window shown is the courses window.
        gearcap::testing::closeNextModal([&](QWidget* shown) { modal = shown == window(); });
        QTest::mouseClick(f->windows->mainWindow->findChild<QPushButton*>("drawResults"), Qt::LeftButton);
        QVERIFY(modal);
        // Opened this way, the window takes the pinion's bending stress as the decisive one.
        QCOMPARE(g().decisiveStress, g().SigmaF[1]);
    }
};

QTEST_MAIN(CoursesWindowTest)
#include "courses_window_test.moc"
