// The save dialog of Save data and the open dialog of Load data.
#include "ui/qt_file_dialogs.h"

#include <QFile>
#include <QFileDialog>

namespace gearcap::ui {

namespace {

// Data files are written with ".PEV"; older ones may carry the extension in lower case.
const QString kDataFileFilter = QStringLiteral("Data files (*.pev *.PEV);;All files (*)");

// Converts a path's bytes with Qt's file-name decoding; chosen() encodes the user's choice back
// the opposite way, so both directions must stay a matching pair.
QString folderName(const std::filesystem::path& folder) {
    return QFile::decodeName(QByteArray::fromStdString(folder.string()));
}

// Reads a dialog after its exec() has returned. A cancelled dialog and one without a selected file
// both give nullopt; otherwise the first selected name counts.
std::optional<std::filesystem::path> chosen(const QFileDialog& dialog) {
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().front()).toStdString());
}

} // namespace

std::optional<std::filesystem::path> QtFileDialogs::chooseSaveName(const std::filesystem::path& folder) {
    QFileDialog dialog(parent_, QStringLiteral("Save data"), folderName(folder), kDataFileFilter);
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the user type the name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.exec();
    return chosen(dialog);
}

std::optional<std::filesystem::path> QtFileDialogs::chooseDataFile(const std::filesystem::path& folder) {
    QFileDialog dialog(parent_, QStringLiteral("Load data"), folderName(folder), kDataFileFilter);
    dialog.setObjectName(QStringLiteral("openDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile limits the choice to one file that is already there.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("pev"));
    dialog.exec();
    return chosen(dialog);
}

std::optional<std::filesystem::path> QtFileDialogs::choosePdfName(const std::filesystem::path& folder,
                                                                  const std::filesystem::path& suggested) {
    QFileDialog dialog(parent_, QStringLiteral("Print report to a PDF file"), folderName(folder),
                       QStringLiteral("PDF files (*.pdf);;All files (*)"));
    dialog.setObjectName(QStringLiteral("pdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt appends the suffix to a name typed without one: "report" comes back as "report.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // An empty suggestion leaves the name field as the dialog sets it. folderName() serves here
    // for a file name, since it only converts the encoding.
    if (!suggested.empty()) dialog.selectFile(folderName(suggested));
    dialog.exec();
    return chosen(dialog);
}

} // namespace gearcap::ui
