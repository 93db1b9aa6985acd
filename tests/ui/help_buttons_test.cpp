// The Help button of every input dialog opens the built-in help at the dialog's context.
#include <QAbstractButton>
#include <QTest>

#include "ui/gear_dialog.h"
#include "ui/help_window.h"
#include "window_fixture.h"

using namespace gearcap;

// Opens each listed input dialog, clicks its Help button and checks that the help window shows the
// page for that dialog. The data function supplies one DialogId per row, which needs the metatype
// registration to travel through QFETCH, and the fixture turns the id into a window.
Q_DECLARE_METATYPE(gearcap::DialogId)

class HelpButtonsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;

  private slots:
    void init() { f = std::make_unique<gearcap::testing::WindowFixture>(); }
    void cleanup() { f.reset(); }

    void opensTheDialogsHelpPage_data() {
        QTest::addColumn<DialogId>("dialog");
        QTest::newRow("Gearing geometry") << DialogId::Geometry;
        QTest::newRow("Dimensions") << DialogId::Dimensions;
        QTest::newRow("Accuracy") << DialogId::Accuracy;
        QTest::newRow("Materials") << DialogId::Materials;
        QTest::newRow("Loading data") << DialogId::Loading;
        QTest::newRow("Spectrum") << DialogId::Spectrum;
        QTest::newRow("Other factors") << DialogId::OtherFactors;
    }
    void opensTheDialogsHelpPage() {
        QFETCH(DialogId, dialog);
        ui::GearDialog* window = f->windows->inputDialog(dialog);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QAbstractButton* help = window->helpButton();
        QVERIFY(help);
        QVERIFY(help->isEnabled());
        QTest::mouseClick(help, Qt::LeftButton);
        QVERIFY(f->windows->help()->isVisible());
        // The expected page is built from the dialog's own context number, so context 21 needs a
        // page ending in "21.html". The numbers themselves are pinned down in the help window
        // tests.
        QVERIFY2(f->windows->help()->currentPage().endsWith(QString::number(window->helpContext()) + ".html"),
                 qPrintable(f->windows->help()->currentPage()));
    }
};

QTEST_MAIN(HelpButtonsTest)
#include "help_buttons_test.moc"
