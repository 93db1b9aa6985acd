// The program's version, one text for every place that names it (reports, --version, title blocks).
#pragma once

#include <string_view>

namespace gearcap {

// The version of the build, "0.1" style, as the project's CMake version gives it.
std::string_view programVersion();

} // namespace gearcap
