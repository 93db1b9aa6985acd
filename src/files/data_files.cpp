// The current, recent and last folder of the data files.
#include "files/data_files.h"

#include <system_error>

namespace gearcap {

namespace {

// The same file under one spelling, so that it is listed once.
std::filesystem::path normalPath(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    // The clean-up works on the text alone: "a/../b.pev" becomes "b.pev", but symbolic links are
    // not followed, so a link and its target stay two entries.
    return (error ? path : full).lexically_normal();
}

} // namespace

void useDataFile(DataFiles& files, const std::filesystem::path& dataFile) {
    const std::filesystem::path file = normalPath(dataFile);
    files.current = file;
    // Erasing before inserting moves a known file to the front without a duplicate: A, B, C
    // becomes B, A, C when B is used.
    std::erase(files.recent, file);
    files.recent.insert(files.recent.begin(), file);
    if (files.recent.size() > kRecentDataFiles) files.recent.resize(kRecentDataFiles);
}

void chooseInFolderOf(DataFiles& files, const std::filesystem::path& chosen) {
    // Made absolute first, since a bare "x.pev" would have an empty parent.
    files.folder = normalPath(chosen).parent_path();
}

bool recentFileAvailable(DataFiles& files, UserPort& ui, const std::filesystem::path& dataFile) {
    std::error_code error;
    // With the error code nothing is thrown here; a failed query counts as a missing file, as does
    // a directory.
    if (std::filesystem::is_regular_file(dataFile, error)) return true;
    std::erase(files.recent, normalPath(dataFile));
    ui.message(missingRecentFileMessage(dataFile), Caption::Info);
    return false;
}

std::string missingRecentFileMessage(const std::filesystem::path& dataFile) {
    return "The file " + dataFile.string() + " no longer exists.\rIt is removed from the recent files.";
}

} // namespace gearcap
