// The file dialogs of Save data and Load data as the desktop program shows them.
#pragma once

#include <QString>

#include "files/file_dialog_port.h"

class QWidget;

namespace gearcap::ui {

class QtFileDialogs : public FileDialogPort {
  public:
    // The dialogs open over `parent`.
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}

    std::optional<std::filesystem::path> chooseSaveName(const std::filesystem::path& folder) override;
    std::optional<std::filesystem::path> chooseDataFile(const std::filesystem::path& folder) override;
    std::optional<std::filesystem::path> choosePdfName(const std::filesystem::path& folder,
                                                       const std::filesystem::path& suggested) override;

  private:
    QWidget* parent_;
};

} // namespace gearcap::ui
