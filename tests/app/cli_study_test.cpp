// gearcap-cli's variant studies: rows against separate runs, thread counts, requirements, sorting,
// slices and a stopped variant.
#include "cli_runner.h"
#include "csv_rows.h"

namespace {

// A helical, shifted base case and four variants of it.
const std::vector<std::string> kStudy{"--set",  "x1=0.2",   "--set",  "b1=50",
                                      "--vary", "z1=18,21", "--vary", "Beta=0:10:10"};

// Each variant is calculated a second time as a plain run with the same inputs and compared as
// text, so a study that carried state from one variant into the next would show up here.
TEST(CliStudy, RowsEqualSeparateRunsOfTheSameInputs) {
    const CliRun study = runCli(with(kStudy, {"--jobs", "3"}));
    ASSERT_EQ(study.status, 0) << study.err;
    const std::vector<Row> rows = csvRows(study.out);
    ASSERT_EQ(rows.size(), 4u);
    // The last --vary changes fastest: Beta runs through 0 and 10 before z1 moves from 18 to 21.
    // The variant numbers count from 1 in this order.
    const char* const values[4][2] = {{"18", "0"}, {"18", "10"}, {"21", "0"}, {"21", "10"}};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row& row = rows[k];
        EXPECT_EQ(row.at("variant"), std::to_string(k + 1));
        EXPECT_EQ(row.at("z1"), values[k][0]);
        EXPECT_EQ(row.at("Beta"), values[k][1]);
        EXPECT_EQ(row.at("state"), "valid");
        // The base inputs of kStudy are repeated by hand, so a change of kStudy has to be made
        // here as well.
        const CliRun single =
            runCli({"--set", "x1=0.2", "--set", "b1=50", "--set", std::string("z1=") + values[k][0], "--set",
                    std::string("Beta=") + values[k][1], "--dump"});
        ASSERT_EQ(single.status, 0) << single.err;
        // 17 significant digits on both sides: equal texts are equal doubles.
        for (const char* symbol :
             {"SF1",      "SF2",     "SH1",     "SH2",      "SigmaF1",     "SigmaF2",     "SigmaFP1",
              "SigmaFP2", "SigmaH1", "SigmaH2", "SigmaHP1", "SigmaHP2",    "aw",          "d1",
              "d2",       "da1",     "da2",     "b",        "Epsilonalfa", "Epsilonbeta", "validityWarnings"})
            EXPECT_EQ(row.at(symbol), dumped(single, symbol)) << symbol << " of variant " << k + 1;
        EXPECT_EQ(row.at("b"), "50");
    }
    // The helix angle of 10° shows in the overlap ratio: b sin(Beta) / (pi mn) = 50 * 0.1736482 / 12.566371.
    EXPECT_NEAR(std::stod(rows[1].at("Epsilonbeta")), 0.690924, 1e-6);
    // A spur gear has no overlap, and the table writes the zero as a bare "0".
    EXPECT_EQ(rows[0].at("Epsilonbeta"), "0");
}

TEST(CliStudy, OneAndEightThreadsWriteTheSameRows) {
    const std::vector<std::string> study{"--vary",       "z1=17:24:1", "--vary",
                                         "x1=0:0.3:0.1", "--vary",     "mn=3.5,4"};
    // The grid has 8 * 4 * 2 = 64 variants. With eight threads they can finish in another order
    // than they started, yet the whole text, header included, has to match that of one thread.
    const CliRun one = runCli(with(study, {"--jobs", "1"}));
    const CliRun eight = runCli(with(study, {"--jobs", "8"}));
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(csvRows(one.out).size(), 64u);
    EXPECT_EQ(eight.out, one.out);
}

// The parts are joined as raw bytes, so the header can stand in the first slice only and each
// slice has to end with a line break. Variant numbers must also run on through the slices instead
// of starting again at 1.
TEST(CliStudy, SlicesConcatenateIntoTheWhole) {
    const TestFolder files;
    const std::string& folder = files.path();
    const CliRun whole = runCli(with(kStudy, {"--vary", "mn=3,4,5"}));
    ASSERT_EQ(whole.status, 0) << whole.err;
    std::string parts;
    // Two by two by three values give 12 variants, which five slices cannot share evenly; a
    // rounding error at a boundary would lose or repeat a row.
    for (const char* slice : {"1/5", "2/5", "3/5", "4/5", "5/5"}) {
        // The first character of the slice is its number, which works as long as there are at most
        // nine slices.
        const std::string file = folder + "/part" + std::string(1, slice[0]) + ".csv";
        const CliRun part = runCli(with(kStudy, {"--vary", "mn=3,4,5", "--slice", slice, "--csv", file}));
        ASSERT_EQ(part.status, 0) << part.err;
        // With the table going to a file nothing of it may appear on stdout.
        EXPECT_TRUE(part.out.empty());
        parts += slurp(file);
    }
    EXPECT_EQ(parts, whole.out);
    EXPECT_EQ(csvRows(whole.out).size(), 12u);
}

