// gearcap-cli and the presentation: the validity restrictions after the run and the courses window
// drawn into a PNG file.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "cli_runner.h"

namespace {

// The validity warnings of a valid run follow its messages on stderr, each with its rule.
TEST(Cli, ValidRunPrintsTheRaisedValidityRestrictions) {
    // Kv by ISO-B at d1 = 80 mm, 1000 1/min: (v z1 / 100) sqrt(u² / (1 + u²)) = 0.749 m/s.
    const CliRun run = runCli({});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "[validity restrictions: 1]\n"
              "Pitch line velocity for calculation of Kv is small - calculation of Kv by ISO-B is invalid.\n"
              "Value (v * z1)/100*sqrt(u * u/(1+u * u)) = 0.749 is smaller than 3.\n"
              "Enter factor Kv directly (window Other factors), or use method ISO-C.\n"
              "See ISO 6336/1 page 27.\n" +
                  std::string(40, '_') + "\n");

    const CliRun fast = runCli({"--set", "n1=6000", "--set", "Alfan=27"});
    ASSERT_EQ(fast.status, 0) << fast.err;
    EXPECT_TRUE(fast.errHas("[validity restrictions: 1]\nNormal working pressure angle αwn > 25°(< 15°) - "
                            "αwn = 27.000°\n"))
        << fast.err;
}

