// The one way the core speaks to the user: messages, the Resume/New entry question, dialogs to open.
#pragma once

#include <string_view>

namespace gearcap {

// Captions of the modal message boxes.
enum class Caption { None, Error, Warning, Info, SavingData, LoadingData };

// The caption text of a message box, e.g. "  Error !".
std::string_view captionText(Caption caption);

// Input dialogs that the core may ask to open after a failed check.
enum class DialogId {
    Geometry,
    Dimensions,
    Accuracy,
    Materials,
    Loading,
    Spectrum,
    OtherFactors,
    KHbeta,
    KHbetaMethodC,
    ServiceLife,
    KinematicArrangement, // the picture of the kinematic arrangements of the KHbeta dialog
};

// The dialog's name where a program without windows tells which one a check opens: "Dimensions".
std::string_view dialogName(DialogId dialog);

// The answers to "Save changes to the calculation?".
enum class SaveChangesAnswer { Save, Discard, Cancel };

// Commands of the main window that a check may move the keyboard focus to.
enum class MainCommand { Load };

class UserPort {
  public:
    virtual ~UserPort() = default;

    // A modal box with the text and one OK button; "\r" in the text is a line break.
    virtual void message(std::string_view text, Caption caption = Caption::None) = 0;
    // The confirmation dialog: true for "Resume", false for "New entry".
    virtual bool confirm(std::string_view text) = 0;
    // The question before input typed since the last Save data or Load data would be lost: Save,
    // Discard or Cancel.
    virtual SaveChangesAnswer askSaveChanges(std::string_view text) = 0;
    // Opens an input dialog modally, with the keyboard focus on the field named by its symbol if given.
    virtual void openDialog(DialogId dialog, std::string_view focusField = {}) = 0;
    // Moves the keyboard focus to a command of the main window.
    virtual void focusMainCommand(MainCommand command) = 0;
    // A question before the inputs are replaced, with the answers Continue (true) and Cancel; a
    // port without a user to ask goes on.
    virtual bool askToContinue(std::string_view question) {
        (void)question;
        return true;
    }
};

} // namespace gearcap
