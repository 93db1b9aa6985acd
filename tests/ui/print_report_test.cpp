// "Print report…" of the main window: when it is enabled, the PDF file dialog with its suggested
// name, the file it writes (read back with pdftotext) and a file that cannot be written.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "report/print_report.h"
#include "ui/main_window.h"
#include "window_fixture.h"

using namespace gearcap;

class PrintReportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<gearcap::testing::FileWindowFixture> f;

    ui::TForm1* window() { return f->windows->mainWindow; }
    QPushButton* command(const char* name) { return window()->findChild<QPushButton*>(name); }
    QAction* printToPdf() { return window()->findChild<QAction*>(QStringLiteral("printToPdf")); }

  private slots:
    void init() {
        f = std::make_unique<gearcap::testing::FileWindowFixture>();
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    void cleanup() { f.reset(); }

    // Enabled with Save data: while results are shown.
    void enabledWhileResultsAreShown_data() {
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<bool>("inputOpenedAfter");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("start") << false << false << false;
        QTest::newRow("after Calculation") << true << false << true;
        QTest::newRow("an input dialog opened after it") << true << true << false;
    }
    void enabledWhileResultsAreShown() {
        QFETCH(bool, calculated);
        QFETCH(bool, inputOpenedAfter);
        QFETCH(bool, enabled);
        if (calculated) QTest::mouseClick(command("calculation"), Qt::LeftButton);
        if (inputOpenedAfter) {
            gearcap::testing::acceptNextModal();
            QTest::mouseClick(command("geometry"), Qt::LeftButton);
        }
        QCOMPARE(command("printReport")->isEnabled(), enabled);
        QCOMPARE(command("printReport")->isEnabled(), window()->view().resultsToSave);
    }

    void writesThePdfOfTheShownResults() {
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        f->dialogs.pdfName = f->inFolder("pair.pdf");
        printToPdf()->trigger();
        QCOMPARE(f->dialogs.pdfDialogs, 1);
        QCOMPARE(f->dialogs.suggestedPdf, std::filesystem::path("report.pdf"));
        QVERIFY(f->ui.messages.empty());
        std::ifstream pdf(f->inFolder("pair.pdf"), std::ios::binary);
        std::string head(5, '\0');
        pdf.read(head.data(), 5);
        QCOMPARE(head, std::string("%PDF-"));
        if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
            QSKIP("pdftotext (poppler-utils) is not installed");
        const std::string text = f->inFolder("pair.txt").string();
        QCOMPARE(std::system(("pdftotext '" + f->inFolder("pair.pdf").string() + "' '" + text + "'").c_str()),
                 0);
        std::stringstream read;
        read << std::ifstream(text).rdbuf();
        QVERIFY(read.str().find(kReportTitle) != std::string::npos);
        const std::string sf1 = window()->resultValue(QStringLiteral("SF1"))->text().toStdString();
        QVERIFY2(read.str().find(sf1) != std::string::npos, sf1.c_str());
    }

    void cancelledDialogWritesNothing() {
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        QVERIFY(!window()->printReportToPdf());
        QCOMPARE(f->dialogs.pdfDialogs, 1);
        QVERIFY(f->ui.messages.empty());
    }

    void aFileThatCannotBeWrittenIsReported() {
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        f->dialogs.pdfName = f->inFolder("missing-folder/pair.pdf");
        QVERIFY(!window()->printReportToPdf());
        QCOMPARE(gearcap::testing::lastMessage(f->ui), std::string(kCannotPrintMessage) + "\r\r" +
                                                           f->inFolder("missing-folder/pair.pdf").string() +
                                                           ": No such file or directory");
    }
};

QTEST_MAIN(PrintReportTest)
#include "print_report_test.moc"
