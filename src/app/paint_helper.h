// The painting helper gearcap-paint: the one part of gearcap-cli's work that needs Qt Gui runs as a
// program of its own, so that gearcap-cli itself loads no toolkit.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace gearcap {

// The environment variable that names the helper's path, for tests and unusual installations.
inline constexpr const char* kPaintHelperVariable = "GEARCAP_PAINT";

// Where gearcap-paint is: $GEARCAP_PAINT when set, else beside this program, else in libexec/gearcap
// or libexec of the prefix this program is installed in; empty when none of them can be run.
std::string findPaintHelper();

// Runs the helper's `command` (--png, --jpeg, --pdf) to write `path` from `input`, given on its
// stdin; what it prints goes to this program's stderr. True when it wrote the file; otherwise false
// with a message on `err` that names `what` the file was to hold.
bool paintFile(std::string_view command, const std::string& path, std::string_view input,
               std::string_view what, std::ostream& err);

} // namespace gearcap