TEST(CliStudy, RequireMarksAndOnlyPassingKeepsTheRowsThatMeetIt) {
    // On the defaults module 4 fails SF 1.4 and module 5 meets it but not SH 0.9 (SH1 0.88).
    const std::vector<std::string> study{"--vary", "mn=4,5,6,7", "--require", "SF=1.4,SH=0.9"};
    const CliRun marked = runCli(study);
    ASSERT_EQ(marked.status, 0) << marked.err;
    const std::vector<Row> rows = csvRows(marked.out);
    ASSERT_EQ(rows.size(), 4u);
    std::vector<std::string> kept;
    for (const Row& row : rows) {
        // SF=1.4 stands for both gears, so SF1 and SF2 each have to reach it, and likewise SH. The
        // test reads the cells as numbers, which needs all four variants to be valid: a stopped
        // one has an empty SF1, and std::stod throws on that.
        const bool meets = std::stod(row.at("SF1")) >= 1.4 && std::stod(row.at("SF2")) >= 1.4 &&
                           std::stod(row.at("SH1")) >= 0.9 && std::stod(row.at("SH2")) >= 0.9;
        EXPECT_EQ(row.at("passes"), meets ? "yes" : "no") << row.at("mn");
        if (meets) kept.push_back(row.at("mn"));
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"6", "7"}));
    const CliRun only = runCli(with(study, {"--only-passing"}));
    std::vector<std::string> onlyKept;
    for (const Row& row : csvRows(only.out))
        onlyKept.push_back(row.at("mn"));
    EXPECT_EQ(onlyKept, kept);
    // The summary line counts the two rows that pass, modules 6 and 7.
    EXPECT_TRUE(only.errHas(", " + std::to_string(kept.size()) + " meet the requirements]"));
}

// The factors --require does not name are required as the case requires them (SFmin, SHmin).
TEST(CliStudy, RequireTakesTheCasesRequiredSafetyFactorsForWhatItDoesNotName) {
    // The first study names no factor and takes both limits from the case, the second names SF and
    // takes SH from the case. The third shows that named limits win: with the case's 3 and 3 in
    // force, modules 6 and 7 would not be the result.
    const std::vector<std::vector<std::string>> studies{
        {"--set", "SFmin=1.4", "--set", "SHmin=0.9", "--require", ""},
        {"--set", "SHmin=0.9", "--require", "SF=1.4"},
        {"--set", "SFmin=3", "--set", "SHmin=3", "--require", "SF=1.4,SH=0.9"},
    };
    for (const std::vector<std::string>& study : studies) {
        const CliRun run = runCli(with(study, {"--vary", "mn=4,5,6,7", "--only-passing"}));
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> kept;
        for (const Row& row : csvRows(run.out))
            kept.push_back(row.at("mn"));
        // The message shows the first --set input and the --require text, which together tell the
        // three studies apart.
        EXPECT_EQ(kept, (std::vector<std::string>{"6", "7"})) << study[1] << " " << study.back();
    }
}

