// The command line of gearcap.
#include "app/gui_command_line.h"

#include <string_view>

#include "base/program_version.h"

namespace gearcap {

namespace {

// Exit status once the help or the version has been printed; main returns it before it makes a
// QApplication.
constexpr int kStarted = 0;
constexpr int kBadUsage = 2;

void printHelp(std::ostream& out) {
    out << "Usage: gearcap [OPTION]... [FILE.PEV]\n"
           "Calculates the load capacity of one cylindrical gear pair by ISO 6336 (2019) in a window:\n"
           "spur or helical, external or internal gearing, one load level or a load spectrum, with the\n"
           "safety factors against pitting and tooth breakage. A start without FILE begins from the\n"
           "defaults; with FILE, a saved data file (.PEV), it loads the file as Load data does (a file\n"
           "that cannot be used is told, and the defaults stay).\n\n"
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
           "Exit status: 0 after End or closing the main window, 2 for an unknown option or a second\n"
           "FILE.\n";
}

} // namespace

std::optional<int> answerWithoutDisplay(std::span<char*> arguments, std::ostream& out) {
    // The first of the two options decides: --version --help prints the version alone. Other
    // arguments pass without complaint, because Qt's own options are still among them at this
    // point.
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
    // No status tells main to go on and start Qt.
    return std::nullopt;
}

std::optional<GuiCommandLine> readGuiCommandLine(std::span<char*> arguments, std::ostream& err) {
    GuiCommandLine commandLine;
    bool optionsEnded = false;
    for (const std::string_view argument : arguments) {
        // Only the first "--" is dropped. After it a leading dash is part of a name, so gearcap --
        // -x.PEV loads the file -x.PEV.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument == "--quit-after-paint") {
            commandLine.quitAfterPaint = true;
            continue;
        }
        const bool option = !optionsEnded && argument.starts_with('-');
        // An empty argument is refused because an empty dataFile already means that no file was
        // named. A lone "-" counts as an unknown option.
        if (option || !commandLine.dataFile.empty() || argument.empty()) {
            err << "gearcap: " << (option ? "unknown option" : "one data file only, not also") << " \""
                << argument << "\"\nTry gearcap --help\n";
            return std::nullopt;
        }
        std::error_code error;
        // With an error code, absolute reports a failure instead of throwing, and the name is then
        // kept as typed. The normal form is worked out from the text alone: ../b/x.PEV given in
        // /home/a becomes /home/b/x.PEV.
        commandLine.dataFile = std::filesystem::absolute(argument, error).lexically_normal();
        if (error) commandLine.dataFile = argument;
    }
    return commandLine;
}

} // namespace gearcap
