// Reading the files of gearcap-cli.
#include "app/cli_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace gearcap {

// The text comes back byte for byte; an empty file gives an empty string, not nothing.
std::optional<std::string> readTextFile(const std::string& path, std::string& reason) {
    std::error_code error;
    // On Linux fopen can open a directory for reading and only the read fails, so directories are
    // refused first.
    if (std::filesystem::is_directory(path, error)) {
        reason = "it is a directory";
        return std::nullopt;
    }
    errno = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
        text.append(buffer, read);
    // fread returns 0 at the end and on an error alike; ferror tells them apart, and a partly read
    // text is dropped.
    if (std::ferror(file.get())) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    return text;
}

} // namespace gearcap
