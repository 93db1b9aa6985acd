// The painting helper gearcap-paint: the one part of the work of gearcap-cli and of the Python module
// that needs Qt Gui runs as a program of its own, so that neither loads a toolkit.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace gearcap {

// The environment variable that names the helper's path, for tests and unusual installations.
inline constexpr const char* kPaintHelperVariable = "GEARCAP_PAINT";

// Where a program looks for the helper when $GEARCAP_PAINT is not set, and how it names itself and
// those places in a message.
struct PaintHelperPlaces {
    std::string program;                           // "gearcap-cli", which begins each message
    std::vector<std::filesystem::path> candidates; // the helper's paths to try, in order
    std::string described;                         // "beside gearcap-cli (nor in ...)"
};

// gearcap-cli's places: beside its own file (links resolved, so that a link to gearcap-cli elsewhere
// still finds the helper of its installation), then libexec/gearcap and libexec of its prefix.
PaintHelperPlaces programPaintHelperPlaces();

// Where gearcap-paint is: $GEARCAP_PAINT when set, else the first runnable candidate; empty when none
// can be run.
std::string findPaintHelper(const PaintHelperPlaces& places);

// Runs the helper's `command` (--png, --jpeg, --pdf) to write `path` from `input`, given on its
// stdin; what it prints goes to this program's stderr. True when it wrote the file; otherwise false
// with a message on `err` that names `what` the file was to hold.
bool paintFile(const PaintHelperPlaces& places, std::string_view command, const std::string& path,
               std::string_view input, std::string_view what, std::ostream& err);

} // namespace gearcap
