// The built-in help: F1 in every window opens a page about that window, every page has content and
// its links lead to pages, and "Back" and "Contents" return.
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <functional>

#include "support/forbidden_texts.h"
#include "ui/accuracy_dialog.h"
#include "ui/application_factor_table.h"
#include "ui/arrangement_scheme.h"
#include "ui/confirmation_dialog.h"
#include "ui/courses_window.h"
#include "ui/damage_window.h"
#include "ui/destruction_notice.h"
#include "ui/dimensions_dialog.h"
#include "ui/geometry_dialog.h"
#include "ui/grinding_notch_window.h"
#include "ui/khbeta_dialog.h"
#include "ui/khbeta_method_c_dialog.h"
#include "ui/loading_dialog.h"
#include "ui/main_window.h"
#include "ui/material_table_window.h"
#include "ui/materials_dialog.h"
#include "ui/module_table_window.h"
#include "ui/other_factors_dialog.h"
#include "ui/service_life_dialog.h"
#include "ui/spectrum_dialog.h"
#include "ui/stress_ratio_help.h"
#include "ui/validity_window.h"
#include "window_fixture.h"

using namespace gearcap;
using WindowOf = std::function<QWidget*(ui::ProgramWindows&)>;
// Tests the built-in help from three sides: the page F1 opens for a window, the text and links of
// the pages, and the history behind "Back" and "Contents". The F1 test runs on a table of window
// getters, context numbers and phrases, and the getter type is registered here because test data
// columns carry their values through the meta-type system. One helper turns a context number into
// a page's file name; another lists a page's links for both the content test and the history test.
Q_DECLARE_METATYPE(WindowOf)

