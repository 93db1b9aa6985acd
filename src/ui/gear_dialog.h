// The base of every window of the program: the data set, the user port, the other windows, and
// F1 for the window's help page.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <string_view>
#include <vector>

#include "base/gear_pair.h"
#include "base/user_port.h"

class QAbstractButton;
class QPushButton;

namespace gearcap::ui {

class ProgramWindows;
struct InputSnapshot;

// The property of a Help button beside a field that names the field's data-set symbol ("KA").
inline constexpr char kHelpFieldProperty[] = "helpField";

class GearDialog : public QDialog {
    Q_OBJECT
  public:
    // `helpContext` is the help page that F1 opens (none when 0 and no contents page is meant).
    GearDialog(ProgramWindows& windows, const QString& caption, int helpContext, QWidget* parent);

    // Fills the window from the data set, then runs it modally with the keyboard focus on the
    // field of data-set symbol `focusField` (the window's first field when empty).
    void openModal(std::string_view focusField = {});
    // Runs the window modally as an input dialog: the main window hides its results while it is
    // open; Cancel, Esc and the title bar's close give back the whole data set as it was when the
    // window opened, with the results shown then and the mark of unsaved changes.
    void openInput(std::string_view focusField = {});
    // Shows the window without blocking the one that opened it.
    void openModeless();

    // Fills every control from the data set.
    virtual void refresh() {}
    // Moves the keyboard focus to the field of data-set symbol `symbol`, if the window has it.
    virtual void focusField(std::string_view symbol) { (void)symbol; }

    int helpContext() const { return helpContext_; }
    // The button that opens the window's help page, if it has one.
    QAbstractButton* helpButton() const;
    // A key typed into a help window: when this window's focus is on a Help button whose property
    // kHelpFieldProperty names one of `fields`, the focus goes to that field.
    void handFocusFromHelpButton(const std::vector<std::string_view>& fields);
    // Shows or hides the window's Help button; F1 opens the help page either way.
    void setHelpButtonShown(bool shown);

  protected:
    GearPair& g();
    UserPort& ui();
    ProgramWindows& windows() { return windows_; }
    // Opens the window's help page.
    void showHelp();
    // Runs a command of the window that may change inputs (a reset, a pick from a table): a change
    // marks the data set changed and shows in the main window's title.
    void runInputCommand(const std::function<void()>& command);

    void keyPressEvent(QKeyEvent* event) override;

    void setHelpContext(int context) { helpContext_ = context; }
    // The window's Help button: it opens the help page, and the opener may hide it.
    void setHelpButton(QAbstractButton* button);
    // What the window's Cancel gives back while it runs as an input dialog, else null.
    const InputSnapshot* opening() const { return opening_; }
    // A new "&Cancel" button: it closes the window as Esc does, and a press on it leaves the field
    // being edited without accepting it. Made after the window's field bindings.
    QPushButton* makeCancelButton();

  private:
    ProgramWindows& windows_;
    int helpContext_;
    QPointer<QAbstractButton> helpButton_;
    bool helpButtonShown_ = true;
    const InputSnapshot* opening_ = nullptr;
};

} // namespace gearcap::ui
