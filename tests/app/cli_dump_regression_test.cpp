// Every field of the data set after the cases of dumps/cases.txt, bit for bit as they were written:
// a change of structure or speed must leave every input, intermediate value, result and message
// as it was. The cases cover spur, helical, double helical, internal, thin-rim and large-module
// pairs, an undercut pinion and tips that interfere, the load factor methods, each spectrum method
// and both service life questions, and spectra of 20 levels, of level speeds and of an unloaded level.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

const std::filesystem::path kDumps = std::filesystem::path(__FILE__).parent_path() / "dumps";

struct DumpCase {
    std::string name;
    std::vector<std::string> arguments;
};

void PrintTo(const DumpCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<DumpCase> dumpCases() {
    std::vector<DumpCase> cases;
    std::ifstream table(kDumps / "cases.txt");
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        DumpCase c;
        words >> c.name;
        for (std::string word; words >> word;)
            c.arguments.push_back(word);
        c.arguments.push_back("--dump");
        cases.push_back(c);
    }
    return cases;
}

class CliDumpRegression : public ::testing::TestWithParam<DumpCase> {};

TEST_P(CliDumpRegression, EveryFieldAndMessageAsWritten) {
    const DumpCase& c = GetParam();
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(std::to_string(run.status) + "\n", slurp(kDumps / (c.name + ".status")));
    EXPECT_EQ(run.out, slurp(kDumps / (c.name + ".out")));
    EXPECT_EQ(run.err, slurp(kDumps / (c.name + ".err")));
}

// What each case saves loads back: every value it holds passes the rules of the reading.
TEST_P(CliDumpRegression, WhatTheCaseSavesLoadsBack) {
    std::vector<std::string> save = GetParam().arguments;
    save.pop_back(); // --dump
    const TestFolder folder;
    save.insert(save.end(), {"--save", folder.path() + "/case"});
    const CliRun saved = runCli(save);
    if (saved.status != 0) GTEST_SKIP() << "no valid calculation to save";
    const CliRun loaded = runCli({"--load", folder.path() + "/case.PEV"});
    EXPECT_NE(loaded.status, 2) << loaded.err;
    EXPECT_FALSE(loaded.errHas("can not be used for loading")) << loaded.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, CliDumpRegression, ::testing::ValuesIn(dumpCases()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (ch == '-') ch = '_';
    return name;
});

} // namespace
