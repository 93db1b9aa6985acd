// Whole-file replacement through a temporary file of a name no other file has.
#include "files/file_output.h"

#include <cstdio>
#include <random>
#include <string>
#include <system_error>

namespace gearcap {

namespace {

constexpr int kTemporaryNameTries = 100;

// A new file beside `path`, created exclusively so that no file of the user is ever opened; its
// name is stored in `name`. Null when none could be made.
std::FILE* createTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& name) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        name = path.parent_path() / (".gearcap-" + std::to_string(random() % 1000000000) + ".tmp");
        if (std::FILE* file = std::fopen(name.c_str(), "wbx")) return file;
        std::error_code error;
        const bool clash = std::filesystem::exists(std::filesystem::symlink_status(name, error));
        if (!clash) return nullptr; // the folder refuses new files
    }
    return nullptr;
}

bool writeAll(std::FILE* file, std::string_view bytes) {
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

bool replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temporary;
    std::FILE* file = createTemporaryBeside(path, temporary);
    if (!file) return false;
    const bool written = writeAll(file, bytes);
    std::error_code error;
    if (written) std::filesystem::rename(temporary, path, error);
    if (written && !error) return true;
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
}

} // namespace gearcap
