// Files that gearcap-cli reads itself: a case, a spectrum table, and the check of a data file
// before Load data reads it.
#pragma once

#include <optional>
#include <string>

namespace gearcap {

// The whole text of the file at `path`; nothing, with the system's reason in `reason` ("No such
// file or directory"), when it cannot be read.
std::optional<std::string> readTextFile(const std::string& path, std::string& reason);

} // namespace gearcap
