// Extreme but accepted inputs through gearcap-cli: every run either gives finite numbers in the result
// columns, the data set and the results report, or stops with a message; none crashes or hangs.
#include <cctype>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

struct ExtremeCase {
    const char* name;
    std::vector<std::string> options; // --internal and --set SYMBOL=VALUE pairs, as given to the program
};

// Words of the output that a non-finite double prints as, in either case and with a sign.
bool isNonFiniteWord(std::string word) {
    if (!word.empty() && (word[0] == '-' || word[0] == '+')) word.erase(0, 1);
    for (char& c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word == "nan" || word == "inf" || word == "infinity" || word.rfind("nan(", 0) == 0;
}

std::vector<std::string> nonFiniteWords(const std::string& text) {
    std::vector<std::string> found;
    std::istringstream words(text);
    for (std::string word; words >> word;)
        if (isNonFiniteWord(word)) found.push_back(word);
    return found;
}

class CliExtremes : public ::testing::TestWithParam<ExtremeCase> {};

// A run ends valid (0) or stopped with a message (1), never by a crash (other status) or a hang (124).
void expectFiniteOrStopped(const CliRun& run) {
    ASSERT_TRUE(run.status == 0 || run.status == 1) << "status " << run.status << "\n" << run.err;
    EXPECT_EQ(run.err.find("is not a finite number"), std::string::npos) << run.err;
    EXPECT_EQ(nonFiniteWords(run.out), std::vector<std::string>{}) << run.out;
    if (run.status == 1) {
        EXPECT_FALSE(run.err.empty()) << "a stopped run names its reason";
    }
}

TEST_P(CliExtremes, GiveFiniteResultsOrStopWithAMessage) {
    for (const char* output : {"--dump", "--report"}) {
        std::vector<std::string> arguments = GetParam().options;
        arguments.push_back(output);
        SCOPED_TRACE(output);
        expectFiniteOrStopped(runCli(arguments));
    }
}

std::vector<std::string> set(std::initializer_list<const char*> assignments, bool internal = false) {
    std::vector<std::string> options;
    if (internal) options.push_back("--internal");
    for (const char* assignment : assignments) {
        options.push_back("--set");
        options.push_back(assignment);
    }
    return options;
}

INSTANTIATE_TEST_SUITE_P(
    AcceptedInputs, CliExtremes,
    ::testing::Values(
        // Tooth numbers
        ExtremeCase{"FewestPinionTeeth", set({"z1=6"})}, ExtremeCase{"ManyPinionTeeth", set({"z1=150"})},
        ExtremeCase{"ManyWheelTeeth", set({"z2=500"})},
        ExtremeCase{"NearlyEqualTeeth", set({"z1=10", "z2=11"})},
        ExtremeCase{"InternalFewestPinionTeeth", set({"z1=8", "z2=-60"}, true)},
        ExtremeCase{"InternalWheelNearThePinion", set({"z2=-25"}, true)},
        ExtremeCase{"InternalManyWheelTeeth", set({"z2=-200"}, true)},
        // Modules
        ExtremeCase{"SmallModule", set({"mn=0.1"})}, ExtremeCase{"LargeModule", set({"mn=50"})},
        ExtremeCase{"InternalLargeModule", set({"mn=30"}, true)},
        // Shifts
        ExtremeCase{"NegativePinionShift", set({"x1=-1"})}, ExtremeCase{"LargePinionShift", set({"x1=2"})},
        ExtremeCase{"LargeWheelShift", set({"x2=2"})},
        ExtremeCase{"LargeShiftSum", set({"x1=1.5", "x2=1.5"})},
        ExtremeCase{"OppositeShifts", set({"x1=0.8", "x2=-0.8"})},
        ExtremeCase{"InternalNegativeWheelShift", set({"x2=-1"}, true)},
        ExtremeCase{"InternalCutterShift", set({"x0=-0.5"}, true)},
        // Helix and pressure angles, basic rack
        ExtremeCase{"Spur", set({"Beta=0"})}, ExtremeCase{"SteepHelix", set({"Beta=45"})},
        ExtremeCase{"VerySteepHelix", set({"Beta=60"})}, ExtremeCase{"RightAngleHelix", set({"Beta=90"})},
        ExtremeCase{"ObtuseHelix", set({"Beta=120"})},
        ExtremeCase{"InternalSteepHelix", set({"Beta=45"}, true)},
        ExtremeCase{"SmallPressureAngle", set({"Alfan=10"})},
        ExtremeCase{"LargePressureAngle", set({"Alfan=30"})},
        ExtremeCase{"SharpRackTips", set({"RofP1*=0", "RofP2*=0"})},
        ExtremeCase{"InternalSharpCutter", set({"RofP2*=0"}, true)},
        ExtremeCase{"HighAddenda", set({"haP1*=1.4", "haP2*=1.4"})},
        // Face widths
        ExtremeCase{"NarrowFaces", set({"b1=1", "b2=1"})},
        ExtremeCase{"WideFaces", set({"b1=1000", "b2=1000"})},
        // Loads, speeds and lives
        ExtremeCase{"TinyLoad", set({"Ftjm=1e-6"})}, ExtremeCase{"HugeLoad", set({"Ftjm=1e9"})},
        ExtremeCase{"InternalHugeLoad", set({"Ftjm=1e8"}, true)},
        ExtremeCase{"CreepingSpeed", set({"n1=1e-6"})}, ExtremeCase{"HighSpeed", set({"n1=100000"})},
        ExtremeCase{"OneCycle", set({"NL1=1"})}, ExtremeCase{"EndlessLife", set({"NL1=1e20"})},
        // Accuracy grades
        ExtremeCase{"FinestGrades", set({"IT1=1", "IT2=1"})},
        ExtremeCase{"CoarsestGrades", set({"IT1=11", "IT2=11"})},
        // Materials and lubricant
        ExtremeCase{"WeakMaterial", set({"SigmaHlim1=200", "SigmaFlim1=100"})},
        ExtremeCase{"SoftModulus", set({"E1=1000"})},
        ExtremeCase{"RoughFlanks", set({"RzH1=100", "RzF1=100"})}, ExtremeCase{"ThinOil", set({"nu=1"})},
        ExtremeCase{"ThickOil", set({"nu=10000"})}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
