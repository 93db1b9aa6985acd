// Message boxes with one OK button and the captions of the program.
#include "ui/qt_user_port.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "base/shown_texts.h"
#include "ui/confirmation_dialog.h"
#include "ui/gear_dialog.h"
#include "ui/main_window.h"
#include "ui/program_windows.h"

namespace gearcap::ui {

namespace {

// The two file captions get the same critical icon as Error. The switch has no default, so a
// compiler can warn when a new Caption has no case here.
QMessageBox::Icon iconOf(Caption caption) {
    switch (caption) {
    case Caption::None:
        return QMessageBox::NoIcon;
    case Caption::Error:
        return QMessageBox::Critical;
    case Caption::Warning:
        return QMessageBox::Warning;
    case Caption::Info:
        return QMessageBox::Information;
    case Caption::SavingData:
    case Caption::LoadingData:
        return QMessageBox::Critical;
    }
    // Reached only by a value that is none of the captions above; the box then shows no icon.
    return QMessageBox::NoIcon;
}

// A core text as the box shows it: "\r" is a line break.
QString boxText(std::string_view text) {
    QString lines = QString::fromStdString(asShown(text));
    // Pairs go first: "a\r\nb" becomes "a\nb", whereas replacing the single "\r" first would give
    // "a\n\nb", with an empty line between.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

void QtUserPort::message(std::string_view text, Caption caption) {
    const std::string_view title = captionText(caption);
    // Read before the box opens, since the box becomes the active window itself. It is null when
    // no window of the program is active, and the box then has no parent.
    QWidget* opener = QApplication::activeWindow();
    QMessageBox box(iconOf(caption), QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                    boxText(text), QMessageBox::Ok, opener);
    // Blocks until the user closes the box.
    box.exec();
    // The window that was active takes the input again, so that a refused field gets its focus back.
    if (opener) opener->activateWindow();
}

// Before setWindows has supplied the windows, the question is not shown and the answer counts as
// no.
bool QtUserPort::confirm(std::string_view text) {
    if (!windows_) return false;
    return windows_->confirmation()->ask(boxText(text));
}

SaveChangesAnswer QtUserPort::askSaveChanges(std::string_view text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("gearcap"), boxText(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("saveChangesQuestion"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // Esc and the close box arrive as Cancel through the escape button, so only an explicit Save
    // or Discard leads to anything else.
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChangesAnswer::Save;
    case QMessageBox::Discard:
        return SaveChangesAnswer::Discard;
    default:
        return SaveChangesAnswer::Cancel;
    }
}

bool QtUserPort::askToContinue(std::string_view question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("gearcap"), boxText(question),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("continueQuestion"));
    // The box owns both buttons; the pointers are kept to compare with the clicked one.
    QPushButton* goOn = box.addButton(QObject::tr("Continue"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // Enter and Esc leave the inputs as they are; only Continue replaces them.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // The result of exec() is no StandardButton value for a button added with its own text, so the
    // clicked button itself is compared.
    return box.clickedButton() == goOn;
}

// A request that comes before setWindows is dropped without a message.
void QtUserPort::openDialog(DialogId dialog, std::string_view focusField) {
    if (!windows_) return;
    windows_->inputDialog(dialog)->openInput(focusField);
}

void QtUserPort::focusMainCommand(MainCommand command) {
    if (!windows_) return;
    windows_->mainWindow->focusCommand(command);
}

} // namespace gearcap::ui
