// A calculation saved by gearcap-cli and loaded back gives the same results: the data file holds
// everything the calculation rests on, and loading brings the derived values up to date.
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

// The "SYMBOL VALUE" lines of the result columns.
std::map<std::string, double> results(const std::string& out) {
    std::map<std::string, double> values;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string symbol;
        double value = 0;
        if (words >> symbol >> value) values[symbol] = value;
    }
    return values;
}

struct RoundTripCase {
    const char* name;
    std::vector<std::string> sets;           // SYMBOL=VALUE of the saved calculation
    std::vector<std::string> afterLoad = {}; // what the user does in the spectrum dialog that loading opens
};

class CliRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(CliRoundTrip, LoadedCalculationGivesTheSavedResults) {
    const TestFolder folder;
    const std::string base = folder.path() + "/pair";
    std::vector<std::string> save;
    for (const std::string& set : GetParam().sets)
        save.insert(save.end(), {"--set", set});
    save.insert(save.end(), {"--save", base});
    const CliRun saved = runCli(save);
    ASSERT_EQ(saved.status, 0) << saved.err;
    std::vector<std::string> load = {"--load", base + ".PEV"};
    for (const std::string& set : GetParam().afterLoad)
        load.insert(load.end(), {"--set", set});
    const CliRun loaded = runCli(load);
    ASSERT_EQ(loaded.status, 0) << loaded.err;

    const auto before = results(saved.out);
    const auto after = results(loaded.out);
    ASSERT_FALSE(before.empty());
    for (const auto& [symbol, value] : before) {
        ASSERT_TRUE(after.count(symbol)) << symbol;
        // The file's 15 significant digits of aw and the tips: agreement to 1e-9 relative.
        EXPECT_NEAR(after.at(symbol), value, 1e-9 * std::max(1.0, std::fabs(value))) << symbol;
    }
}

const std::vector<std::string> kThreeLevels = {"enterSpectrum=1",  "p=3",
                                               "spectrumX(1)=1e5", "spectrumY(1)=1000",
                                               "spectrumX(2)=1e6", "spectrumY(2)=800",
                                               "spectrumX(3)=1e7", "spectrumY(3)=500",
                                               "computeFactors=1", "spectrumOk=1"};

// The factors Ka of an approximate method are not kept in the file: the spectrum dialog's O&k forms
// them again.
const std::vector<std::string> kOk = {"spectrumOk=1"};

std::vector<std::string> spectrum(const char* method) {
    std::vector<std::string> sets = {"loadInputMethod=2", method};
    sets.insert(sets.end(), kThreeLevels.begin(), kThreeLevels.end());
    return sets;
}

INSTANTIATE_TEST_SUITE_P(
    Calculations, CliRoundTrip,
    ::testing::Values(RoundTripCase{"OneLevel", {}}, RoundTripCase{"OneLevelHelical", {"Beta=15", "x1=0.3"}},
                      RoundTripCase{"ApproximateSpectrumByFigureA3", spectrum("spectrumMethod=1"), kOk},
                      RoundTripCase{"ApproximateSpectrumByEquationA2", spectrum("spectrumMethod=2"), kOk},
                      RoundTripCase{
                          "DirectEquivalentLoads",
                          {"loadInputMethod=3", "TFe1=2000", "THe1=2100", "TFe2=4000", "THe2=4200"}},
                      // Between 10^7 cycles and the knee the course with pitting permissible runs
                      // with its own exponent, which the file does not hold.
                      RoundTripCase{"PittingPermissible", {"pittingAllowed1=1", "NL1=1e8"}},
                      RoundTripCase{"MinerSpectrum", spectrum("spectrumMethod=3")},
                      RoundTripCase{"HaibachSpectrum", spectrum("spectrumMethod=4")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
