// The "Variants" window: a study from the current data set, its table with the failing rows
// marked, sorting, the scatter plot checked at its points' pixels, a variant taken into the main
// window, the CSV export, refused values, Cancel while the window stays responsive, and rows
// streaming in with the rate shown and the table's limit kept.
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "dialog_rules/field_registry.h"
#include "study/scatter_picture.h"
#include "study/study_execution.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/picture_painter.h"
#include "ui/program_windows.h"
#include "ui/study_table_model.h"
#include "ui/variants_window.h"
#include "window_fixture.h"

using namespace gearcap;

namespace {

// Takes a study from typed lists of values to its table, plot, CSV file and the main window. The
// tests write the lists into the table of varied inputs, start the study and read the rows through
// the model of the results view; several share the four variants of runFourVariants. The study
// runs beside the event loop, so its rows are complete only once running() is false. Sorting moves
// the rows of the model, so cells are found by column name and by their z1 and mn.
const QColor kPassingGreen{0, 160, 0};
const QColor kFailingRed{255, 0, 0};

// Searches the square of 2 * radius + 1 pixels around the point, 9 pixels for radius 1, and leaves
// out those beyond the image. The colour has to match exactly; radius gives room in place, not in
// shade.
bool colourNear(const QImage& image, QPoint at, const QColor& colour, int radius) {
    for (int y = at.y() - radius; y <= at.y() + radius; ++y)
        for (int x = at.x() - radius; x <= at.x() + radius; ++x)
            if (image.rect().contains(x, y) && image.pixelColor(x, y) == colour) return true;
    return false;
}

} // namespace

class VariantsWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<gearcap::testing::WindowFixture> f;

    ui::VariantsWindow* window() { return f->windows->mainWindow->variantsWindow(); }
    QTableWidget* inputs() { return window()->findChild<QTableWidget*>(QStringLiteral("variedInputs")); }
    QAbstractItemModel* model() { return window()->resultsView()->model(); }
    // The name has to be a column of the current table, since the result is dereferenced without a
    // test.
    std::size_t column(const char* name) { return *window()->table()->columnIndex(name); }
    QString cell(int row, const char* name) {
        return model()->data(model()->index(row, static_cast<int>(column(name)))).toString();
    }
    // Compares the texts as shown, so "20" finds a row and "20.0" does not. Gives -1 if no row
    // matches.
    int rowOf(const QString& z1, const QString& mn) {
        for (int row = 0; row < model()->rowCount(); ++row)
            if (cell(row, "z1") == z1 && cell(row, "mn") == mn) return row;
        return -1;
    }

    // z1 = 18, 20 and mn = 4, 6 on the defaults, SF >= 1.4 and SH >= 0.9 required.
    void runFourVariants() {
        // Row 0 of the inputs is z1 and row 1 is mn, with the list of values in column 1. Two
        // values each give 2 * 2 = 4 variants.
        inputs()->item(0, 1)->setText(QStringLiteral("18,20"));
        inputs()->item(1, 1)->setText(QStringLiteral("4,6"));
        window()->setRequiredSafetyFactors(QStringLiteral("1.4"), QStringLiteral("0.9"));
        QVERIFY(window()->startStudy());
        // Keeps the event loop running while it waits, for at most 20 seconds. A failure returns
        // from this helper only, not from the test.
        QTRY_VERIFY_WITH_TIMEOUT(!window()->running(), 20000);
    }

  private slots:
    void init() { f = std::make_unique<gearcap::testing::WindowFixture>(); }
    void cleanup() { f.reset(); }

    // The required safety factors start as the data set's SFmin and SHmin and follow a change of
    // them; what the user typed stays while the data set keeps its own.
    void theRequiredSafetyFactorsStartAsTheDataSetRequiresThem() {
        f->g.SFmin = 1.4;
        f->g.SHmin = 1.25;
        auto* SF = window()->findChild<QLineEdit*>(QStringLiteral("requiredSF"));
        auto* SH = window()->findChild<QLineEdit*>(QStringLiteral("requiredSH"));
        QCOMPARE(SF->text(), QStringLiteral("1.400"));
        QCOMPARE(SH->text(), QStringLiteral("1.250"));
        window()->setRequiredSafetyFactors(QStringLiteral("1.6"), QStringLiteral("1.1"));
        window()->show();
        QCOMPARE(SF->text(), QStringLiteral("1.6"));
        window()->hide();
        f->g.SHmin = 1.3;
        window()->show();
        QCOMPARE(SF->text(), QStringLiteral("1.400"));
        QCOMPARE(SH->text(), QStringLiteral("1.300"));
    }

    void theVariantsCommandOpensTheWindowWithTheCurrentValues() {
        // 23 instead of the default 20, so that the window is seen to take the current value.
        QVERIFY(findFieldRule("z1")->accept(f->g, f->ui, "23").accepted);
        f->windows->mainWindow->show();
        f->windows->mainWindow->findChild<QPushButton*>(QStringLiteral("variants"))->click();
        QVERIFY(window()->isVisible());
        QCOMPARE(inputs()->rowCount(), 2);
        // The values as the dialogs show them.
        QCOMPARE(inputs()->item(0, 1)->text().toDouble(), 23.0);
        QCOMPARE(inputs()->item(1, 1)->text().toDouble(), 4.0);
    }

    void theTableHoldsEveryVariantInOrderAndMarksTheFailingOnes() {
        runFourVariants();
        QCOMPARE(model()->rowCount(), 4);
        const QStringList z1{"18", "18", "20", "20"};
        const QStringList mn{"4", "6", "4", "6"};
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(cell(row, "variant"), QString::number(row + 1));
            QCOMPARE(cell(row, "z1"), z1[row]);
            QCOMPARE(cell(row, "mn"), mn[row]);
            QCOMPARE(cell(row, "state"), QStringLiteral("valid"));
        }
        // Module 4 gives SF1 0.985 with 20 teeth and less with 18: it fails SF 1.4. Module 6 with 20
        // teeth meets both (SF1 2.15, SH1 1.065).
        const QModelIndex failing = model()->index(rowOf("20", "4"), 0);
        const QModelIndex passing = model()->index(rowOf("20", "6"), 0);
        QCOMPARE(model()->data(failing, Qt::BackgroundRole).value<QColor>(), ui::kFailingRowColour);
        QVERIFY(!model()->data(passing, Qt::BackgroundRole).isValid());
        QCOMPARE(cell(rowOf("20", "6"), "passes"), QStringLiteral("yes"));
        QCOMPARE(cell(rowOf("18", "4"), "passes"), QStringLiteral("no"));
        // The digits the main window shows (SF1 2.1497...), the lengths to the micrometre.
        QCOMPARE(cell(rowOf("20", "6"), "SF1"), QStringLiteral("2.150"));
        QCOMPARE(cell(rowOf("20", "6"), "d1"), QStringLiteral("120.000"));
        QCOMPARE(model()->headerData(static_cast<int>(column("aw")), Qt::Horizontal).toString(),
                 QStringLiteral("aw [mm]"));
        QCOMPARE(model()->headerData(static_cast<int>(column("SigmaF1")), Qt::Horizontal).toString(),
                 QStringLiteral("SigmaF1 [MPa]"));
    }

    // Each input of the picker with what it is, its unit and what it accepts.
    void thePickerDescribesEachInput() {
        auto* picker = qobject_cast<QComboBox*>(inputs()->cellWidget(1, 0));
        QVERIFY(picker);
        QCOMPARE(window()->inputSymbol(1), QStringLiteral("mn"));
        QCOMPARE(picker->currentText(), QStringLiteral("mn – normal module [mm]: > 0"));
        const int z2 = picker->findData(QStringLiteral("z2"));
        QVERIFY(z2 >= 0);
        QCOMPARE(picker->itemText(z2),
                 QStringLiteral("z2 – number of teeth of the wheel: >= 4 (internal gearing: <= -4), whole"));
        QCOMPARE(picker->findData(QStringLiteral("geometryOk")), -1); // a command varies nothing
        picker->setCurrentIndex(z2);
        QCOMPARE(inputs()->item(1, 1)->text(), QStringLiteral("40")); // the field's value, no ".0"
    }

    // The selected variant stays selected through a sort, wherever its row goes.
    void theSelectionFollowsTheVariantThroughASort() {
        runFourVariants();
        const int row = rowOf("20", "4");
        window()->resultsView()->selectRow(row);
        const std::uint64_t variant = window()->table()->row(static_cast<std::size_t>(row)).index;
        for (const char* name : {"d1", "SF1", "variant"}) {
            window()->resultsView()->sortByColumn(static_cast<int>(column(name)), Qt::DescendingOrder);
            const QModelIndexList selected = window()->resultsView()->selectionModel()->selectedRows();
            QCOMPARE(selected.size(), 1);
            QCOMPARE(window()->table()->row(static_cast<std::size_t>(selected.front().row())).index, variant);
        }
    }

    // F1 and the Help button open the window's page.
    void helpOpensTheVariantsPage() {
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QTest::keyClick(window(), Qt::Key_F1);
        QVERIFY(f->windows->help()->isVisible());
        QVERIFY(f->windows->help()->currentPage().endsWith(QStringLiteral("/help/96.html")));
        f->windows->help()->showContext(0);
        QTest::mouseClick(window()->findChild<QPushButton*>(QStringLiteral("help")), Qt::LeftButton);
        QVERIFY(f->windows->help()->currentPage().endsWith(QStringLiteral("/help/96.html")));
        QVERIFY(f->windows->help()->browser()->toPlainText().contains(QStringLiteral("Varied inputs")));
    }

    // The plot takes the room the window gives it.
    void thePlotGrowsWithTheWindow() {
        runFourVariants();
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        window()->resize(1200, 800);
        QTRY_COMPARE(window()->plotImage().size(), window()->plotLabel()->size());
        const QSize before = window()->plotImage().size();
        window()->resize(1500, 1000);
        QTRY_VERIFY(window()->plotImage().width() > before.width() &&
                    window()->plotImage().height() > before.height());
        QCOMPARE(window()->plotImage().size(), window()->plotLabel()->size());
    }

    void aClickOnAHeaderSortsByThatColumn() {
        runFourVariants();
        window()->resultsView()->sortByColumn(static_cast<int>(column("d1")), Qt::DescendingOrder);
        // d1 = z1 mn: 120, 108, 80, 72.
        QCOMPARE(cell(0, "d1"), QStringLiteral("120.000"));
        QCOMPARE(cell(1, "d1"), QStringLiteral("108.000"));
        QCOMPARE(cell(2, "d1"), QStringLiteral("80.000"));
        QCOMPARE(cell(3, "d1"), QStringLiteral("72.000"));
    }

    void thePlotShowsPassingCirclesAndFailingCrossesAtTheirValues() {
        runFourVariants();
        window()->setPlotColumns(QStringLiteral("aw"), QStringLiteral("Smin"));
        const QImage plot = window()->plotImage();
        const StudyTable& table = *window()->table();
        // Computed from the same table, columns and image size as the plot, so frame.at() gives
        // the pixel at which a point was drawn.
        const ScatterFrame frame =
            scatterFrame(table, column("aw"), column("Smin"), plot.width(), plot.height());
        int passing = 0;
        for (std::size_t row = 0; row < table.rowCount(); ++row) {
            const PicturePoint p =
                frame.at(*table.number(row, column("aw")), *table.number(row, column("Smin")));
            if (table.passes(row)) {
                // The ring of the circle, 3 pixels from its centre, which keeps the background.
                QVERIFY(colourNear(plot, {p.x + 3, p.y}, kPassingGreen, 1));
                // The empty centre tells a circle from a cross or a filled dot.
                QCOMPARE(plot.pixelColor(p.x, p.y), ui::kDrawingBackground);
                ++passing;
            } else {
                // The two strokes of a cross meet in its centre, so this one pixel has to be red.
                QCOMPARE(plot.pixelColor(p.x, p.y), kFailingRed);
            }
        }
        // Without a passing row the checks of the circles would not have run at all.
        QVERIFY(passing > 0);
        // The axes: black at the left and bottom edge of the plot area.
        QCOMPARE(plot.pixelColor(frame.left, (frame.top + frame.bottom) / 2), QColor(Qt::black));
        QCOMPARE(plot.pixelColor((frame.left + frame.right) / 2, frame.bottom), QColor(Qt::black));
    }

    void aDoubleClickTakesTheVariantIntoTheMainWindow() {
        runFourVariants();
        // A label counts as visible only if its window is shown, which the check of SF1 below
        // needs.
        f->windows->mainWindow->show();
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        const int row = rowOf("20", "6");
        const QModelIndex index = model()->index(row, 0);
        // visualRect() counts in coordinates of the viewport, so the mouse events go to the
        // viewport and not to the view.
        const QPoint at = window()->resultsView()->visualRect(index).center();
        // A real double click starts with a press and release of its own, so a single click goes
        // first.
        QTest::mouseClick(window()->resultsView()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(window()->resultsView()->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(f->g.z[1], 20.0);
        QCOMPARE(f->g.mn, 6.0);
        QLabel* SF1 = f->windows->mainWindow->resultValue(QStringLiteral("SF1"));
        QVERIFY(SF1->isVisible());
        // The main window rounds to three decimals; the table shows more, beginning with 2.149.
        QCOMPARE(SF1->text(), QStringLiteral("2.150"));
        // Save data would now write other inputs: the question before they are lost will come.
        QVERIFY(f->g.inputChanged);
    }

    void exportWritesTheTableAsItIsSorted() {
        runFourVariants();
        // Ascending by d1 gives 72, 80, 108, 120.
        window()->resultsView()->sortByColumn(static_cast<int>(column("d1")), Qt::AscendingOrder);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("variants.csv"));
        QVERIFY(window()->exportCsv(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 6); // header, four rows, the empty rest after the last line break
        QVERIFY(lines[0].startsWith("variant,z1,mn,state,message,SF1,"));
        QVERIFY(lines[0].endsWith(",passes"));
        // The message of a valid row is empty, hence the two commas. The first field is the
        // variant's own number, not its place in the file.
        QVERIFY(lines[1].startsWith("1,18,4,valid,,")); // d1 = 72 first
        // The folder does not exist, so the file cannot be opened: the export returns false and
        // leaves a message.
        QVERIFY(!window()->exportCsv(folder.filePath(QStringLiteral("no/such/folder/variants.csv"))));
        QVERIFY(gearcap::testing::lastMessage(f->ui).find("cannot be written") != std::string::npos);
    }

    // Each message names the input and the reason. The tests compare only its beginning, so the
    // text after it is free to change.
    void refusedValuesStartNothing_data() {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("message");
        QTest::newRow("emptyValue") << QStringLiteral("18,,20")
                                    << QStringLiteral("Invalid values of z1: an empty value");
        // With a step of 0 the list would never get from 18 to 20.
        QTest::newRow("zeroStep") << QStringLiteral("18:20:0")
                                  << QStringLiteral("Invalid values of z1: the step");
    }
    void refusedValuesStartNothing() {
        QFETCH(QString, values);
        QFETCH(QString, message);
        inputs()->item(0, 1)->setText(values);
        QVERIFY(!window()->startStudy());
        QVERIFY(!window()->running());
        QVERIFY(QString::fromStdString(gearcap::testing::lastMessage(f->ui)).startsWith(message));
    }

    void theWindowStaysResponsiveAndCancelKeepsTheRowsDone() {
        // 44 * 101 * 21 = 93324 variants on one thread: a second or more of work on any machine,
        // many times the progress bar's interval, however fast the calculation becomes.
        inputs()->item(0, 1)->setText(QStringLiteral("17:60:1"));
        // One value, so mn adds no factor to the number of variants.
        inputs()->item(1, 1)->setText(QStringLiteral("4"));
        // Both ends of a range count: 0.5 / 0.005 + 1 = 101 values here, and 44 for 17:60:1.
        window()->addInput(QStringLiteral("x1"), QStringLiteral("0:0.5:0.005"));
        window()->addInput(QStringLiteral("Beta"), QStringLiteral("0:20:1"));
        window()->setThreads(1);
        window()->show();
        QVERIFY(window()->startStudy());
        auto* progress = window()->findChild<QProgressBar*>(QStringLiteral("progress"));
        QCOMPARE(progress->maximum(), 44 * 101 * 21);
        // The event loop runs while the study does: the progress bar moves.
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 20000);
        // The study has to be under way still, or the click below would cancel nothing.
        QVERIFY(window()->running());
        window()->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        // Checked without waiting: the study has to be stopped by the time the click returns.
        QVERIFY(!window()->running());
        const StudyTable& table = *window()->table();
        QVERIFY(table.rowCount() > 0);
        QVERIFY(table.rowCount() < 44u * 101u * 21u);
        // The rows kept stand in the order of their variants and none comes twice; gaps between
        // the numbers are allowed.
        for (std::size_t k = 1; k < table.rowCount(); ++k)
            QVERIFY(table.row(k - 1).index < table.row(k).index);
        QVERIFY(window()
                    ->findChild<QLabel*>(QStringLiteral("summary"))
                    ->text()
                    .startsWith(QStringLiteral("Cancelled")));
        // After a cancel the window has to be ready for another study.
        QVERIFY(window()->findChild<QPushButton*>(QStringLiteral("start"))->isEnabled());
    }

    // 100 * 100 * 100 variants on two threads: the rows stream into the table while the event loop
    // keeps running, and the table keeps its limit of rows.
    void aMillionVariantsStreamWhileTheEventLoopRuns() {
        inputs()->item(0, 1)->setText(QStringLiteral("17:116:1"));
        inputs()->item(1, 1)->setText(QStringLiteral("4"));
        window()->addInput(QStringLiteral("x1"), QStringLiteral("0:0.99:0.01"));
        window()->addInput(QStringLiteral("Beta"), QStringLiteral("0:19.8:0.2"));
        window()->setThreads(2);
        window()->show();
        QElapsedTimer clock;
        qint64 last = 0, longestGap = 0;
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, clock.elapsed() - last);
            last = clock.elapsed();
            ++ticks;
        });
        QVERIFY(window()->startStudy());
        clock.start();
        ticker.start(10);
        auto* rate = window()->findChild<QLabel*>(QStringLiteral("rate"));
        QTRY_VERIFY_WITH_TIMEOUT(model()->rowCount() > 1000, 30000);
        const int rowsEarly = model()->rowCount();
        QTRY_VERIFY_WITH_TIMEOUT(model()->rowCount() > rowsEarly, 30000);
        QVERIFY(window()->running());
        const int ticksBefore = ticks;
        QTest::qWait(1000);
        QVERIFY(rate->text().contains(QStringLiteral("of 1000000 variants")));
        QVERIFY(rate->text().endsWith(QStringLiteral(" variants/s")));
        // The event loop went round all along: the 10 ms timer fired through the second watched and
        // was never held up for long (a window that waited for the study would hold it for seconds;
        // a busy machine may hold any thread for a few hundred milliseconds).
        QVERIFY2(ticks - ticksBefore >= 10, qPrintable(QString::number(ticks - ticksBefore)));
        QVERIFY2(longestGap < 2000, qPrintable(QString::number(longestGap)));
        window()->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        const StudyTable& table = *window()->table();
        QVERIFY(table.rowCount() <= ui::VariantsWindow::kKeptRows);
        for (std::size_t k = 0; k < table.rowCount(); ++k)
            QCOMPARE(table.row(k).index, k);
    }

    // Sorted before its rows arrive, a study keeps in its table the best rows by that column: those
    // a sort of every row gives first.
    void aSortedTableKeepsTheBestRowsOfTheWholeStudy() {
        inputs()->item(0, 1)->setText(QStringLiteral("17:56:1"));
        inputs()->item(1, 1)->setText(QStringLiteral("3:6:0.5"));
        window()->addInput(QStringLiteral("x1"), QStringLiteral("0:0.4:0.1"));
        window()->setRowLimit(50);
        window()->setThreads(3);
        QVERIFY(window()->startStudy());
        window()->resultsView()->sortByColumn(static_cast<int>(column("SF1")), Qt::DescendingOrder);
        QTRY_VERIFY_WITH_TIMEOUT(!window()->running(), 60000);
        const StudyTable& kept = *window()->table();
        QCOMPARE(kept.rowCount(), 50u);

        StudyThreads threads(2);
        CollectedRows every;
        StudyExecution execution(f->g, kept.plan(), {0, 40 * 7 * 5}, false, threads, every);
        execution.deliverAll();
        StudyTable all(kept.plan(), kept.requirement(), every.rows);
        all.sortBy(column("SF1"), true);
        for (std::size_t k = 0; k < 50; ++k)
            QCOMPARE(kept.row(k).index, all.row(k).index);
        const QString summary = window()->findChild<QLabel*>(QStringLiteral("summary"))->text();
        QVERIFY2(summary.startsWith(QStringLiteral("1400 variants: ")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("The table keeps the first 50 by SF1")),
                 qPrintable(summary));
    }
};

QTEST_MAIN(VariantsWindowTest)
#include "variants_window_test.moc"
