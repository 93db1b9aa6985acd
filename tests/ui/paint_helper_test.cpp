// gearcap-paint, the painting helper of gearcap-cli: the picture handed over as text on stdin comes
// out as the image the windows paint of it, and a wrong input or an unwritable file says so.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "base/picture_text.h"
#include "presentation/course_picture.h"
#include "presentation/courses.h"
#include "run/calculation_run.h"
#include "run/defaults.h"
#include "support/recording_port.h"
#include "ui/picture_painter.h"

using namespace gearcap;

namespace {

// The defaults are also the result of a helper that did not start or did not end in time. A status
// of -1 matches none of the expected 0, 1 and 2, so such a run fails the test.
struct HelperRun {
    int status = -1;
    QString err;
};

// Feeds the input to the helper's stdin, waits for its end and returns the exit code with what it
// wrote to stderr.
HelperRun runHelper(const QStringList& arguments, const std::string& input) {
    QProcess helper;
    helper.start(QStringLiteral(GEARCAP_PAINT_PROGRAM), arguments);
    if (!helper.waitForStarted()) return {};
    helper.write(input.data(), static_cast<qint64>(input.size()));
    // Gives the helper the end of its input; a program that reads stdin to the end would otherwise
    // wait until the timeout.
    helper.closeWriteChannel();
    // After 60 seconds the default result is returned, and the QProcess destructor kills the
    // helper.
    if (!helper.waitForFinished(60000)) return {};
    return {helper.exitCode(), QString::fromUtf8(helper.readAllStandardError())};
}

// The courses picture of the run on the defaults.
Picture coursesOfTheDefaults() {
    testing::RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    // A run without results gives an empty picture, which the caller's check of the items catches.
    if (runCalculation(g, ui) != RunOutcome::Results) return {};
    prepareDrawResults(g, ui);
    prepareCourse(g, ui);
    return coursePicture(g, SpectrumForm::Cumulative);
}

} // namespace

// Runs the real helper program and checks its exit code, its messages and its image against one
// painted in this process. The tests share one temporary folder, which is removed with the test
// object.
class PaintHelperTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

  private slots:
    void paintsThePictureAsTheWindowsDo() {
        const Picture picture = coursesOfTheDefaults();
        QVERIFY(!picture.items.empty());
        const QString png = folder.filePath("courses.png");
        const HelperRun run = runHelper({"--png", png}, pictureText(picture));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        const QImage painted(png);
        const QImage expected = ui::paintPicture(picture);
        QCOMPARE(painted.size(), QSize(picture.width, picture.height));
        // A loaded PNG can have another pixel format than the painted image, and QImages of
        // different formats do not compare equal, so it is converted first.
        QVERIFY(painted.convertToFormat(QImage::Format_RGB32) == expected);
    }

    void refusesWhatItCannotUse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // A valid picture of 4 by 4 without items, so that the rows using it fail for their
        // arguments and not for their input.
        const QString picture = QString::fromStdString(pictureText(Picture{4, 4, {0, 0}, {4, 4}, {}}));
        QTest::newRow("not a picture")
            << QStringList{"--png", folder.filePath("x.png")} << "gearcap-picture 1\nsize 4\n"
            << 2 << "gearcap-paint: stdin holds no picture text (line 2 is wrong)\n";
        QTest::newRow("unwritable file")
            << QStringList{"--png", folder.filePath("no/such/folder.png")} << picture << 1
            << "gearcap-paint: cannot write " + folder.filePath("no/such/folder.png") +
                   ": No such file or directory\n";
        QTest::newRow("unknown command")
            << QStringList{"--gif", folder.filePath("x.gif")} << picture << 2
            << "gearcap-paint: usage: gearcap-paint COMMAND ARGUMENT < INPUT (see "
               "gearcap-paint --help)\n";
        QTest::newRow("no file") << QStringList{"--png"} << picture << 2
                                 << "gearcap-paint: usage: gearcap-paint COMMAND ARGUMENT < INPUT (see "
                                    "gearcap-paint --help)\n";
    }
    void refusesWhatItCannotUse() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, input);
        QFETCH(int, status);
        QFETCH(QString, message);
        const HelperRun run = runHelper(arguments, input.toStdString());
        QCOMPARE(run.status, status);
        QCOMPARE(run.err, message);
        // The first row names x.png as its output, and a refused picture must not leave a file
        // there.
        QVERIFY(!QFile::exists(folder.filePath("x.png")));
    }
};

QTEST_MAIN(PaintHelperTest)
#include "paint_helper_test.moc"
