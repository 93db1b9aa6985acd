// The built-in help: a text browser showing the help page of a context number, with the commands
// "Contents" and "Back".
#pragma once

#include <QDialog>
#include <span>

class QPushButton;
class QTextBrowser;

namespace gearcap::ui {

// Context 0 is the contents page.
constexpr int kHelpContents = 0;

// Every context that a window opens: the contents, then the pages of the windows.
std::span<const int> helpContexts();

class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent);

    // Turns to the page of `context`; false when there is no such page.
    bool showContext(int context);
    // The page shown, as its resource path.
    QString currentPage() const;

    QTextBrowser* browser() const { return browser_; }
    QPushButton* contentsButton() const { return contents_; }
    QPushButton* backButton() const { return back_; }

  private:
    QTextBrowser* browser_;
    QPushButton* contents_;
    QPushButton* back_;
};

} // namespace gearcap::ui
