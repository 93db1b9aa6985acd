// The data files in the user's settings.
#include "ui/data_file_settings.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

namespace gearcap::ui {

namespace {

// Keeps the recent data files and the dialog folder in the user's QSettings. Paths go through
// settingText when written and through settingPath when read, and both must use the same file name
// encoding to give the same path back.
const QString kRecentKey = QStringLiteral("dataFiles/recent");
const QString kFolderKey = QStringLiteral("dataFiles/folder");

QSettings settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("gearcap"),
                     QStringLiteral("gearcap"));
}

QString settingText(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

std::filesystem::path settingPath(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

} // namespace

DataFiles readDataFileSettings() {
    const QSettings kept = settings();
    DataFiles files;
    for (const QString& file : kept.value(kRecentKey).toStringList()) {
        // The limit counts accepted entries, so empty ones do not use up a place. A missing key
        // gives an empty list.
        if (files.recent.size() == kRecentDataFiles) break;
        if (!file.isEmpty()) files.recent.push_back(settingPath(file));
    }
    files.folder = settingPath(kept.value(kFolderKey).toString());
    return files;
}

void writeDataFileSettings(const DataFiles& files) {
    QSettings kept = settings();
    QStringList recent;
    for (const std::filesystem::path& file : files.recent)
        recent.append(settingText(file));
    // The values reach the file at the latest when `kept` is destroyed.
    kept.setValue(kRecentKey, recent);
    kept.setValue(kFolderKey, settingText(files.folder));
}

} // namespace gearcap::ui
