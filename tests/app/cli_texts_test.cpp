// The messages of gearcap-cli, as runs that stop, refuse or warn give them, and its help hold none
// of the typos, Czech words or spelled-out symbols of old.
#include <string>
#include <vector>

#include "app/cli_runner.h"
#include "support/forbidden_texts.h"

namespace {

struct MessageCase {
    const char* name;
    std::vector<std::string> arguments;
};

// Each provokes messages of another part: refused fields, a stopped run, the rim question, the
// loading and spectrum checks, the validity restrictions, the cutter of an annulus.
const MessageCase kMessages[] = {
    {"Help", {"--help"}},
    {"InputListing", {"--describe-inputs"}},
    {"Defaults", {}},
    {"NotANumber", {"--set", "mn=abc"}},
    {"TooFewTeeth", {"--set", "z1=3"}},
    {"TipsTooLarge", {"--set", "da1=84", "--set", "da2=164"}},
    {"RimQuestion", {"--set", "fullWheel=0", "--set", "sR2=2", "--answer", "resume"}},
    {"BoreDoesNotFit", {"--set", "fullWheel=0", "--set", "dh2=149"}},
    {"SpectrumWithoutFactors",
     {"--set", "loadInputMethod=2", "--set", "spectrumMethod=3", "--set", "enterSpectrum=1", "--set",
      "spectrumOk=1"}},
    {"EquivalentLoadsMissing", {"--set", "loadInputMethod=3", "--set", "loadingOk=1"}},
    {"NegativeFactor", {"--set", "KFalfa=-1"}},
    {"ValidityOfAPressureAngle", {"--set", "Alfan=27"}},
    {"Annulus", {"--internal", "--set", "z0=25.5"}},
    {"HelicalOverThirtyDegrees", {"--set", "Beta=32", "--set", "kvByIsoC=1"}},
};

class CliTexts : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CliTexts, AreInCorrectEnglish) {
    const CliRun run = runCli(GetParam().arguments);
    // The symbols of the listings (SigmaF1, n1ekv) are the data set's names that --set takes.
    const bool symbolsShown =
        GetParam().name != std::string("Help") && GetParam().name != std::string("InputListing");
    for (const std::string* text : {&run.err, &run.out}) {
        if (text == &run.out && symbolsShown) continue; // the result columns: "SYMBOL VALUE"
        for (std::string_view bad : gearcap::testing::kForbiddenInShownTexts)
            EXPECT_EQ(text->find(bad), std::string::npos) << "\"" << bad << "\" in:\n" << *text;
        if (!symbolsShown) continue;
        for (std::string_view spelled : gearcap::testing::kSpelledSymbols)
            EXPECT_EQ(text->find(spelled), std::string::npos) << "\"" << spelled << "\" in:\n" << *text;
    }
    EXPECT_FALSE(run.err.empty() && run.out.empty());
}

INSTANTIATE_TEST_SUITE_P(Runs, CliTexts, ::testing::ValuesIn(kMessages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
