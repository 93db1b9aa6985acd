// The system's file dialogs as Save data and Load data use them, so that the commands stay free of
// the toolkit and testable.
#pragma once

#include <filesystem>
#include <optional>

namespace gearcap {

class FileDialogPort {
  public:
    virtual ~FileDialogPort() = default;

    // The save dialog (overwrite prompt on, the folder must exist), started in `folder`: the chosen
    // name, or nothing when the user cancelled.
    virtual std::optional<std::filesystem::path> chooseSaveName(const std::filesystem::path& folder) = 0;
    // The open dialog with the filter and default extension ".pev" (the file must exist), started
    // in `folder`: the chosen file, or nothing when the user cancelled.
    virtual std::optional<std::filesystem::path> chooseDataFile(const std::filesystem::path& folder) = 0;
    // The save dialog of the printed report with the filter and default extension ".pdf" (overwrite
    // prompt on), started in `folder` with the name `suggested`: the chosen name, or nothing.
    virtual std::optional<std::filesystem::path> choosePdfName(const std::filesystem::path& folder,
                                                               const std::filesystem::path& suggested) = 0;
};

} // namespace gearcap
