// gearcap-paint, the painting helper: paints what a program without Qt hands it on stdin, with the
// painter the windows use, on Qt's offscreen platform. gearcap-cli runs it for --courses.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <csignal>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "base/picture_text.h"
#include "base/replacing_file.h"
#include "report/report_text.h"
#include "ui/picture_painter.h"
#include "ui/report_printer.h"

namespace {

constexpr int kDone = 0;
constexpr int kNotWritten = 1;
constexpr int kBadUsage = 2;

// Qt's notes about the offscreen platform (no runtime directory and the like) are not the helper's;
// only its errors reach stderr.
void qtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "gearcap-paint: " << message.toStdString() << '\n';
}

// Text needs a font database, which a Gui application provides; no display is used.
int withGuiApplication(int (*work)(std::string_view argument), std::string_view argument) {
    qInstallMessageHandler(qtErrorsOnly);
    int argc = 3;
    char name[] = "gearcap-paint", option[] = "-platform", platform[] = "offscreen";
    char* argv[] = {name, option, platform, nullptr};
    QGuiApplication application(argc, argv);
    return work(argument);
}

int notWritten(const gearcap::FileFailure& failure) {
    std::cerr << "gearcap-paint: cannot write " << failure.text() << "\n";
    return kNotWritten;
}

// Paints the picture text on stdin into the file `path` in `format` ("PNG", "JPEG"), whole or not
// at all.
int paintImage(std::string_view path, const char* format) {
    const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const gearcap::PictureReading reading = gearcap::readPictureText(input);
    if (!reading.picture) {
        std::cerr << "gearcap-paint: stdin holds no picture text (line " << reading.badLine << " is wrong)\n";
        return kBadUsage;
    }
    const QImage image = gearcap::ui::paintPicture(*reading.picture);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) return notWritten({std::string(path), "the picture cannot be encoded"});
    const auto failure = gearcap::replaceFile(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return failure ? notWritten(*failure) : kDone;
}

int paintPng(std::string_view path) {
    return paintImage(path, "PNG");
}

int paintJpeg(std::string_view path) {
    return paintImage(path, "JPEG");
}

int printPdf(std::string_view path) {
    const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const gearcap::ReportReading reading = gearcap::readReportText(input);
    if (!reading.report) {
        std::cerr << "gearcap-paint: stdin holds no report text (line " << reading.badLine << " is wrong)\n";
        return kBadUsage;
    }
    const auto failure = gearcap::ui::writeReportPdf(*reading.report, std::filesystem::path(path));
    return failure ? notWritten(*failure) : kDone;
}

// A command of the helper: its option, the argument it takes, its help text and its work. A new
// kind of drawing (another file format, another kind of input) is one more row.
struct Command {
    std::string_view name;
    std::string_view argument;
    std::string_view help;
    int (*work)(std::string_view argument);
};

constexpr Command kCommands[] = {
    {"--png", "FILE.png",
     "read one picture text on stdin and write it into FILE.png, an image of the picture's\n"
     "      size painted as the windows paint their drawing areas",
     paintPng},
    {"--jpeg", "FILE.jpg", "the same into a JPEG file", paintJpeg},
    {"--pdf", "FILE.pdf",
     "read one report text on stdin and write it into FILE.pdf, the printed report on A4 pages\n"
     "      laid out as the main window's \"Print report\" lays it out",
     printPdf},
};

void printHelp(std::ostream& out) {
    out << "Usage: gearcap-paint COMMAND ARGUMENT < INPUT\n"
           "The painting helper of gearcap-cli: paints with Qt Gui on the offscreen platform what a\n"
           "program without Qt hands it on stdin. Commands:\n";
    for (const Command& command : kCommands)
        out << "  " << command.name << " " << command.argument << "\n      " << command.help << "\n";
    out << "  --help\n      print this text\n\n"
           "A picture text has one line per part: the line \""
        << gearcap::kPictureTextHeader
        << "\", then\n"
           "  size WIDTH HEIGHT\n"
           "  clip LEFT TOP RIGHT BOTTOM\n"
           "and any number of items in the order they are painted:\n"
           "  line X1 Y1 X2 Y2 INK WIDTH DOTTED CLIPPED\n"
           "  circle X Y DIAMETER INK WIDTH CLIPPED\n"
           "  text X Y FACE SIZE INK ALIGN CLIPPED TEXT\n"
           "in pixels (x to the right, y down; a text's cell has its top at Y and, by ALIGN (left, centre\n"
           "or right), its left edge, centre or right edge at X; SIZE in points at 96 dots per inch);\n"
           "INK is plain, pinion, wheel, overload, beyond-knee, passing or grid; FACE is courier, symbol\n"
           "or sans; DOTTED and CLIPPED are 1 or 0 (a clipped item is painted only inside\n"
           "the clip rectangle); TEXT is the rest of the line in UTF-8 with \"\\\\\" for a backslash and\n"
           "\"\\n\" for a line break.\n\n"
           "A report text is the printed report's document, one line a part (a title, the title block,\n"
           "sections of paragraphs, tables, listings and figures, each figure followed by its picture\n"
           "text); its first line is \""
        << gearcap::kReportTextHeader
        << "\".\n\n"
           "Exit status: 0 when the file is written, 1 when it cannot be written, 2 for bad usage or\n"
           "an input that cannot be read.\n";
}

} // namespace

int main(int argc, char** argv) {
    // A file beyond the size limit fails its write, which is told, instead of ending the helper.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string_view name = argc > 1 ? argv[1] : "";
    if (name == "--help" && argc == 2) {
        printHelp(std::cout);
        return kDone;
    }
    for (const Command& command : kCommands) {
        if (name != command.name) continue;
        if (argc != 3) break;
        return withGuiApplication(command.work, argv[2]);
    }
    std::cerr << "gearcap-paint: usage: gearcap-paint COMMAND ARGUMENT < INPUT (see gearcap-paint --help)\n";
    return kBadUsage;
}
