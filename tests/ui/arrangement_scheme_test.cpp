// The kinematic arrangement window: the frame under the mouse, the pick on release, the refusal
// outside every region and Escape.
#include <QTest>
#include <cmath>

#include "dialog_driver.h"
#include "dialog_rules/kinematic_scheme.h"
#include "ui/arrangement_scheme.h"
#include "window_fixture.h"

using namespace gearcap;

// The window works on the fixture's data set: the picture reports the region under the mouse, and
// a release inside one stores its arrangement and KHbeta and closes the window.
class ArrangementSchemeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;
    ui::TPudorysne_schema* window() { return f->windows->arrangementScheme(); }
    ui::KinematicSchemePicture* picture() { return window()->picture(); }

  private slots:
    void init() {
        f = std::make_unique<gearcap::testing::WindowFixture>();
        // Prepares the data set before the window is shown, the order in which each test here
        // expects to find them.
        openKinematicScheme(f->g);
        gearcap::testing::DialogDriver d{window()};
        QVERIFY(d.open());
    }
    void cleanup() { f.reset(); }

    void thePictureHasItsFixedSize() {
        QCOMPARE(picture()->size(), QSize(kKinematicSchemeWidth, kKinematicSchemeHeight));
    }

    // (200, 100) lies in region 4 and region 9; region 4 (arrangement 3) is tested first.
    void theRegionUnderTheMouseIsFramed_data() {
        // An arrangement of 0 stands for no region. Regions overlap, so the expected value depends
        // on the order in which they are tested, not on the point alone.
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("arrangement");
        QTest::newRow("region 1") << QPoint(10, 200) << 1;
        QTest::newRow("region 5 corner") << QPoint(369, 318) << 4;
        QTest::newRow("shared by regions 4 and 9") << QPoint(200, 100) << 3;
        QTest::newRow("region 9 above region 4") << QPoint(200, 60) << 7;
        QTest::newRow("outside") << QPoint(150, 170) << 0;
    }
    void theRegionUnderTheMouseIsFramed() {
        QFETCH(QPoint, at);
        QFETCH(int, arrangement);
        QTest::mouseMove(picture(), at);
        // Retries for a while, because the mouse move may reach the picture only when events are
        // processed.
        QTRY_COMPARE(picture()->framed() ? picture()->framed()->arrangement : 0, arrangement);
    }

    // The dash-dot frame: red dashes along every side of the region, none without a frame.
    void theFrameIsRedDashesAlongTheRegionsSides() {
        // The index counts from 0, so this is the fifth region of the table.
        const SchemeRegion& region = schemeRegions()[4];
        const QImage framed = ui::kinematicSchemeImage(&region);
        const QImage plain = ui::kinematicSchemeImage(nullptr);
        // A single red pixel is enough, since a dashed line has gaps. The spans searched are
        // longer than one pixel for the same reason, and the colour must match pure red exactly.
        const auto redAlongRow = [](const QImage& image, int x0, int x1, int y) {
            for (int x = x0; x <= x1; ++x)
                if (image.pixelColor(x, y) == QColor(Qt::red)) return true;
            return false;
        };
        const auto redAlongColumn = [](const QImage& image, int x, int y0, int y1) {
            for (int y = y0; y <= y1; ++y)
                if (image.pixelColor(x, y) == QColor(Qt::red)) return true;
            return false;
        };
        QVERIFY(redAlongRow(framed, region.left, region.left + 10, region.top));
        QVERIFY(redAlongRow(framed, region.left, region.left + 10, region.bottom));
        QVERIFY(redAlongColumn(framed, region.left, region.top, region.top + 10));
        // The region reaches the picture's right edge; its frame runs along the last column.
        QCOMPARE(region.right, kKinematicSchemeWidth);
        // right equals the picture's width, one past the last column, hence the - 1. The search
        // starts two rows below the top so that the top side of the frame isn't taken for the
        // right one.
        QVERIFY(redAlongColumn(framed, kKinematicSchemeWidth - 1, region.top + 2, region.top + 12));
        // Without a region the same row has no red at all, so the red found above comes from the
        // frame and not from the drawing.
        QVERIFY(!redAlongRow(plain, region.left, region.right - 1, region.top));
    }

    // Arrangement 4 on hard gears (H 660 HV), psi = 60 / 80 = 0.75: 1 + 0.1613 psi + 0.1093 psi^2.
    void aReleaseInARegionPicksItsArrangementAndCloses() {
        f->g.faceWidth = {60, 60};
        QTest::mouseClick(picture(), Qt::LeftButton, {}, QPoint(330, 270));
        QCOMPARE(f->g.kinematicArrangement, 4);
        // 1 + 0.120975 + 0.06148125 = 1.18245625; the tolerance leaves room for rounding only.
        QVERIFY(std::abs(f->g.KHbeta - (1 + 0.1613 * 0.75 + 0.1093 * 0.75 * 0.75)) < 1e-12);
        QVERIFY(!window()->isVisible());
        QCOMPARE(window()->result(), int(QDialog::Accepted));
    }

    // The point is the one the framing test lists as outside. Besides the open window, the
    // arrangement and KHbeta must be untouched, so the earlier KHbeta is kept for comparison.
    void aReleaseOutsideEveryRegionLeavesTheWindowOpen() {
        const double KHbeta = f->g.KHbeta;
        QTest::mouseClick(picture(), Qt::LeftButton, {}, QPoint(150, 170));
        QVERIFY(window()->isVisible());
        QCOMPARE(f->g.kinematicArrangement, 0);
        QCOMPARE(f->g.KHbeta, KHbeta);
    }

    void theWindowOpensWithoutAFrame() {
        // A frame is set by hand and the window closed with it, so the reopening has something to
        // clear.
        picture()->frame(&schemeRegions()[0]);
        window()->reject();
        gearcap::testing::DialogDriver d{window()};
        QVERIFY(d.open());
        QCOMPARE(picture()->framed(), nullptr);
    }

    // Closing this way must report Rejected and leave the arrangement at 0, which is how a caller
    // can tell it from a pick.
    void escapeClosesWithoutAChoice() {
        QTest::keyClick(window(), Qt::Key_Escape);
        QVERIFY(!window()->isVisible());
        QCOMPARE(window()->result(), int(QDialog::Rejected));
        QCOMPARE(f->g.kinematicArrangement, 0);
    }
};

QTEST_MAIN(ArrangementSchemeTest)
#include "arrangement_scheme_test.moc"
