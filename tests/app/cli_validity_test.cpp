// Nothing invalid passes as valid through gearcap-cli: a run that says it is invalid ends stopped,
// values no dialog takes do not get into the data set, an edit of one dialog does not silently
// change another's input, and the messages say what is the matter.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

using json = nlohmann::json;
using Arguments = std::vector<std::string>;

Arguments operator+(Arguments a, const Arguments& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Arguments sets(std::initializer_list<const char*> values) {
    Arguments arguments;
    for (const char* value : values)
        arguments.insert(arguments.end(), {"--set", value});
    return arguments;
}

// A level's load factor typed after the spectrum was confirmed makes the equivalent stress of the
// run incalculable: the run says so and ends stopped, with no safety factor.
TEST(CliValidity, ARunThatSaysItIsInvalidEndsStopped) {
    Arguments arguments = sets({"loadInputMethod=2", "spectrumOk=1", "KHbeta(1)=1e50"});
    const CliRun run = runCli(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.errHas("Calculation is invalid - D (SigmaF1eq) cannot be calculated")) << run.err;
    EXPECT_FALSE(run.outHas("SF1")) << run.out;
    arguments.push_back("--json");
    const json object = json::parse(runCli(arguments).out);
    EXPECT_EQ(object["status"], 1);
    EXPECT_EQ(object["state"], "stopped");
    EXPECT_FALSE(object.contains("results"));
}

// A study of the face width has the varied input b and the result b under names of their own, and a
// variant that stops has no number in its row.
TEST(CliValidity, AStudyHasUniqueColumnsAndNoNumberOfAStoppedVariant) {
    const CliRun run = runCli({"--vary", "b=50,1e308", "--require", "SF=1"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string header = run.out.substr(0, run.out.find('\n'));
    EXPECT_NE(header.find(",b,state,"), std::string::npos) << header;
    EXPECT_NE(header.find(",result.b,"), std::string::npos) << header;
    EXPECT_EQ(run.out.find("nan"), std::string::npos);
    EXPECT_NE(run.out.find("\n2,1e308,stopped,"), std::string::npos) << run.out;
}

// The required safety factors of the service life dialog exist while it is open only, so that they
// no longer clear the one level's required life; opening the dialog leaves that life alone.
TEST(CliValidity, TheServiceLifeDialogLeavesTheOneLevelLifeAlone) {
    const CliRun closed = runCli(sets({"SF1req=3"}));
    EXPECT_EQ(closed.status, 2);
    EXPECT_TRUE(closed.errHas("the service life dialog is not open")) << closed.err;
    const CliRun visited = runCli(sets({"serviceLifeOpen=1", "serviceLifeBack=1"}) + Arguments{"--dump"});
    EXPECT_TRUE(visited.outHas("NL1 60000000")) << visited.out.substr(0, 200);
    EXPECT_TRUE(visited.outHas("NL2 30000000"));
}

// A data file or a cleared field that leaves one level without its required life is not calculated
// with a life of 0: the run says what is missing.
TEST(CliValidity, OneLevelWithoutItsRequiredLifeIsNotCalculated) {
    const TestFolder folder;
    ASSERT_EQ(runCli({"--save", folder.path() + "/pair"}).status, 0);
    std::string bytes = slurp(folder.path() + "/pair.PEV");
    const std::string life = " 6.00000000000000E+0007";
    ASSERT_NE(bytes.find(life), std::string::npos);
    bytes.replace(bytes.find(life), life.size(), " 0.00000000000000E+0000");
    std::ofstream(folder.path() + "/zero.PEV", std::ios::binary) << bytes;
    const CliRun run = runCli({"--load", folder.path() + "/zero.PEV"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Not entered the required service life NL1, NL2.\n");
    EXPECT_TRUE(run.out.empty());
}

// Messages that say what is the matter: a field the material disables, and no message of a face
// width that the dimensions dialog computes before its check boxes act.
TEST(CliValidity, MessagesSayWhatIsTheMatter) {
    const CliRun disabled = runCli(sets({"Re1=900"}));
    EXPECT_EQ(disabled.status, 2);
    EXPECT_EQ(disabled.err,
              "gearcap-cli: --set Re1=900 is refused: it is disabled for the pinion material of type Eh\n");
    const CliRun full = runCli(sets({"fullPinion=1"}));
    EXPECT_EQ(full.status, 0) << full.err;
    EXPECT_FALSE(full.errHas("is not positive")) << full.err;
}

} // namespace
