// File dialogs for tests: each answers with the name it was given, or as cancelled when it has none,
// and counts how often it was shown.
#pragma once

#include <filesystem>
#include <optional>

#include "files/file_dialog_port.h"

namespace gearcap::testing {

class ScriptedFileDialogs : public FileDialogPort {
  public:
    std::optional<std::filesystem::path> saveName;
    std::optional<std::filesystem::path> dataFile;
    int saveDialogs = 0;
    int openDialogs = 0;

    std::optional<std::filesystem::path> chooseSaveName() override {
        ++saveDialogs;
        return saveName;
    }
    std::optional<std::filesystem::path> chooseDataFile() override {
        ++openDialogs;
        return dataFile;
    }
};

} // namespace gearcap::testing
