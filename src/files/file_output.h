// Writing a whole file so that an earlier file of the same name survives a failed write.
#pragma once

#include <filesystem>
#include <string_view>

namespace gearcap {

// Writes `bytes` to a temporary file beside `path` and puts it in the place of `path` only when it
// was written completely; false (and `path` untouched) otherwise.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace gearcap
