// gearcap-cli with the load factor inputs: the fields, boxes and choices of the accuracy, KHbeta,
// method C and other factors dialogs reach the data set and the run.
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "cli_runner.h"

namespace {

struct LoadFactorSet {
    const char* name;
    std::vector<std::string> sets;  // applied in order
    std::vector<std::string> lines; // expected in --dump after the run
    std::vector<std::pair<std::string, double>> values = {};
};

class CliLoadFactorSet : public ::testing::TestWithParam<LoadFactorSet> {};

TEST_P(CliLoadFactorSet, ReachesTheDataSet) {
    const CliRun run = runCliDump(GetParam().sets);
    EXPECT_EQ(run.status, 0) << run.err;
    for (const std::string& line : GetParam().lines)
        EXPECT_TRUE(run.outHas(line)) << line;
    for (const auto& [symbol, value] : GetParam().values)
        EXPECT_NEAR(run.value(symbol), value, 1e-12) << symbol;
}

INSTANTIATE_TEST_SUITE_P(
    EveryControl, CliLoadFactorSet,
    ::testing::Values(
        // Grade 5 with mn 4 and d1 80: 6.68 rounds to 6.5; a measured value replaces the grade.
        LoadFactorSet{"Accuracy", {"IT1=5", "fpT2act=-12"}, {"fpT1 6.5", "fpT2 -12", "fpT2ByGrade 0"}},
        // b = 60: bcal 40 gives 2 b / bcal.
        LoadFactorSet{"ContactPattern",
                      {"contactPatternBox=1", "bcal=40"},
                      {"KHbetaMethod bcal", "KHbetaGiven 1"},
                      {{"KHbeta", 3}, {"KHbeta(20)", 3}}},
        // Arrangement 3 on hard gears, psi = 0.75: 1 + 0.2438 psi + 0.1406 psi^2.
        LoadFactorSet{"KinematicArrangement",
                      {"kinematicArrangement=3"},
                      {"kinematicArrangement 3", "KHbetaMethod primo"},
                      {{"KHbeta", 1.2619375}}},
        LoadFactorSet{"MethodCEndRelief",
                      {"methodCBox=1", "methodCApproach=2"},
                      {"KHbetaMethod ISO_C", "methodCVariant b", "KHbetaGiven 0"}},
        LoadFactorSet{
            "MethodCChoices",
            {"methodCBox=1", "contactPosition=3", "helixModification=6", "dsh1=60", "shrinkFit=0"},
            {"contactPosition c", "arrangement b", "helixModification 6", "dsh1 60", "shrinkFit 1"}},
        LoadFactorSet{"OtherFactors",
                      {"Kv=1.2", "YM1ref=0.8", "otherKHbeta=1.4", "fZCa=2", "tg1=0.2", "Rog1=0.1"},
                      {"Kv 1.2", "directKv 1", "Kv(3) 1.2", "directYM1ref 1"},
                      {{"KHbeta", 1.4}, {"fZCa", 1.07}, {"Rog1", 0.1}, {"tg1", 0.2}}},
        LoadFactorSet{"OilTemperature",
                      {"nu=100", "oilTemperature=2"},
                      {"viscosityAt50 1", "nu40 100"},
                      {{"nu50", 1.20676e-6 * 1e6 - 0.00071286679 * 1e4 + 66.45964826 + 0.73546772384}}}),
    [](const ::testing::TestParamInfo<LoadFactorSet>& info) { return std::string(info.param.name); });

// The run computes the factors of the default pair: Kv by method B above 1, KFbeta from KHbeta by
// method C with NF between 9/13 and 1.
TEST(CliLoadFactors, TheRunComputesTheFactorsOfTheDefaultPair) {
    const CliRun run = runCli({"--set", "methodCBox=1", "--dump"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_GT(run.value("Kv"), 1);
    EXPECT_GT(run.value("KHbeta"), 1);
    EXPECT_NEAR(run.value("KFbeta"), std::exp(run.value("NF") * std::log(run.value("KHbeta"))), 1e-12);
    EXPECT_GE(run.value("NF"), 9.0 / 13);
    EXPECT_GE(run.value("KHalfa"), 1);
    EXPECT_GE(run.value("KFalfa"), 1);
}

TEST(CliLoadFactors, ANegativeFactorIsRefusedWithItsMessage) {
    const CliRun run = runCli({"--set", "YF1=-1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.errHas("Invalid input")) << run.err;
}

} // namespace
