// The command line of gearcap.
#include "app/gui_command_line.h"

#include <string_view>

#include "base/program_version.h"

namespace gearcap {

namespace {

// Also returned after --help and --version, although the window then does not open.
constexpr int kStarted = 0;
constexpr int kBadUsage = 2;

void printHelp(std::ostream& out) {
    out << "Usage: gearcap [OPTION]...\n"
           "Calculates the load capacity of one cylindrical gear pair by ISO 6336 (2019) in a window:\n"
           "spur or helical, external or internal gearing, one load level or a load spectrum, with the\n"
           "safety factors against pitting and tooth breakage. Every start begins from the defaults;\n"
           "Load data reads a saved data file (.PEV).\n\n"
           "Options:\n"
           "  --quit-after-paint\n"
           "      start as usual, quit as soon as the main window has been painted (exit status 0); tells\n"
           "      that an installation finds its libraries, its platform plugin and its fonts\n"
           "  --version\n"
           "      print the program's name and version\n"
           "  --help\n"
           "      print this text\n\n"
           "Qt's own options are taken as by every Qt program, for example -platform offscreen (no\n"
           "display) or -style NAME.\n\n"
           "Exit status: 0 after End or closing the main window, 2 for an unknown option.\n";
}

} // namespace

// The first of the two options in the arguments decides: "--version --help" prints just the
// version. Other arguments are passed over, so --help is answered even beside an unknown option.
// main calls this before it creates QApplication.
std::optional<int> answerWithoutDisplay(std::span<char*> arguments, std::ostream& out) {
    for (const std::string_view argument : arguments) {
        if (argument == "--help") {
            printHelp(out);
            return kStarted;
        }
        if (argument == "--version") {
            out << "gearcap " << programVersion() << "\n";
            return kStarted;
        }
    }
    return std::nullopt;
}

// Must be given the arguments as QApplication left them; a Qt option still among them would be
// refused as unknown. --help and --version are not handled here because main has already returned
// for them. No arguments give the default settings.
std::optional<GuiCommandLine> readGuiCommandLine(std::span<char*> arguments, std::ostream& err) {
    GuiCommandLine commandLine;
    for (const std::string_view argument : arguments) {
        if (argument == "--quit-after-paint") {
            commandLine.quitAfterPaint = true;
            continue;
        }
        // The first unknown option ends the reading, so just one is reported.
        err << "gearcap: unknown option \"" << argument << "\"\nTry gearcap --help\n";
        return std::nullopt;
    }
    return commandLine;
}

} // namespace gearcap