TEST(CliStudy, SortOrdersByAColumnFallingWithAMinus) {
    // The values are given in mixed order, so neither the input order nor its reverse could pass
    // for a sorted table. At the default module 4 the diameters are 68, 92, 76 and 84 mm.
    const CliRun run = runCli({"--vary", "z1=17,23,19,21", "--sort", "-d1"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> order;
    for (const Row& row : csvRows(run.out))
        order.push_back(row.at("z1"));
    EXPECT_EQ(order, (std::vector<std::string>{"23", "21", "19", "17"}));
}

// One study gives all three outcomes: da1 = 84 leaves tips too short for a contact ratio of 1, 88
// is the default tip diameter, and -3 breaks the field's rule. The exit status is still 0, since
// the study itself ran to its end.
TEST(CliStudy, StoppedAndRefusedVariantsKeepTheirMessageInTheirRow) {
    const CliRun run = runCli({"--set", "da2=164", "--vary", "da1=84,88,-3"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Row> rows = csvRows(run.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at("state"), "stopped");
    EXPECT_EQ(rows[0].at("message"), "The total contact ratio εγ is below 1. Change the gear geometry.");
    // A variant without results keeps its row but leaves the result cells empty, so a reader of
    // the table must not expect a number there.
    EXPECT_EQ(rows[0].at("SF1"), "");
    EXPECT_EQ(rows[1].at("state"), "valid");
    EXPECT_EQ(rows[1].at("message"), "");
    EXPECT_EQ(rows[2].at("state"), "refused");
    EXPECT_EQ(rows[2].at("message"), "Invalid input of the pinion tip diameter da1");
    // The variants' messages are in their rows, not on stderr.
    EXPECT_EQ(run.err, "[study: 3 variants, 1 valid, 1 stopped, 1 refused]\n");
}

TEST(CliStudy, CsvAloneStudiesTheCaseItself) {
    // --csv without --vary makes a study of one variant, and "-" sends the table to stdout. The
    // pitch diameter follows the input: 21 * 4 = 84 mm.
    const CliRun run = runCli({"--set", "z1=21", "--csv", "-"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Row> rows = csvRows(run.out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("d1"), "84");
}

TEST(CliStudy, AFileThatCannotBeWrittenExitsOne) {
    const TestFolder folder;
    // The folder does not exist, so the file cannot be created. This gives status 1, unlike the
    // usage errors below, which give 2.
    const CliRun run = runCli({"--vary", "z1=18,20", "--csv", folder.path() + "/no/such/folder/study.csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.errHas("cannot write the CSV file"));
}

struct StudyUsageCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

class CliStudyUsage : public ::testing::TestWithParam<StudyUsageCase> {};

// The empty stdout matters to scripts: a refused command line must not leave a header or a first
// row that looks like the start of a table.
TEST_P(CliStudyUsage, ExitsTwoWithAMessage) {
    const CliRun run = runCli(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.errHas(GetParam().message)) << run.err;
    EXPECT_TRUE(run.out.empty());
}

// BeyondTheVariantNumbers varies seven inputs over 1000 values each, 1e21 variants, while a 64-bit
// number ends near 1.8e19; six such inputs, 1e18, would still fit. The count must therefore be
// checked before it is multiplied out, or it would wrap round to a small number.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliStudyUsage,
    ::testing::Values(
        StudyUsageCase{
            "UnknownSymbol", {"--vary", "zz9=1,2"}, "--vary no input field has the symbol \"zz9\""},
        StudyUsageCase{"ZeroStep", {"--vary", "mn=2:4:0"}, "--vary the step must be"},
        StudyUsageCase{
            "SliceBeyondItsParts", {"--vary", "z1=18,20", "--slice", "4/3"}, "--slice needs 1 <= K <= N"},
        StudyUsageCase{"NoJobs", {"--vary", "z1=18,20", "--jobs", "0"}, "--jobs takes a whole number"},
        StudyUsageCase{
            "RequireOfAnotherFactor", {"--vary", "z1=18", "--require", "KH=1"}, "--require \"KH=1\""},
        StudyUsageCase{
            "SortByNoColumn", {"--vary", "z1=18", "--sort", "SF9"}, "--sort names no column: \"SF9\""},
        StudyUsageCase{"OnlyPassingWithoutRequire", {"--vary", "z1=18", "--only-passing"}, "needs --require"},
        StudyUsageCase{"StudyWithDump", {"--vary", "z1=18", "--dump"}, "writes its CSV table only"},
        StudyUsageCase{"TopWithoutSort", {"--vary", "z1=18,20", "--top", "1"}, "--top needs --sort"},
        StudyUsageCase{"TopOfNone",
                       {"--vary", "z1=18,20", "--sort", "SF1", "--top", "0"},
                       "--top takes a whole number from 1 on"},
        StudyUsageCase{"CsvWithoutName", {"--vary", "z1=18,20", "--csv", ""}, "--csv needs a file name"},
        StudyUsageCase{"BeyondTheVariantNumbers",
                       {"--vary", "b1=1:1000:1", "--vary", "b2=1:1000:1", "--vary", "z1=1:1000:1", "--vary",
                        "z2=1:1000:1", "--vary", "mn=1:1000:1", "--vary", "x1=1:1000:1", "--vary",
                        "x2=1:1000:1"},
                       "--vary gives more than 18446744073709551615 variants"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
