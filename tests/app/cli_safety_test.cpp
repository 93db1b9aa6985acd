// Safety factors and lives through gearcap-cli as scripts read them: a spectrum that does no damage
// has an infinite safety factor ("inf", not a fault) in the columns, the report and a loaded file;
// Miner's safety factor counts the levels at their scaled stress; the course with pitting
// permissible is one line in the permissible stress and in the service life.
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

using Arguments = std::vector<std::string>;

Arguments sets(const std::vector<std::string>& assignments) {
    Arguments arguments;
    for (const std::string& assignment : assignments)
        arguments.insert(arguments.end(), {"--set", assignment});
    return arguments;
}

Arguments operator+(Arguments a, const Arguments& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Five class levels of `torques` (N·m) on `cycles`, entered in the spectrum dialog that is open.
Arguments fiveLevels(const std::vector<double>& torques, const std::vector<double>& cycles,
                     const char* factors) {
    std::vector<std::string> cells{"p=5", "cumulativeX=0"};
    for (int i = 0; i < 5; ++i) {
        const std::string level = "(" + std::to_string(i + 1) + ")=";
        cells.push_back("spectrumY" + level + std::to_string(torques[i]));
        cells.push_back("spectrumX" + level + std::to_string(cycles[i]));
    }
    cells.push_back(std::string(factors) + "=1");
    return sets(cells);
}

// The helical, shifted pair under 1200 ... 400 N·m by Miner, with computed level factors: no level
// reaches the knee stress of bending.
const Arguments kHelicalPair =
    sets({"z1=23", "z2=79", "mn=3", "Beta=15", "x1=0.3", "x2=-0.1", "b1=50", "b2=50", "Tjm=400", "n1=1500"});
const Arguments kHarmlessSpectrum =
    fiveLevels({1200, 1000, 800, 600, 400}, {1e4, 1e5, 1e6, 1e7, 1e8}, "computeFactors");

TEST(CliSafety, SpectrumWithoutBendingDamagePrintsAnInfiniteSafetyFactor) {
    const Arguments spectrum = kHelicalPair +
                               sets({"loadInputMethod=2", "spectrumMethod=3", "enterSpectrum=1"}) +
                               kHarmlessSpectrum + sets({"spectrumOk=1"});
    const CliRun run = runCli(spectrum);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("is not a finite number"), std::string::npos) << run.err;
    for (const char* line : {"SigmaF1 0", "SigmaF2 0", "SF1 inf", "SF2 inf"})
        EXPECT_TRUE(run.outHas(line)) << line;
    EXPECT_TRUE(std::isfinite(run.value("SH1")));

    // The data file loads back to the same infinite factor.
    const TestFolder folder;
    const std::string base = folder.path() + "/harmless";
    ASSERT_EQ(runCli(spectrum + Arguments{"--save", base}).status, 0);
    const CliRun loaded = runCli({"--load", base + ".PEV"});
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_TRUE(loaded.outHas("SF1 inf"));
    EXPECT_TRUE(loaded.outHas("SF2 inf"));
    EXPECT_NEAR(loaded.value("SH1"), run.value("SH1"), 1e-9 * run.value("SH1"));
}

// The same spectrum through the service life dialog: the report shows the infinite bending lives
// and the infinite bending safety factors together.
TEST(CliSafety, ReportWritesInfinForTheSafetyFactorBesideTheInfiniteLife) {
    const CliRun run = runCli(
        kHelicalPair + sets({"serviceLifeOpen=1", "serviceLifeHypothesis=3", "serviceLifeEnterSpectrum=1"}) +
        kHarmlessSpectrum + sets({"spectrumOk=1", "serviceLifeBack=1"}) + Arguments{"--report"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\r\n LF1= 1E+15"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\r\n SF1ekv= Infin.                SF2ekv= Infin.\r\n"), std::string::npos)
        << run.out;
}

// The default pair by Miner with level factors 1, safety factors for the spectrum's life: at
// S = 1.357, which counted only the levels above the knee stress without S, level 3 of the wheel
// stands at 1043 MPa against 809 MPa and damages. Counting it gives S = 1.1557.
TEST(CliSafety, MinerSafetyFactorCountsTheLevelsAtTheirScaledStress) {
    const CliRun run =
        runCli(sets({"serviceLifeOpen=1", "lifeForGivenSF=0", "serviceLifeHypothesis=3",
                     "serviceLifeEnterSpectrum=1"}) +
               fiveLevels({3400, 3000, 2700, 2300, 1500}, {2e4, 2e5, 2e6, 2e7, 2e8}, "factorsOne") +
               sets({"spectrumOk=1", "serviceLifeBack=1"}) + Arguments{"--dump"});
    ASSERT_EQ(run.status, 0) << run.err;
    const double S = run.value("SF2req");
    EXPECT_NEAR(S, 1.15570, 1e-4);
    // Σ n/(Nlim (σref/(S σ))^q) over the levels with S σ >= σref is 1.
    const double sigmaRef = run.value("SigmaFP2ref");
    double D = 0;
    for (int k = 1; k <= 5; ++k) {
        const double sigma = S * run.value("SigmaF2(" + std::to_string(k) + ")");
        if (sigma >= sigmaRef)
            D += run.value("NF2(" + std::to_string(k) + ")") /
                 (run.value("NFlim2") * std::pow(sigmaRef / sigma, run.value("qF2")));
    }
    EXPECT_NEAR(D, 1, 1e-5);
}

// With pitting permissible the permissible contact stress meets the bend 1.3·SigmaHP1ref at 10^7
// cycles from both sides.
TEST(CliSafety, PittingPermissibleStressHasNoStepAtTenMillionCycles) {
    const CliRun at = runCliDump({"pittingAllowed1=1", "NL1=10000000"});
    const CliRun beyond = runCliDump({"pittingAllowed1=1", "NL1=10000001"});
    ASSERT_EQ(at.status, 0) << at.err;
    ASSERT_EQ(beyond.status, 0) << beyond.err;
    EXPECT_NEAR(at.value("SigmaHP1"), 1.3 * at.value("SigmaHP1ref"), 1e-9 * at.value("SigmaHP1"));
    EXPECT_NEAR(beyond.value("SigmaHP1") / at.value("SigmaHP1"), 1, 1e-7);
}

// The service life with pitting permissible under Haibach at SH1 = 1: the spectrum's cycles over the
// damage sum of its levels.
TEST(CliSafety, PittingLifeAtSafetyFactorOneIsTheCyclesOverTheDamage) {
    const CliRun run =
        runCli(sets({"pittingAllowed1=1", "serviceLifeOpen=1", "serviceLifeHypothesis=4",
                     "serviceLifeEnterSpectrum=1"}) +
               fiveLevels({3400, 3000, 2700, 2300, 1500}, {2e4, 2e5, 2e6, 2e7, 2e8}, "factorsOne") +
               sets({"spectrumOk=1", "serviceLifeBack=1"}) + Arguments{"--dump"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.value("SH1req"), 1);
    double D = 0;
    double n = 0;
    for (int k = 1; k <= 5; ++k) {
        D += run.value("DH1(" + std::to_string(k) + ")");
        n += run.value("Nr(" + std::to_string(k) + ")");
    }
    EXPECT_NEAR(run.value("LH1") / (n / D), 1, 1e-6);
}

} // namespace
