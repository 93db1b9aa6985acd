// gearcap-cli with the material inputs: every field and choice of the material dialog, table picks,
// refusals, and the safety factors that follow.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

// Each row becomes one gearcap-cli run of the parameterized test. The name ends up in the test's
// name, so it must be unique and hold only letters, digits or underscores. The order of the sets
// matters: a material kind or table line fills in strengths and knees itself, so a number meant to
// stand comes after it, as in OtherMaterialCourse.
struct MaterialSet {
    const char* name;
    std::vector<std::string> sets;  // applied in order
    std::vector<std::string> lines; // expected in --dump
};

class CliMaterialSet : public ::testing::TestWithParam<MaterialSet> {};

// Only status 2, a refused input, fails here; a calculation that stops with status 1 still passes
// if its dump holds the lines. TableLine needs this: materialLine1=16 leaves Re1 at 0, and that
// run stops for want of a yield limit.
TEST_P(CliMaterialSet, ReachesTheDataSet) {
    std::vector<std::string> arguments;
    for (const std::string& set : GetParam().sets) {
        arguments.push_back("--set");
        arguments.push_back(set);
    }
    arguments.push_back("--dump");
    const CliRun run = runCli(arguments);
    EXPECT_NE(run.status, 2) << run.err;
    for (const std::string& line : GetParam().lines)
        EXPECT_TRUE(run.outHas(line)) << line;
}

// The expected lines are the dump's own text, so numbers are written the way it prints them:
// 1000000000 and not 1e9. Some of them are not set by the row but follow from it, like NFst2,
// which has to be worked out again when NFlim2 or qF2 of its row changes.
INSTANTIATE_TEST_SUITE_P(
    EveryControl, CliMaterialSet,
    ::testing::Values(
        MaterialSet{"Numbers",
                    {"SigmaHlim1=1450", "SigmaFlim2=400", "hardness1=700", "coreHardness2=350", "Rm1=1100",
                     "RzH1=3.5", "RzF2=12", "E1=210000", "Ny2=0.25", "ro_steel1=7850"},
                    {"SigmaHlim1 1450", "SigmaFlim2 400", "hardness1 700", "coreHardness2 350", "Rm1 1100",
                     "RzH1 3.5", "RzF2 12", "E1 210000", "Ny2 0.25", "ro_steel1 7850"}},
        // Below the knees the run keeps the Haibach exponents as entered.
        MaterialSet{
            "HaibachExponents", {"NL1=1000000", "NL2=1000000", "qH_1=30", "qF_2=45"}, {"qH_1 30", "qF_2 45"}},
        MaterialSet{"Remark", {"materialDesignation2=16MnCr5"}, {"materialDesignation2 16MnCr5"}},
        MaterialSet{"KindList",
                    {"materialKind2=4"},
                    {"materialType2 GG", "SigmaFlim2 46", "E2 118000", "NHlim2 2000000"}},
        MaterialSet{
            "TableLine", {"materialLine1=16"}, {"materialType1 V", "SigmaHlim1 702", "Rm1 617", "Re1 0"}},
        MaterialSet{"YieldLimit", {"materialKind1=5", "Re1=300"}, {"Re1 300"}},
        MaterialSet{"ScaleRadios", {"hardnessUnit1=1"}, {"hardnessUnit1 HWB"}},
        MaterialSet{"FormRadios", {"materialKind1=5", "materialForm1=2"}, {"materialForm1 cast"}},
        MaterialSet{"QualityBoxes", {"qualityML1=1"}, {"qualityGrade1 ML, MQ"}},
        MaterialSet{"PittingSwitch", {"pittingAllowed2=1"}, {"pittingAllowed2 1", "NHlim2 1000000000"}},
        // Another material: its knee cycles and exponents; NFst2 = 5·10^6 / 2^10 with YN2stat 2.
        MaterialSet{"OtherMaterialCourse",
                    {"materialKind2=11", "Rm2=1700", "qF2=10", "NFlim2=5000000", "NHlim2=20000000", "qH2=12"},
                    {"NFlim2 5000000", "qF2 10", "NFst2 4882.8125", "NHlim2 20000000", "qH2 12"}}),
    [](const ::testing::TestParamInfo<MaterialSet>& info) { return std::string(info.param.name); });

// The help must go to standard output, since the error output is not searched. The line number 16
// is the same pick that the TableLine row tries out.
TEST(CliMaterials, HelpTellsHowToPickATableLine) {
    const CliRun run = runCli({"--help"});
    EXPECT_NE(run.out.find("--set materialLine1=16"), std::string::npos);
    EXPECT_NE(run.out.find("materialKind1=N"), std::string::npos);
}

TEST(CliMaterials, DefaultPairGivesAllFourSafetyFactors) {
    const CliRun run = runCli({});
    ASSERT_EQ(run.status, 0) << run.err;
    // Each two-character key gives three symbols: H2 reads SH2, SigmaHP2 and SigmaH2.
    for (const char* pair : {"F1", "F2", "H1", "H2"}) {
        const std::string gear(pair);
        const double S = run.value("S" + gear);
        const double permissible = run.value("Sigma" + gear.substr(0, 1) + "P" + gear.substr(1));
        const double stress = run.value("Sigma" + gear);
        EXPECT_GT(S, 0) << gear;
        // The tolerance is relative to S, so it holds for small and large factors alike; it needs
        // the S > 0 checked just above, because a negative tolerance could never be met.
        EXPECT_NEAR(S, permissible / stress, 1e-12 * S) << gear;
    }
    // Case-hardened steel: SigmaHP1stat = 1500 · 1.6.
    EXPECT_DOUBLE_EQ(run.value("SigmaHP1stat"), 2400);
}

// The first run shows that the missing value stops the calculation before any result is printed:
// status 1, the reason on the error output and nothing on standard output.
TEST(CliMaterials, ATableLineWithoutYieldLimitStopsAtTheMaterialDialog) {
    const CliRun stopped = runCli({"--set", "materialLine1=16"});
    EXPECT_EQ(stopped.status, 1);
    EXPECT_TRUE(stopped.errHas("Pinion material yield limit is missing")) << stopped.err;
    EXPECT_TRUE(stopped.out.empty());

    // Re1 follows the table line so that the pick cannot replace it. The same pick then runs
    // through, which shows that the yield limit was the only thing missing.
    const CliRun run = runCli({"--set", "materialLine1=16", "--set", "Re1=500"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_GT(run.value("SF1"), 0);
    EXPECT_GT(run.value("SH1"), 0);
}

// The value 3 is in the list of accepted choices and is still refused, so the refusal depends on
// the material kind set just before it. The whole error text is compared: an additional message,
// or a complaint about materialKind2=0, would fail the test.
TEST(CliMaterials, ARefusalWithoutAMessageIsNamed) {
    const CliRun run = runCli({"--set", "materialKind2=0", "--set", "hardnessUnit2=3"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "gearcap-cli: --set hardnessUnit2=3 is refused; hardnessUnit2 accepts 1 HWB, 2 HV, 3 HRC\n");
}

// 1.5 lies above the upper bound of 1. Here the dialog has a message of its own, and it must come
// before the program's line that names the refused input.
TEST(CliMaterials, AnInvalidMaterialValueShowsTheDialogsMessage) {
    const CliRun run = runCli({"--set", "Ny1=1.5"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Invalid input\ngearcap-cli: --set Ny1=1.5 is refused; Ny1 accepts > 0 and <= 1\n");
}

} // namespace
