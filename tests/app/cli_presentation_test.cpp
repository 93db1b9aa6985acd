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
              "See  ISO 6336/1 page 27.\n" +
                  std::string(40, '_') + "\n");

    const CliRun fast = runCli({"--set", "n1=6000", "--set", "Alfan=27"});
    ASSERT_EQ(fast.status, 0) << fast.err;
    EXPECT_TRUE(fast.errHas("[validity restrictions: 1]\nNormal working pressure angle Alfawn > 25°(< 15°) - "
                            "Alfawn = 27.000°\n"))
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
          {"--case", "KD"},
          {"--set", "loadInputMethod=2", "--set", "spectrumOk=1", "--form", "both"}}) {
        std::filesystem::remove(png);
        std::vector<std::string> arguments{"--courses", png, "--dump"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const CliRun run = runCli(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(pngSize(png), (std::pair<unsigned, unsigned>{682, 397}));
        EXPECT_FALSE(run.errHas("QStandardPaths")) << "Qt's own notes stay off stderr";
        if (extra.size() == 2) {
            EXPECT_TRUE(run.outHas("decisiveCase KD"));
        }
        EXPECT_GT(run.value("courseSigmaStat"), 0);
    }
    std::filesystem::remove(png);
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

} // namespace
