// The command line of gearcap: --help and --version, answered before Qt starts so that they need no
// display, --quit-after-paint and a data file to load at start. Qt's own options (-platform NAME,
// -style NAME, ...) are taken by QApplication before the rest is read.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>

namespace gearcap {

struct GuiCommandLine {
    bool quitAfterPaint = false;
    // The data file named on the command line (by a file manager through the desktop entry's %f),
    // made absolute; empty when none was named.
    std::filesystem::path dataFile;
};

// The exit status when the arguments ask for the help or the version, which are printed on `out`;
// nothing when the program is to start.
std::optional<int> answerWithoutDisplay(std::span<char*> arguments, std::ostream& out);

// What is left after Qt took its options; nothing for bad usage, the message printed on `err`.
std::optional<GuiCommandLine> readGuiCommandLine(std::span<char*> arguments, std::ostream& err);

} // namespace gearcap
