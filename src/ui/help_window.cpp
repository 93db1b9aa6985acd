// The built-in help window and its pages (Qt resources under :/help).
#include "ui/help_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// The pages live in the static library; their resource must be registered from outside a namespace.
static void registerHelpPages() {
    Q_INIT_RESOURCE(help);
}

namespace gearcap::ui {

namespace {

// The contents; geometry and the module table; materials and their table; loading, the spectrum
// and its methods, service life and the two tables; dimensions; accuracy; KHbeta, method C and the
// kinematic arrangement; other factors; calculation and results, courses, damages, validity, files,
// variants.
// clang-format off
constexpr int kContexts[] = {kHelpContents, 21, 22, 31, 32, 41, 42, 43, 44, 45, 46, 47, 48,
                             49, 51, 61, 71, 72, 73, 81, 82, 91, 92, 93, 94, 95, 96};
// clang-format on

QString pagePath(int context) {
    return context == kHelpContents ? QStringLiteral(":/help/contents.html")
                                    : QStringLiteral(":/help/%1.html").arg(context);
}

} // namespace

std::span<const int> helpContexts() {
    return kContexts;
}

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent), browser_(new QTextBrowser), contents_(new QPushButton(tr("&Contents"))),
      back_(new QPushButton(tr("&Back"))) {
    registerHelpPages();
    setWindowTitle(tr("gearcap help"));
    auto* commands = new QHBoxLayout;
    for (QPushButton* button : {contents_, back_}) {
        button->setAutoDefault(false);
        commands->addWidget(button);
    }
    commands->addStretch();
    back_->setEnabled(false);
    connect(contents_, &QPushButton::clicked, this, [this] { showContext(kHelpContents); });
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("gearcap help") : tr("gearcap help - %1").arg(title));
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(commands);
    browser_->setOpenLinks(true);
    browser_->setSearchPaths({QStringLiteral(":/help")});
    layout->addWidget(browser_);
    resize(640, 560);
}

bool HelpWindow::showContext(int context) {
    const QString path = pagePath(context);
    if (!QFile::exists(path)) return false;
    browser_->setSource(QUrl(QStringLiteral("qrc") + path));
    return true;
}

QString HelpWindow::currentPage() const {
    return browser_->source().toString();
}

} // namespace gearcap::ui