// Computed level factors: the levels raise the slot of the small velocity (each level runs at
// 1000 1/min), and the warning takes its spectrum form.
TEST(Cli, ASpectrumWithComputedLevelFactorsWarnsInItsOwnWords) {
    const CliRun run = runCli(
        {"--set", "loadInputMethod=2", "--set", "computeFactors=1", "--set", "spectrumOk=1", "--dump"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.outHas("noLevelFactors 0"));
    EXPECT_TRUE(run.outHas("validitySlot20 1"));
    EXPECT_TRUE(run.errHas("[validity restrictions: 1]\n"
                           "Pitch line velocity for calculation of Kv(i) on some levels is small - \n"
                           "calculation of Kv by ISO-B is invalid.\n"
                           "Enter factor Kv directly (in spectrum inputs), or use method ISO-C.\n"))
        << run.err;
}

// Width and height of a PNG file from its header chunk, or 0 0 when it is none.
std::pair<unsigned, unsigned> pngSize(const std::string& path) {
    const std::string bytes = slurp(path);
    if (bytes.size() < 24 || bytes.substr(1, 3) != "PNG" || bytes.substr(12, 4) != "IHDR") return {0, 0};
    const auto word = [&](std::size_t at) {
        unsigned value = 0;
        for (std::size_t k = 0; k < 4; ++k)
            value = value << 8 | static_cast<unsigned char>(bytes[at + k]);
        return value;
    };
    return {word(16), word(20)};
}

TEST(Cli, CoursesDrawsTheCaseIntoAPngOfTheDrawingArea) {
    const std::string png = ::testing::TempDir() + "gearcap_courses_" + uniqueTestName() + ".png";
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{},
          {"--courses-case", "KD"},
          {"--case", "KD"}, // the older form
          {"--set", "loadInputMethod=2", "--set", "spectrumOk=1", "--form", "both"}}) {
        std::filesystem::remove(png);
        std::vector<std::string> arguments{"--courses", png, "--dump"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const CliRun run = runCli(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(pngSize(png), (std::pair<unsigned, unsigned>{680, 500}));
        EXPECT_FALSE(run.errHas("QStandardPaths")) << "Qt's own notes stay off stderr";
        if (extra.size() == 2) {
            EXPECT_TRUE(run.outHas("decisiveCase KD"));
        }
        EXPECT_GT(run.value("courseSigmaStat"), 0);
    }
    std::filesystem::remove(png);
}

// The generated teeth of an external, an internal and a helical shifted pair, and of a pair whose
// run stops (its geometry is drawn all the same); a format other than PNG or JPEG is refused.
TEST(Cli, ToothFormDrawsThePairsTeethIntoAPng) {
    const std::string png = ::testing::TempDir() + "gearcap_teeth_" + uniqueTestName() + ".png";
    const std::vector<std::string> pairs[] = {
        {},
        {"--internal", "--set", "RofP2*=0.25"},
        {"--set", "z1=23", "--set", "z2=79", "--set", "mn=3", "--set", "Beta=15", "--set", "x1=0.3", "--set",
         "x2=-0.1"},
    };
    for (const std::vector<std::string>& pair : pairs) {
        std::filesystem::remove(png);
        std::vector<std::string> arguments{"--tooth-form", png};
        arguments.insert(arguments.end(), pair.begin(), pair.end());
        const CliRun run = runCli(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(pngSize(png), (std::pair<unsigned, unsigned>{640, 480}));
    }
    std::filesystem::remove(png);
    const CliRun stopped = runCli({"--set", "da1=84", "--set", "da2=164", "--tooth-form", png});
    EXPECT_EQ(stopped.status, 1);
    EXPECT_EQ(pngSize(png), (std::pair<unsigned, unsigned>{640, 480}));
    std::filesystem::remove(png);
    const CliRun bitmap = runCli({"--tooth-form", "teeth.bmp"});
    EXPECT_EQ(bitmap.status, 2);
    EXPECT_TRUE(bitmap.errHas(
        "gearcap-cli: --tooth-form writes PNG (.png) or JPEG (.jpg, .jpeg), not \"teeth.bmp\""));
}

TEST(Cli, CoursesWithoutAValidRunOrWritableFileExitsOne) {
    const std::string png = ::testing::TempDir() + "gearcap_courses_" + uniqueTestName() + ".png";
    const CliRun stopped = runCli({"--set", "da1=84", "--set", "da2=164", "--courses", png});
    EXPECT_EQ(stopped.status, 1);
    EXPECT_TRUE(stopped.errHas("gearcap-cli: no valid calculation, no courses drawn\n"));
    EXPECT_FALSE(std::filesystem::exists(png));

    const CliRun unwritable = runCli({"--courses", ::testing::TempDir() + "no_such_folder/x.png"});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_TRUE(unwritable.errHas("gearcap-cli: cannot write the courses drawing to"));
}

// Without its painting helper gearcap-cli refuses only the drawing: the run, its messages and the
// listing are those of the same run with the helper.
TEST(Cli, CoursesWithoutThePaintingHelperExitsOneAndChangesNothingElse) {
    const std::string png = ::testing::TempDir() + "gearcap_courses_" + uniqueTestName() + ".png";
    const CliRun plain = runCli({"--courses", png, "--dump"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    std::filesystem::remove(png);
    for (const char* helper : {"/nonexistent/gearcap-paint", "/dev/null"}) {
        const CliRun run =
            runCliWith(std::string("GEARCAP_PAINT='") + helper + "'", {"--courses", png, "--dump"});
        EXPECT_EQ(run.status, 1) << helper;
        EXPECT_EQ(run.out, plain.out) << helper;
        EXPECT_EQ(run.err, plain.err + "gearcap-cli: the painting helper that GEARCAP_PAINT names, \"" +
                               helper + "\", cannot be run\n")
            << helper;
        EXPECT_FALSE(std::filesystem::exists(png));
    }
}

// An installation keeps the helper in its prefix's libexec/gearcap; gearcap-cli finds it from its own
// file, also when started through a link from elsewhere.
TEST(Cli, CoursesFindsThePaintingHelperInTheLibexecOfItsPrefix) {
#ifndef GEARCAP_PAINT_PROGRAM
    GTEST_SKIP() << "this build has no painting helper";
#else
    namespace fs = std::filesystem;
    const TestFolder files;
    const fs::path folder = files.path();
    fs::create_directories(folder / "prefix" / "bin");
    fs::create_directories(folder / "prefix" / "libexec" / "gearcap");
    fs::create_directories(folder / "elsewhere");
    fs::copy_file(GEARCAP_CLI, folder / "prefix" / "bin" / "gearcap-cli");
    fs::copy_file(GEARCAP_PAINT_PROGRAM, folder / "prefix" / "libexec" / "gearcap" / "gearcap-paint");
    fs::create_symlink(folder / "prefix" / "bin" / "gearcap-cli", folder / "elsewhere" / "gc");
    const std::string png = (folder / "courses.png").string();
    const CliRun run =
        runProgram((folder / "elsewhere" / "gc").string(), "env -u GEARCAP_PAINT", {"--courses", png});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(pngSize(png), (std::pair<unsigned, unsigned>{680, 500}));
#endif
}

} // namespace
