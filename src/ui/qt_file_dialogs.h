// The file dialogs of Save data and Load data as the desktop program shows them.
#pragma once

#include <QString>

#include "files/file_dialog_port.h"

class QWidget;

namespace gearcap::ui {

class QtFileDialogs : public FileDialogPort {
  public:
    // The dialogs open over `parent` and start in the folder of the last file chosen.
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}

    std::optional<std::filesystem::path> chooseSaveName() override;
    std::optional<std::filesystem::path> chooseDataFile() override;

  private:
    std::optional<std::filesystem::path> chosen(const QString& name);

    QWidget* parent_;
    QString folder_;
};

} // namespace gearcap::ui
