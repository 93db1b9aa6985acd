// The material table window: its grid, the fixed columns, and how a line is selected, picked or
// the table left.
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "ui/material_table_window.h"
#include "window_fixture.h"

using namespace gearcap;
using gearcap::testing::closeNextModal;

// Drives the table window with mouse and key events and checks the selected line, the dialog
// result and the gear data in f->g. Most tests start with open(), which prepares the table for
// gear 1 (pinion) or 2 (wheel) and then shows it. The test of Enter and Esc goes through choose()
// instead, which blocks while the table is open, so its answer is queued beforehand with
// closeNextModal(). Lines are counted from 1, model rows from 0. The fixture is rebuilt for each
// test, so no selection carries over.
class MaterialTableTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;
    ui::TMaterialova_tabulka* table() { return f->windows->materialTable(); }
    QTableView* grid() { return table()->grid(); }

    // The window must be active before a test sends keys or reads the focus. A failed QVERIFY
    // leaves only this helper: the calling test is marked as failed but runs on.
    void open(int gear) {
        table()->prepare(gear);
        table()->show();
        QApplication::setActiveWindow(table());
        QVERIFY(QTest::qWaitForWindowActive(table()));
    }
    // The centre of the cell of line `line` and column `column` in the viewport of `view`.
    static QPoint cell(QTableView* view, int line, int column) {
        return view->visualRect(view->model()->index(line - 1, column)).center();
    }
    void scrollTo(int line) {
        grid()->scrollTo(grid()->model()->index(line - 1, 0), QAbstractItemView::PositionAtTop);
    }

  private slots:
    void init() { f = std::make_unique<gearcap::testing::WindowFixture>(); }
    void cleanup() { f.reset(); }

    void theGridHoldsTheStandardsLinesUnderItsHeader() {
        open(1);
        QAbstractItemModel* model = grid()->model();
        QCOMPARE(model->rowCount(), 35);
        QCOMPARE(model->columnCount(), 10);
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral(" Abbre-\nviation"));
        QCOMPARE(model->headerData(6, Qt::Horizontal).toString(),
                 QStringLiteral("Hardness\n(contact)\nHBW 1-20\nHV 21 - 73"));
        QCOMPARE(model->index(15, 9).data().toString(), QStringLiteral(" 302 - 370"));
        QCOMPARE(model->index(34, 3).data().toString(), QStringLiteral("through-hardening steels"));
    }

    void theCaptionNamesTheGear() {
        open(2);
        QCOMPARE(table()->windowTitle(),
                 QStringLiteral("Choice of material properties    (ISO 6336-5, tab.1)             WHEEL"));
        open(1);
        QVERIFY(table()->windowTitle().endsWith(QStringLiteral("PINION")));
    }

    void theFirstFourColumnsStayWhenTheGridScrollsSideways() {
        open(1);
        // Narrowed so that the columns no longer fit. The scroll bar gets its range only once the
        // layout has run, hence the retrying check.
        table()->resize(500, table()->height());
        QTRY_VERIFY(grid()->horizontalScrollBar()->maximum() > 0);
        const QRect before = table()->fixedColumns()->geometry();
        grid()->horizontalScrollBar()->setValue(grid()->horizontalScrollBar()->maximum());
        QCOMPARE(table()->fixedColumns()->geometry(), before);
        QVERIFY(table()->fixedColumns()->isVisible());
        // The fixed part is a view with all ten columns in its model, of which 4 to 9 are hidden.
        for (int column = 0; column < 10; ++column)
            QCOMPARE(table()->fixedColumns()->isColumnHidden(column), column >= 4);
        QCOMPARE(table()->fixedColumns()->columnViewportPosition(0), 0);
        QVERIFY(grid()->columnViewportPosition(0) < 0);
        // The header and the fixed columns scroll down with the grid.
        scrollTo(30);
        // Equal scroll values and equal header heights together keep each fixed row level with its
        // row in the grid.
        QCOMPARE(table()->fixedColumns()->verticalScrollBar()->value(), grid()->verticalScrollBar()->value());
        QCOMPARE(table()->fixedColumns()->horizontalHeader()->height(), grid()->horizontalHeader()->height());
    }

    void aReleaseSelectsTheWholeLineUnderThePointer() {
        open(1);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell(grid(), 5, 7));
        QCOMPARE(table()->selectedLine(), 5);
        QCOMPARE(grid()->selectionModel()->selectedRows().size(), 1);
        // The click was in column 7, yet row 4 must be selected across all its columns.
        QVERIFY(grid()->selectionModel()->isRowSelected(4, {}));
        // The fixed columns select the same line.
        QTest::mouseClick(table()->fixedColumns()->viewport(), Qt::LeftButton, {},
                          cell(table()->fixedColumns(), 9, 1));
        QCOMPARE(table()->selectedLine(), 9);
    }

    void aReleaseOverTheHeaderSelectsLineOne() {
        open(1);
        table()->selectLine(20);
        QTest::mouseClick(grid()->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(400, 10));
        QCOMPARE(table()->selectedLine(), 1);
    }

    void aDoubleClickPicksTheLineForTheGear() {
        open(1);
        scrollTo(16);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell(grid(), 16, 5));
        QCOMPARE(table()->result(), int(QDialog::Accepted));
        QVERIFY(!table()->isVisible());
        QCOMPARE(f->g.SigmaHlim[1], 702.0);
        QCOMPARE(f->g.materialType[1], std::string("V"));
        // The pick was for gear 1, so the wheel keeps its start value.
        QCOMPARE(f->g.SigmaHlim[2], 1500.0);
    }

    void enterPicksTheSelectedLineAndEscChangesNothing() {
        const double SigmaFlim2 = f->g.SigmaFlim[2];
        // Queued before choose(), because nothing after that call runs until the table is closed.
        closeNextModal([](QWidget* modal) {
            auto* opened = qobject_cast<ui::TMaterialova_tabulka*>(modal);
            // A line is selected before Esc too, so the test shows that a selection alone writes
            // nothing.
            opened->selectLine(9);
            QTest::keyClick(opened->grid(), Qt::Key_Escape);
        });
        QVERIFY(!table()->choose(2));
        QCOMPARE(f->g.SigmaFlim[2], SigmaFlim2);

        closeNextModal([](QWidget* modal) {
            auto* opened = qobject_cast<ui::TMaterialova_tabulka*>(modal);
            opened->selectLine(9);
            QTest::keyClick(opened->grid(), Qt::Key_Return);
        });
        QVERIFY(table()->choose(2));
        QCOMPARE(f->g.SigmaFlim[2], 46.0);
        QCOMPARE(f->g.materialType[2], std::string("GG"));
    }

    void theLastPickedLineIsSelectedAtTheNextOpening() {
        open(1);
        table()->selectLine(21);
        table()->pickSelected();
        // Reopened for the other gear: the remembered line belongs to the table, not to the gear
        // it was picked for.
        open(2);
        QCOMPARE(table()->selectedLine(), 21);
    }

    void f1OpensTheTableHelpPage() {
        open(1);
        QTest::keyClick(grid(), Qt::Key_F1);
        QVERIFY(f->windows->help()->isVisible());
        // Only the end of the page name is compared, so the folder of the help pages does not
        // matter.
        QVERIFY(f->windows->help()->currentPage().endsWith(QStringLiteral("32.html")));
    }
};

// Supplies main() with a QApplication, which the widgets need before the first one is created.
QTEST_MAIN(MaterialTableTest)
#include "material_table_window_test.moc"
