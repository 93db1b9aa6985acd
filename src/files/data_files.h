// The data files of one run of the program: the one the calculation was last saved to or loaded
// from, the recent files that Load data offers, and the folder where the file dialogs start.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "base/user_port.h"

namespace gearcap {

inline constexpr std::size_t kRecentDataFiles = 6;

struct DataFiles {
    // The data file of the calculation; empty until one was saved or loaded.
    std::filesystem::path current;
    // The newest first, at most kRecentDataFiles.
    std::vector<std::filesystem::path> recent;
    // The folder of the file chosen last in a save or open dialog.
    std::filesystem::path folder;
};

// `dataFile` was saved or loaded: it is the current file and the newest recent one.
void useDataFile(DataFiles& files, const std::filesystem::path& dataFile);

// A file was chosen in a save or open dialog: the dialogs start in its folder from now on.
void chooseInFolderOf(DataFiles& files, const std::filesystem::path& chosen);

// Whether the recent file `dataFile` is still there. One that is not is dropped from the recent
// files, and the user is told so in an information box.
bool recentFileAvailable(DataFiles& files, UserPort& ui, const std::filesystem::path& dataFile);

// The information that the recent file `dataFile` is gone.
std::string missingRecentFileMessage(const std::filesystem::path& dataFile);

} // namespace gearcap
