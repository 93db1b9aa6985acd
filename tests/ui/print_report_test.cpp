// "Print report…" of the main window: when it is enabled, the PDF file dialog with its suggested
// name, the file it writes (read back with pdftotext) and a file that cannot be written.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "dialog_rules/field_registry.h"
#include "report/print_report.h"
#include "run/calculation_run.h"
#include "ui/main_window.h"
#include "ui/report_printer.h"
#include "window_fixture.h"

using namespace gearcap;

// Checks the report from two sides. Most tests work through the main window: they click
// Calculation and print, while f->dialogs stands in for the file dialog, counts its calls and
// supplies the chosen name. The page layout test passes over the window, sets the inputs through
// the field rules and writes the report straight to a PDF. What the PDF holds is read back as text
// with pdftotext.
class PrintReportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<gearcap::testing::FileWindowFixture> f;

    ui::TForm1* window() { return f->windows->mainWindow; }
    // Buttons are found by object name. findChild returns null for an unknown name, so a renamed
    // button has to be renamed here too.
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
        // Opening an input dialog after the calculation withdraws the results, and the command
        // goes back to disabled.
        QTest::newRow("an input dialog opened after it") << true << true << false;
    }
    void enabledWhileResultsAreShown() {
        QFETCH(bool, calculated);
        QFETCH(bool, inputOpenedAfter);
        QFETCH(bool, enabled);
        if (calculated) QTest::mouseClick(command("calculation"), Qt::LeftButton);
        if (inputOpenedAfter) {
            // Has to come before the click, which opens a modal dialog and returns only when that
            // is closed.
            gearcap::testing::acceptNextModal();
            QTest::mouseClick(command("geometry"), Qt::LeftButton);
        }
        QCOMPARE(command("printReport")->isEnabled(), enabled);
        // Ties the button to the window's own flag as well, so that the two cannot drift apart.
        QCOMPARE(command("printReport")->isEnabled(), window()->view().resultsToSave);
    }

    void writesThePdfOfTheShownResults() {
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        // The answer the file dialog will give; it must be set before the action is triggered.
        f->dialogs.pdfName = f->inFolder("pair.pdf");
        printToPdf()->trigger();
        QCOMPARE(f->dialogs.pdfDialogs, 1);
        QCOMPARE(f->dialogs.suggestedPdf, std::filesystem::path("report.pdf"));
        QVERIFY(f->ui.messages.empty());
        std::ifstream pdf(f->inFolder("pair.pdf"), std::ios::binary);
        // Filled with zero bytes, so a missing or shorter file leaves a string that differs from
        // the PDF signature.
        std::string head(5, '\0');
        pdf.read(head.data(), 5);
        QCOMPARE(head, std::string("%PDF-"));
        // The shell's "command -v" fails when the program is not on the path. The test skips only
        // here, so the checks above also run on a machine without pdftotext.
        if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
            QSKIP("pdftotext (poppler-utils) is not installed");
        const std::string text = f->inFolder("pair.txt").string();
        QCOMPARE(std::system(("pdftotext '" + f->inFolder("pair.pdf").string() + "' '" + text + "'").c_str()),
                 0);
        std::stringstream read;
        read << std::ifstream(text).rdbuf();
        QVERIFY(read.str().find(kReportTitle) != std::string::npos);
        // The number is taken from the main window's own label, so the PDF must carry the value in
        // the form the user sees.
        const std::string sf1 = window()->resultValue(QStringLiteral("SF1"))->text().toStdString();
        QVERIFY2(read.str().find(sf1) != std::string::npos, sf1.c_str());
    }

    // The pages as pdftotext lays them out (one line per table row), each without its foot line.
    std::vector<std::vector<std::string>> pagesOf(const ReportDocument& report, const std::string& name) {
        const std::filesystem::path pdf = f->inFolder((name + ".pdf").c_str());
        const std::string text = f->inFolder((name + ".txt").c_str()).string();
        // writeReportPdf() returns something that tests true when it fails. That and a failing
        // pdftotext both give an empty list, which the caller's check of the page count catches.
        if (ui::writeReportPdf(report, pdf)) return {};
        if (std::system(("pdftotext -layout '" + pdf.string() + "' '" + text + "'").c_str()) != 0) return {};
        std::stringstream read;
        read << std::ifstream(text).rdbuf();
        // Starts with one page, so that the lines before the first form feed have a place to go.
        std::vector<std::vector<std::string>> pages(1);
        for (std::string line; std::getline(read, line);) {
            // pdftotext ends a page with a form feed, which therefore stands in front of the next
            // page's first line. Each one opens a page and is then erased: "\fSummary" starts a
            // new page with the line "Summary".
            for (std::size_t page = line.find('\f'); page != std::string::npos; page = line.find('\f')) {
                pages.emplace_back();
                line.erase(page, 1);
            }
            const auto first = line.find_first_not_of(' ');
            if (first == std::string::npos) continue;
            // Cuts the spaces at both ends. In "  Level 1 " the first other character is at 2 and
            // the last at 8, so 8 - 2 + 1 = 7 characters remain. The comparisons with whole
            // headings need this.
            line = line.substr(first, line.find_last_not_of(' ') - first + 1);
            if (line.rfind(kReportTitle, 0) == 0) continue; // the foot line, and the title on page 1
            pages.back().push_back(line);
        }
        // The form feed after the last page opens one page too many, which is dropped here.
        while (!pages.empty() && pages.back().empty())
            pages.pop_back();
        return pages;
    }

    // One level, the internal pair and a spectrum of 20 levels: no heading left at the foot of a
    // page, no single line or table row left at its head before the next heading, the summary on
    // page 1 and the units of the results.
    void thePagesKeepHeadingsAndLinesWithTheirNeighbours_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("one level") << QStringLiteral("one-level");
        QTest::newRow("internal") << QStringLiteral("internal");
        QTest::newRow("spectrum") << QStringLiteral("spectrum");
    }
    void thePagesKeepHeadingsAndLinesWithTheirNeighbours() {
        if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(QString, name);
        GearPair& g = f->g;
        // The rule writes the input into the data set as an entry in the dialog would; one that is
        // refused ends the test.
        if (name == "internal") QVERIFY(findFieldRule("gearingType")->accept(g, f->ui, "2").accepted);
        if (name == "spectrum")
            for (auto [symbol, text] :
                 {std::pair{"loadInputMethod", "2"}, {"enterSpectrum", "1"}, {"p", "20"}})
                QVERIFY(findFieldRule(symbol)->accept(g, f->ui, text).accepted);
        if (name == "spectrum")
            for (int level = 1; level <= 20; ++level) {
                // The levels are filled only after p has set their number to 20. Y falls from 4200
                // - 200 = 4000 at level 1 to 4200 - 4000 = 200 at level 20, while X rises from
                // 1000 to 20000.
                const std::string i = "(" + std::to_string(level) + ")";
                QVERIFY(findFieldRule("spectrumY" + i)
                            ->accept(g, f->ui, std::to_string(4200 - 200 * level))
                            .accepted);
                QVERIFY(
                    findFieldRule("spectrumX" + i)->accept(g, f->ui, std::to_string(1000 * level)).accepted);
            }
        // These two commands come last, when all the levels are in place.
        if (name == "spectrum")
            for (const char* command : {"computeFactors", "spectrumOk"})
                QVERIFY(findFieldRule(command)->accept(g, f->ui, "1").accepted);
        QCOMPARE(runCalculation(g, f->ui), RunOutcome::Results);
        const ReportDocument report = printReport(g, f->ui, {});
        // The section titles serve as the list of headings; a line counts as a heading only if it
        // equals one completely.
        std::set<std::string> headings;
        for (const ReportSection& section : report.sections)
            headings.insert(section.title);
        const auto pages = pagesOf(report, name.toStdString());
        // Also stops the test when pagesOf() failed, before front() is called on an empty list.
        QVERIFY(pages.size() > 2);
        const std::string& first = pages.front().front();
        QVERIFY2(first.rfind("Data file:", 0) == 0 || first == "Summary", first.c_str());
        const auto summary = std::find(pages.front().begin(), pages.front().end(), "Summary");
        QVERIFY(summary != pages.front().end());
        // The search starts at the "Summary" line, so the decisive case must follow that heading
        // and still be on page 1.
        QVERIFY(std::any_of(summary, pages.front().end(),
                            [](const std::string& line) { return line.rfind("Decisive case:", 0) == 0; }));
        bool rootMPa = false;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            const std::vector<std::string>& lines = pages[page];
            // A heading as the last line of a page would be cut off from its section.
            QVERIFY2(!headings.count(lines.back()),
                     (lines.back() + " ends page " + std::to_string(page + 1)).c_str());
            for (const std::string& line : lines)
                rootMPa = rootMPa ||
                          (line.find("ZE") != std::string::npos && line.find("√MPa") != std::string::npos);
            // Page 1 continues nothing, and a page that starts with a heading has no lines carried
            // over from the page before.
            if (page == 0 || headings.count(lines.front())) continue;
            // The lines before the page's first heading, less a repeated title row of a table.
            int before = 0;
            for (const std::string& line : lines) {
                if (headings.count(line)) break;
                // A page with the row "Quantity", one table row and then a heading counts 1, not
                // 2, and fails as a lone line.
                if (line.rfind("Quantity", 0) != 0 && line.rfind("Level", 0) != 0) ++before;
            }
            const bool headingFollows = before < static_cast<int>(lines.size());
            QVERIFY2(!(headingFollows && before == 1),
                     ("a lone line heads page " + std::to_string(page + 1) + ": " + lines.front()).c_str());
        }
        // ZE and its unit must be found in one line, so the root sign has to survive the way into
        // the PDF and back.
        QVERIFY2(rootMPa, "ZE in √MPa");
    }

    void cancelledDialogWritesNothing() {
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        QVERIFY(!window()->printReportToPdf());
        QCOMPARE(f->dialogs.pdfDialogs, 1);
        QVERIFY(f->ui.messages.empty());
    }

    void aFileThatCannotBeWrittenIsReported() {
        QTest::mouseClick(command("calculation"), Qt::LeftButton);
        // The folder does not exist, so opening the file fails after the dialog has accepted the
        // name.
        f->dialogs.pdfName = f->inFolder("missing-folder/pair.pdf");
        QVERIFY(!window()->printReportToPdf());
        // Unlike a cancelled dialog, a failed write gives a message: the fixed text, two carriage
        // returns, the path and the system's reason.
        QCOMPARE(gearcap::testing::lastMessage(f->ui), std::string(kCannotPrintMessage) + "\r\r" +
                                                           f->inFolder("missing-folder/pair.pdf").string() +
                                                           ": No such file or directory");
    }
};

QTEST_MAIN(PrintReportTest)
#include "print_report_test.moc"
