// gearcap-cli's sizing: each row the run of its case, the Pareto front against a brute-force
// filter, the wheel teeth, a fixed centre distance and the usage errors.
#include <numeric>
#include <optional>
#include <set>

#include "cli_runner.h"
#include "csv_rows.h"

namespace {

// A helical duty of 250 N·m (factors other than 1), two modules, two pinions, spur and helical.
const std::vector<std::string> kDuty{"--set", "Tjm=250", "--set", "KA=1.25"};
// The two pinions give five teeth pairs, since one pinion can be matched with several whole wheel
// tooth counts near 3.1 z1 (52.7 for 17 teeth, 58.9 for 19). With two values each of mn, Beta and
// bd that makes the 40 candidates the tests below count on; changing a list here changes that
// count.
const std::vector<std::string> kSmall{"--size",   "u=3.1",  "--vary",    "mn=3,4", "--vary",
                                      "z1=17,19", "--vary", "Beta=0,12", "--vary", "bd=0.6,1"};

std::vector<Row> sized(const std::vector<std::string>& more) {
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so works only in void
    // functions. After a failed run the caller still gets whatever rows were printed, so callers
    // check the row count or emptiness themselves.
    const CliRun run = runCli(with(with(kDuty, kSmall), more));
    EXPECT_EQ(run.status, 0) << run.err;
    return csvRows(run.out);
}

double number(const Row& row, const char* column) {
    return std::stod(row.at(column));
}

// The --set options of a row's case.
std::vector<std::string> caseSets(const Row& row) {
    // The case cell holds SYMBOL=VALUE items parted by blanks: "mn=3 z1=17" becomes --set mn=3
    // --set z1=17. An empty cell gives no options.
    std::vector<std::string> sets;
    std::istringstream items(row.at("case"));
    for (std::string item; items >> item;) {
        sets.push_back("--set");
        sets.push_back(item);
    }
    return sets;
}

// Each symbol must be both a column of the sizing table and a line of --dump, under the same
// spelling, because the tests look it up in both.
const char* const kCompared[] = {"SF1",     "SF2",     "SH1",      "SH2",      "SigmaF1",     "SigmaF2",
                                 "SigmaH1", "SigmaH2", "SigmaFP1", "SigmaHP2", "aw",          "d1",
                                 "d2",      "da1",     "da2",      "b",        "Epsilonalfa", "Epsilonbeta"};

TEST(CliSizing, EachRowIsTheRunOfTheDutyWithItsCase) {
    for (const char* split : {"sliding", "bending"}) {
        const std::vector<Row> rows = sized({"--shift-split", split});
        // The exact count comes first: without it an empty table would pass the loop below
        // unnoticed.
        ASSERT_EQ(rows.size(), 40u) << split; // 2 mn x 5 teeth pairs x 2 Beta x 2 bd
        for (const Row& row : rows) {
            ASSERT_EQ(row.at("state"), "valid") << row.at("message");
            EXPECT_EQ(row.at("rule"), split);
            // A process of its own for each row, 80 over both splits, so that nothing can carry
            // over from one candidate to the next as it might within the sizing.
            const CliRun single = runCli(with(with(kDuty, caseSets(row)), {"--dump"}));
            ASSERT_EQ(single.status, 0) << single.err;
            // 17 significant digits on both sides: equal texts are equal doubles.
            for (const char* symbol : kCompared)
                EXPECT_EQ(row.at(symbol), dumped(single, symbol))
                    << symbol << " of candidate " << row.at("variant");
            // The single run gets no --shift-split, so the shifts that the split chose can reach
            // it only through the case cell.
            EXPECT_EQ(row.at("x1"), dumped(single, "x1"));
            EXPECT_EQ(row.at("x2"), dumped(single, "x2"));
        }
    }
}

// --inputs of the duty and a row's case writes a complete case, which alone gives the row again.
TEST(CliSizing, TheInputsOfARowAreACompleteCase) {
    const TestFolder files;
    // How many candidates remain at the fixed centre distance is not counted here, but front() and
    // back() below need at least one row.
    const std::vector<Row> rows = sized({"--shift-split", "bending", "--set", "aw=120"});
    ASSERT_FALSE(rows.empty());
    for (const Row& row : {rows.front(), rows.back()}) {
        const CliRun inputs = runCli(with(with(kDuty, caseSets(row)), {"--inputs"}));
        ASSERT_EQ(inputs.status, 0) << inputs.err;
        const std::string file = files.path() + "/candidate.case";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the next run reads it.
        std::ofstream(file) << inputs.out;
        // The duty is not passed again: the torque and KA must come from the file, otherwise the
        // factors compared below would differ.
        const CliRun single = runCli({"--case", file, "--dump"});
        ASSERT_EQ(single.status, 0) << single.err;
        for (const char* symbol : kCompared)
            EXPECT_EQ(row.at(symbol), dumped(single, symbol))
                << symbol << " of candidate " << row.at("variant");
    }
}

// Each thread starts at the candidate its block begins with, whatever geometry it saw before.
TEST(CliSizing, OneAndEightThreadsWriteTheSameTable) {
    const CliRun one = runCli(with(with(kDuty, kSmall), {"--shift-split", "bending", "--jobs", "1"}));
    const CliRun eight = runCli(with(with(kDuty, kSmall), {"--shift-split", "bending", "--jobs", "8"}));
    ASSERT_EQ(one.status, 0) << one.err;
    // The whole output is compared as text, so neither the order of the rows nor a last digit may
    // depend on how the candidates are shared out.
    EXPECT_EQ(eight.out, one.out);
}

TEST(CliSizing, RowsComeLightestFirst) {
    const std::vector<Row> rows = sized({});
    ASSERT_EQ(rows.size(), 40u);
    for (std::size_t k = 1; k < rows.size(); ++k)
        EXPECT_LE(number(rows[k - 1], "mass"), number(rows[k], "mass")) << k;
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(number(row, "mass"), number(row, "mass1") + number(row, "mass2"));
}

// The margin worked from the row's own factors and the required values of --require and the case.
double margin(const Row& row, double SFreq, double SHreq) {
    // The smallest of the four quotients decides: with SF 1.56 against 1.3 and SH 1.21 against 1.1
    // the quotients are 1.2 and 1.1, so the margin is 1.1. From 1 on, all four factors meet their
    // required values.
    return std::min({number(row, "SF1") / SFreq, number(row, "SF2") / SFreq, number(row, "SH1") / SHreq,
                     number(row, "SH2") / SHreq});
}

TEST(CliSizing, TheParetoFrontIsEveryCandidateNoOtherBeats) {
    // SH from --require, SF from the case's SFmin.
    const std::vector<std::string> required{"--require", "SH=1.1", "--set", "SFmin=1.3"};
    const std::vector<Row> all = sized(required);
    const std::vector<Row> front = sized(with(required, {"--pareto"}));
    ASSERT_EQ(all.size(), 40u);
    std::set<std::string> expected;
    for (const Row& p : all) {
        // The margin column is checked against the factors first, because the filter below relies
        // on it.
        EXPECT_DOUBLE_EQ(number(p, "margin"), margin(p, 1.3, 1.1));
        EXPECT_EQ(p.at("passes"), margin(p, 1.3, 1.1) >= 1 ? "yes" : "no");
        bool beaten = false;
        for (const Row& q : all) {
            // q beats p when it is no worse in mass, centre distance and margin and better in at
            // least one. A lighter q with equal aw and margin beats p; a lighter q with a larger
            // aw does not. p needs no skipping when it meets itself, as it is never better than
            // itself, and two equal candidates both stay. A candidate that does not pass is not
            // barred from the front.
            const bool noWorse = number(q, "mass") <= number(p, "mass") &&
                                 number(q, "aw") <= number(p, "aw") &&
                                 number(q, "margin") >= number(p, "margin");
            const bool better = number(q, "mass") < number(p, "mass") || number(q, "aw") < number(p, "aw") ||
                                number(q, "margin") > number(p, "margin");
            beaten = beaten || (noWorse && better);
        }
        if (!beaten) expected.insert(p.at("variant"));
    }
    std::set<std::string> kept;
    for (const Row& row : front)
        kept.insert(row.at("variant"));
    // Sets of variant numbers compare the members whatever their order; the order by mass is
    // checked separately below.
    EXPECT_EQ(kept, expected);
    // The front must leave something out, or the comparison would also hold for an option that
    // filters nothing.
    EXPECT_LT(kept.size(), all.size());
    for (std::size_t k = 1; k < front.size(); ++k)
        EXPECT_LE(number(front[k - 1], "mass"), number(front[k], "mass"));
}

TEST(CliSizing, WheelTeethStayWithinTheToleranceAndHuntingPairsShareNoFactor) {
    const CliRun run = runCli({"--size", "u=3.5", "--size-tolerance", "0.05", "--hunting", "--vary", "mn=4",
                               "--vary", "bd=1", "--shift-split", "none"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Row> rows = csvRows(run.out);
    // z1 17 .. 40: 3.5 z1 +- 5 %, whole and without a common factor, counted here.
    std::size_t expected = 0;
    // The range of z2 is wide enough for both ends: 0.95 * 3.5 * 17 = 56.5 and 1.05 * 3.5 * 40 =
    // 147. The pair 20/70 meets the ratio exactly but shares the factor 10 and is not counted;
    // 20/71, at 3.55, is.
    for (int z1 = 17; z1 <= 40; ++z1)
        for (int z2 = 50; z2 <= 150; ++z2)
            expected += std::abs(z2 / static_cast<double>(z1) - 3.5) <= 0.05 * 3.5 && std::gcd(z1, z2) == 1;
    // With a single mn and bd and no variation of Beta, each teeth pair gives one row. The right
    // count together with the checks of each row shows that no pair is missing.
    EXPECT_EQ(rows.size(), expected);
    for (const Row& row : rows) {
        const int z1 = std::stoi(row.at("z1"));
        const int z2 = std::stoi(row.at("z2"));
        EXPECT_LE(std::abs(z2 / static_cast<double>(z1) - 3.5), 0.05 * 3.5) << z1 << "/" << z2;
        EXPECT_EQ(std::gcd(z1, z2), 1) << z1 << "/" << z2;
        EXPECT_DOUBLE_EQ(number(row, "u"), z2 / static_cast<double>(z1));
        EXPECT_EQ(row.at("x1"), "0");
        EXPECT_EQ(row.at("x2"), "0");
    }
}

TEST(CliSizing, AFixedCentreDistanceHoldsForEveryCandidate) {
    const CliRun run = runCli(with(with(kDuty, kSmall), {"--set", "aw=120"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Row> rows = csvRows(run.out);
    ASSERT_FALSE(rows.empty());
    for (const Row& row : rows) {
        EXPECT_NEAR(number(row, "aw"), 120, 1e-3) << row.at("variant");
        // The shift sum takes up the difference to 120 mm. At mn 3 a spur pair of 19 and 59 teeth
        // stands at 117 mm unshifted and needs a sum of about 1, while 17 and 53 teeth stand at
        // 105 mm and would need more than 5. The 1e-12 allows for rounding when x1 and x2 are
        // added.
        EXPECT_GE(number(row, "x1") + number(row, "x2"), -0.5 - 1e-12);
        EXPECT_LE(number(row, "x1") + number(row, "x2"), 2.0 + 1e-12);
    }
    // The mn 4 pairs would need shift sums far below -0.5 for 120 mm.
    EXPECT_TRUE(run.errHas("[sizing: 40 candidates, " + std::to_string(40 - rows.size()) +
                           " left out by their shift sum"))
        << run.err;
}

struct UsageCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    std::vector<std::string> arguments;
    // A part of the expected stderr text, searched for anywhere in it.
    const char* message;
};

class CliSizingUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliSizingUsage, IsRefusedWithAMessage) {
    const CliRun run = runCli(GetParam().arguments);
    // Status 2 marks refused arguments, as against 1 for a calculation that stops. Stdout must
    // stay empty, so a script that redirects the table does not take a message for rows.
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.errHas(GetParam().message)) << run.err;
    EXPECT_TRUE(run.out.empty());
}

// Apart from the cases on --size itself or on its absence, each gives a valid ratio, so that the
// refusal comes from the other option.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliSizingUsage,
    ::testing::Values(
        UsageCase{"NoRatio", {"--size", "3.5"}, "--size takes u=RATIO"},
        UsageCase{"RatioZero", {"--size", "u=0"}, "--size the ratio u must be a number above 0"},
        UsageCase{"ParetoAlone", {"--pareto"}, "--pareto needs --size"},
        UsageCase{"FaceWidthRatioAlone", {"--vary", "bd=0.5,1"}, "--vary bd=... needs --size"},
        UsageCase{"SplitUnknown",
                  {"--size", "u=3", "--shift-split", "equal"},
                  "--shift-split takes sliding, bending or none"},
        UsageCase{"ShiftSumTooLarge",
                  {"--size", "u=3", "--shift-sum", "2.5"},
                  "the shift sum must be from -0.5 to 2"},
        UsageCase{"OtherVariation",
                  {"--size", "u=3", "--vary", "x1=0,0.2"},
                  "--vary of a sizing takes mn, z1, Beta and bd, not x1"},
        UsageCase{
            "HalfTooth", {"--size", "u=3", "--vary", "z1=17.5"}, "z1=17.5 is not a whole number from 4 on"},
        UsageCase{"Sliced", {"--size", "u=3", "--slice", "1/2"}, "--slice splits studies, not sizings"},
        UsageCase{"Internal", {"--internal", "--size", "u=3"}, "--size sizes external gearing only"},
        UsageCase{"Dump", {"--size", "u=3", "--dump"}, "writes its CSV table only"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
