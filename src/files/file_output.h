// Writing the files of one save so that a failure leaves the earlier files as they were.
#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace gearcap {

// A file to write and its bytes.
struct FileContent {
    std::filesystem::path path;
    std::string bytes;
};

// Writes every file to a temporary file beside it, and puts them in the places of the earlier files
// only when all of them were written completely; when one cannot take its place, those already in
// place give way to the earlier files again. A symbolic link is written through to the file it
// names, and a new file keeps the permission bits of the file it replaces. False when a file could
// not be written, or when an earlier file is read-only; the earlier files are then as they were.
bool replaceFiles(std::span<const FileContent> files);

} // namespace gearcap
