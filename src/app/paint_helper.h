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

// What runPaintHelper returns when there is no helper to run.
inline constexpr int kNoPaintHelper = -1;

// Where gearcap-paint is: $GEARCAP_PAINT when set, else beside this program, else in libexec/gearcap
// or libexec of the prefix this program is installed in; empty when none of them can be run.
std::string findPaintHelper();

// Runs the helper with `arguments` and `input` on its stdin; what it prints goes to this program's
// stderr. Returns its exit status, or kNoPaintHelper with a message on `err` when it cannot be run.
int runPaintHelper(const std::vector<std::string>& arguments, std::string_view input, std::ostream& err);

} // namespace gearcap