namespace {

// A page of a few sentences is no help page: every page tells what its window's fields mean.
constexpr int kLeastPageText = 600;

// The contents page has a name of its own; any other context is its number, so 21 gives "21.html".
// The result has no directory, so callers compare it with the end of an address or with a link's
// file name.
QString pageOf(int context) {
    return context == ui::kHelpContents ? QStringLiteral("contents.html")
                                        : QStringLiteral("%1.html").arg(context);
}

// The targets of the links of the page shown, resolved against it.
QList<QUrl> linksOf(const QTextBrowser* browser) {
    // Walks the text fragments of each block and keeps those whose format is an anchor. A link
    // whose text changes format midway spans several fragments and is listed once for each, which
    // does no harm to callers that check every entry or take the first. Without resolving, a
    // relative target could not be compared with source().
    QList<QUrl> links;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (const QTextCharFormat format = fragment.fragment().charFormat(); format.isAnchor())
                links << browser->source().resolved(QUrl(format.anchorHref()));
    return links;
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gearcap::testing::WindowFixture> f;
    // Reads through the current fixture, so it can be used only between init and cleanup.
    ui::HelpWindow* help() { return f->windows->help(); }

  private slots:
    void init() { f = std::make_unique<gearcap::testing::WindowFixture>(); }
    void cleanup() { f.reset(); }

    // Qt Test calls this before init, when no fixture exists yet. The rows therefore hold
    // functions that fetch a window later, not window pointers, and each row gets its window from
    // its own fixture.
    void f1OpensThePageOfEveryWindow_data() {
        QTest::addColumn<WindowOf>("window");
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("subject"); // the page is about the window
        using W = ui::ProgramWindows&;
        // Taking the getter as WindowOf converts the lambda before it is streamed into the row;
        // the streamed type must be exactly that of the column.
        auto add = [](const char* name, WindowOf window, int context, const char* subject) {
            QTest::newRow(name) << window << context << QString::fromUtf8(subject);
        };
        add(
            "main window", [](W w) -> QWidget* { return w.mainWindow; }, 0, "Working with the main window");
        add(
            "geometry", [](W w) -> QWidget* { return w.geometry(); }, 21, "Gearing geometry");
        add(
            "materials", [](W w) -> QWidget* { return w.materials(); }, 31, "Material parameters");
        add(
            "dimensions", [](W w) -> QWidget* { return w.dimensions(); }, 51, "Gear dimensions");
        add(
            "accuracy", [](W w) -> QWidget* { return w.accuracy(); }, 61, "Accuracy grades");
        add(
            "loading, one level", [](W w) -> QWidget* { return w.loading(); }, 42, "one level loading");
        add(
            "spectrum", [](W w) -> QWidget* { return w.spectrum(); }, 44, "Load spectrum");
        add(
            "application factor table", [](W w) -> QWidget* { return w.applicationFactorTable(); }, 48,
            "guide values");
        add(
            "stress ratio help", [](W w) -> QWidget* { return w.stressRatioHelp(); }, 49, "Stress ratio R");
        add(
            "module table", [](W w) -> QWidget* { return w.moduleTable(); }, 22, "standard normal modules");
        add(
            "grinding notch", [](W w) -> QWidget* { return w.grindingNotch(); }, 81, "grinding notch window");
        add(
            "confirmation of the rim check", [](W w) -> QWidget* { return w.confirmation(); }, 91,
            "\"Resume\"");
        add(
            "kinematic arrangement", [](W w) -> QWidget* { return w.arrangementScheme(); }, 73,
            "Kinematic arrangement");
        add(
            "KHbeta", [](W w) -> QWidget* { return w.khbeta(); }, 71, "Face load factor");
        add(
            "other factors", [](W w) -> QWidget* { return w.otherFactors(); }, 82,
            "factors entered directly");
        add(
            "service life", [](W w) -> QWidget* { return w.serviceLife(); }, 47, "Service life calculation");
        add(
            "courses", [](W w) -> QWidget* { return w.courses(); }, 92, "S-N course");
        add(
            "damages", [](W w) -> QWidget* { return w.damages(); }, 93, "Damage on individual stress levels");
        add(
            "validity restrictions", [](W w) -> QWidget* { return w.validity(); }, 94,
            "Validity restrictions");
        add(
            "KHbeta method C", [](W w) -> QWidget* { return w.khbetaMethodC(); }, 72, "method C");
        add(
            "material table", [](W w) -> QWidget* { return w.materialTable(); }, 32, "ISO 6336-5, table 1");
        // This window shares page 93 with the damages window, so that one page has to contain both
        // subjects.
        add(
            "destruction notice", [](W w) -> QWidget* { return w.destructionNotice(); }, 93,
            "Destruction notice");
    }
    void f1OpensThePageOfEveryWindow() {
        QFETCH(WindowOf, window);
        QFETCH(int, context);
        QFETCH(QString, subject);
        // The getter runs on the windows of this row's fixture.
        QWidget* shown = window(*f->windows);
        shown->show();
        QTest::keyClick(shown, Qt::Key_F1);
        QVERIFY(help()->isVisible());
        // The slash makes the whole file name count: without it, a page "122.html" would also pass
        // for context 22.
        QVERIFY2(help()->currentPage().endsWith(QLatin1Char('/') + pageOf(context)),
                 qPrintable(help()->currentPage()));
        const QString text = help()->browser()->toPlainText();
        QVERIFY2(text.contains(subject), qPrintable(text.left(200)));
        QVERIFY(text.size() >= kLeastPageText);
        QVERIFY(f->ui.messages.empty()); // no "Error"
        QVERIFY(!help()->windowTitle().isEmpty());
    }

    // Every page has content and a title, its links lead to pages that exist, and every page can be
    // reached by links from the contents.
    void everyPageHasContentAndLinksToPages() {
        // The contents page is the starting point, so it counts as linked even if no page leads
        // back to it.
        QSet<QString> linked{pageOf(ui::kHelpContents)};
        for (int context : ui::helpContexts()) {
            QVERIFY(help()->showContext(context));
            const QTextBrowser* browser = help()->browser();
            QVERIFY2(browser->toPlainText().size() >= kLeastPageText, qPrintable(pageOf(context)));
            QVERIFY2(!browser->documentTitle().isEmpty(), qPrintable(pageOf(context)));
            // The length is passed along because a string_view need not end in a null character.
            for (std::string_view bad : gearcap::testing::kForbiddenInShownTexts)
                QVERIFY2(!browser->toPlainText().contains(
                             QString::fromUtf8(bad.data(), static_cast<qsizetype>(bad.size()))),
                         qPrintable(pageOf(context) + ": " +
                                    QString::fromUtf8(bad.data(), static_cast<qsizetype>(bad.size()))));
            for (const QUrl& link : linksOf(browser)) {
                // Pages are compiled-in resources, so a link with any other scheme fails here.
                // QFile knows resources by a leading colon instead of the scheme: a link
                // qrc:/a/22.html is looked up as :/a/22.html.
                QVERIFY2(link.scheme() == QLatin1String("qrc"), qPrintable(link.toString()));
                QVERIFY2(QFile::exists(QLatin1Char(':') + link.path()),
                         qPrintable(pageOf(context) + " -> " + link.toString()));
                linked << link.fileName();
            }
        }
        // This needs a loop of its own, after all links are collected, because a page may be
        // linked only from one that comes later in the list.
        for (int context : ui::helpContexts())
            QVERIFY2(linked.contains(pageOf(context)),
                     qPrintable(pageOf(context) + " is linked from no page"));
    }

    // showContext reports an unknown context by returning false, while openHelp tells the user.
    // The comparison covers both calls together and allows exactly one message.
    void aPageThatDoesNotExistShowsError() {
        QVERIFY(!help()->showContext(999));
        f->windows->openHelp(999);
        QCOMPARE(f->ui.messageTexts(), std::vector<std::string>{"Error"});
    }

    // A link followed from the keyboard turns the page; "Back" returns to the page before and
    // "Contents" to the contents, from wherever the reader is.
    void backAndContentsReturn() {
        f->windows->openHelp(ui::kHelpContents);
        QVERIFY(QTest::qWaitForWindowExposed(help()));
        // The contents page is the first one shown, so there is nothing to go back to.
        QVERIFY(!help()->backButton()->isEnabled());
        QTextBrowser* browser = help()->browser();
        // On an empty list value(0) gives an invalid address, which the next check catches, where
        // indexing would be out of range.
        const QUrl firstLink = linksOf(browser).value(0);
        QVERIFY(firstLink.isValid());
        browser->setFocus();
        // In a text browser Tab moves to the first link and Return follows it, so the page reached
        // must be the first entry of linksOf.
        QTest::keyClick(browser, Qt::Key_Tab);
        QTest::keyClick(browser, Qt::Key_Return);
        QCOMPARE(browser->source(), firstLink);
        QVERIFY(help()->windowTitle().contains(browser->documentTitle()));
        QVERIFY(help()->backButton()->isEnabled());

        QTest::mouseClick(help()->backButton(), Qt::LeftButton);
        QVERIFY(help()->currentPage().endsWith(QStringLiteral("/contents.html")));
        // Going back to the first page uses up the backward history, so the button is disabled
        // again.
        QVERIFY(!help()->backButton()->isEnabled());

        QVERIFY(help()->showContext(92));
        browser->setSource(linksOf(browser).value(0));
        const QUrl reached = browser->source();
        // Makes sure the link left page 92; otherwise the last comparison would not show that
        // "Back" returns to the page just before "Contents".
        QVERIFY(!reached.toString().endsWith(QStringLiteral("/92.html")));
        QTest::mouseClick(help()->contentsButton(), Qt::LeftButton);
        QVERIFY(help()->currentPage().endsWith(QStringLiteral("/contents.html")));
        // "Contents" is itself a step in the history and does not clear it, so a single "Back"
        // leads to the page from which it was pressed.
        QTest::mouseClick(help()->backButton(), Qt::LeftButton);
        QCOMPARE(browser->source(), reached);
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
