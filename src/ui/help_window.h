// The built-in help: a text browser showing the help page of a context number.
#pragma once

#include <QDialog>
#include <span>

class QTextBrowser;

namespace gearcap::ui {

// Context 0 is the contents page.
constexpr int kHelpContents = 0;

// Every context that a window opens: the contents, then the pages of the dialogs.
std::span<const int> helpContexts();

class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent);

    // Turns to the page of `context`; false when there is no such page.
    bool showContext(int context);
    // The page shown, as its resource path.
    QString currentPage() const;

  private:
    QTextBrowser* browser_;
};

} // namespace gearcap::ui
