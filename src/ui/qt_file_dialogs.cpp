// The save dialog of Save data and the open dialog of Load data.
#include "ui/qt_file_dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace gearcap::ui {

namespace {

// Data files are written with ".PEV"; older ones may carry the extension in lower case.
const QString kDataFileFilter = QStringLiteral("Data files (*.pev *.PEV);;All files (*)");

} // namespace

std::optional<std::filesystem::path> QtFileDialogs::chooseSaveName() {
    QFileDialog dialog(parent_, QStringLiteral("Save data"), folder_, kDataFileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return chosen(dialog.selectedFiles().front());
}

std::optional<std::filesystem::path> QtFileDialogs::chooseDataFile() {
    QFileDialog dialog(parent_, QStringLiteral("Load data"), folder_, kDataFileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("pev"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return chosen(dialog.selectedFiles().front());
}

std::optional<std::filesystem::path> QtFileDialogs::chosen(const QString& name) {
    folder_ = QFileInfo(name).absolutePath();
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

} // namespace gearcap::ui
