// gearcap-cli --json answers with one JSON object whatever the command line does: a usage error, a
// refused input, and the listings of --inputs and --describe-inputs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

using json = nlohmann::json;
using Arguments = std::vector<std::string>;

struct UsageCase {
    const char* name;
    Arguments arguments;
    json option;
    json argument;
    const char* message;
    // A --json after an option that lacks its argument would be that argument.
    bool jsonFirstOnly = false;
};

class CliJsonUsage : public ::testing::TestWithParam<UsageCase> {};

// Wherever --json stands, a command line that cannot be used gives the object and exit status 2;
// without --json the same message goes to stderr.
TEST_P(CliJsonUsage, IsOneObjectNamingTheOption) {
    const UsageCase& c = GetParam();
    for (bool jsonFirst : {true, false}) {
        if (!jsonFirst && c.jsonFirstOnly) continue;
        Arguments arguments = c.arguments;
        arguments.insert(jsonFirst ? arguments.begin() : arguments.end(), "--json");
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.status, 2);
        const json object = json::parse(run.out);
        EXPECT_EQ(object["status"], 2);
        EXPECT_EQ(object["state"], "usage");
        EXPECT_EQ(object["message"], c.message);
        EXPECT_EQ(object["option"], c.option);
        EXPECT_EQ(object["argument"], c.argument);
    }
    const CliRun plain = runCli(c.arguments);
    EXPECT_EQ(plain.status, 2);
    EXPECT_TRUE(plain.out.empty());
    EXPECT_EQ(plain.err, "gearcap-cli: " + std::string(c.message) + "\nTry gearcap-cli --help\n");
}

INSTANTIATE_TEST_SUITE_P(
    Errors, CliJsonUsage,
    ::testing::Values(
        UsageCase{"UnknownOption", {"--frob"}, "--frob", nullptr, "unknown option \"--frob\""},
        UsageCase{"MissingArgument", {"--set"}, "--set", nullptr, "--set needs SYMBOL=VALUE", true},
        UsageCase{
            "UnknownSymbol",
            {"--set", "foo=1"},
            "--set",
            "foo=1",
            "--set foo=1: no input field has the symbol \"foo\" (gearcap-cli --describe-inputs lists them)"},
        UsageCase{
            "EmptySaveName", {"--save", ""}, "--save", "", "--save needs a base name, not an empty one"},
        UsageCase{"EmptyPdfName", {"--pdf", ""}, "--pdf", "", "--pdf needs a file name, not an empty one"},
        UsageCase{"StudyWithSave",
                  {"--vary", "z1=20,21", "--save", "x"},
                  nullptr,
                  nullptr,
                  "a study (--vary, --csv) or a sizing (--size) writes its CSV table only: no --dump, "
                  "--report, --inputs, --describe-inputs, --json, --save, --courses or --tooth-form"}),
    [](const auto& info) { return std::string(info.param.name); });

// "--json" as the argument of another option is that option's argument, not the output form.
TEST(CliJsonUsage, AnArgumentSpelledLikeTheOptionIsNoOption) {
    const CliRun run = runCli({"--frob", "--answer", "--json"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
}

// A refused input: the object names the message, the option as given and the field's symbol; from a
// case file the option names FILE:LINE.
TEST(CliJsonRefusal, NamesTheMessageOptionAndSymbol) {
    const TestFolder folder;
    const std::string caseFile = folder.path() + "/pair.case";
    std::ofstream(caseFile) << "z1=23\nmn=-2\n";
    const struct {
        Arguments arguments;
        std::string option;
        const char* symbol;
        std::string message;
    } cases[] = {
        {{"--set", "mn=0"}, "--set mn=0", "mn", "Normal module must be greater than 0"},
        {{"--case", caseFile},
         caseFile + ":2: mn=-2",
         "mn",
         "Normal module must be greater than 0\n" + std::string(caseFile) + ":2: mn=-2 is refused"},
    };
    for (const auto& c : cases) {
        Arguments arguments = c.arguments;
        arguments.push_back("--json");
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.status, 2);
        const json object = json::parse(run.out);
        EXPECT_EQ(object["status"], 2);
        EXPECT_EQ(object["state"], "refused");
        EXPECT_EQ(object["option"], c.option);
        EXPECT_EQ(object["symbol"], c.symbol);
        EXPECT_EQ(object["message"], c.message);
    }
}

// The listings hold what their text forms hold: the case reads back line for line, and every input
// is described with the same fields.
TEST(CliJsonListings, InputsAndTheirDescriptionsAsObjects) {
    const Arguments sets = {"--set", "z1=23", "--set", "Beta=12.5", "--set", "kvByIsoC=1"};
    Arguments inputs = sets;
    inputs.push_back("--inputs");
    const CliRun text = runCli(inputs);
    inputs.push_back("--json");
    const CliRun asJson = runCli(inputs);
    ASSERT_EQ(asJson.status, 0) << asJson.err;
    const json object = json::parse(asJson.out);
    EXPECT_EQ(object["state"], "inputs");
    std::string lines;
    std::string dialog;
    for (const json& input : object["inputs"]) {
        if (input["dialog"] != dialog) lines += "# " + input["dialog"].get<std::string>() + "\n";
        dialog = input["dialog"];
        lines += input["symbol"].get<std::string>() + "=" + input["value"].get<std::string>() + "\n";
    }
    EXPECT_EQ(lines, text.out);

    const CliRun described = runCli({"--describe-inputs"});
    const CliRun describedJson = runCli({"--describe-inputs", "--json"});
    ASSERT_EQ(describedJson.status, 0);
    std::string rows = "# symbol\tunit\taccepts\tvalue\tdialog\n";
    const json descriptions = json::parse(describedJson.out);
    for (const json& input : descriptions["inputs"])
        rows += input["symbol"].get<std::string>() + "\t" + input["unit"].get<std::string>() + "\t" +
                input["accepts"].get<std::string>() + "\t" + input["shown"].get<std::string>() + "\t" +
                input["dialog"].get<std::string>() + "\n";
    EXPECT_TRUE(rows == described.out); // a long text: not printed
    // The listing shows the field's digits, the object also the value to the last bit.
    for (const json& input : descriptions["inputs"])
        if (input["symbol"] == "aw") {
            EXPECT_EQ(input["shown"], "120.000");
            EXPECT_NE(input["value"], "120.000");
        }
}

} // namespace
