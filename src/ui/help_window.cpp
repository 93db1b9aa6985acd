// The built-in help window and its pages (Qt resources under :/help).
#include "ui/help_window.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

// The pages live in the static library; their resource must be registered from outside a namespace.
static void registerHelpPages() {
    Q_INIT_RESOURCE(help);
}

namespace gearcap::ui {

namespace {

constexpr int kContexts[] = {kHelpContents, 21, 31, 32, 41, 42, 43, 44, 45, 46, 51, 61, 71, 81, 82};

QString pagePath(int context) {
    return context == kHelpContents ? QStringLiteral(":/help/contents.html")
                                    : QStringLiteral(":/help/%1.html").arg(context);
}

} // namespace

std::span<const int> helpContexts() {
    return kContexts;
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser) {
    registerHelpPages();
    setWindowTitle(tr("gearcap help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    browser_->setOpenLinks(true);
    browser_->setSearchPaths({QStringLiteral(":/help")});
    layout->addWidget(browser_);
    resize(560, 480);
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
