// File dialogs for tests: each answers with the name it was given, or as cancelled when it has none,
// counts how often it was shown and notes the folder it was started in.
#pragma once

#include <filesystem>
#include <optional>

#include "files/file_dialog_port.h"

namespace gearcap::testing {

class ScriptedFileDialogs : public FileDialogPort {
  public:
    std::optional<std::filesystem::path> saveName;
    std::optional<std::filesystem::path> dataFile;
    std::optional<std::filesystem::path> pdfName;
    int saveDialogs = 0;
    int openDialogs = 0;
    int pdfDialogs = 0;
    std::filesystem::path startFolder;
    std::filesystem::path suggestedPdf;

    std::optional<std::filesystem::path> chooseSaveName(const std::filesystem::path& folder) override {
        ++saveDialogs;
        startFolder = folder;
        return saveName;
    }
    std::optional<std::filesystem::path> chooseDataFile(const std::filesystem::path& folder) override {
        ++openDialogs;
        startFolder = folder;
        return dataFile;
    }
    std::optional<std::filesystem::path> choosePdfName(const std::filesystem::path& folder,
                                                       const std::filesystem::path& suggested) override {
        ++pdfDialogs;
        startFolder = folder;
        suggestedPdf = suggested;
        return pdfName;
    }
};

} // namespace gearcap::testing
