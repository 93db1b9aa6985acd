// gearcap-cli's vocabulary for scripts: cases printed by --inputs and read back by --case, the list
// of inputs, JSON, spectrum tables, the power field and the messages at the edges.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

// Puts "--set" before each value and keeps their order: {"z1=3", "mn=2"} becomes four arguments.
// The order counts, because a later setting can reset an earlier one, as gearingType does to z1 in
// CliMainWindow below.
std::vector<std::string> sets(std::initializer_list<const char*> values) {
    std::vector<std::string> arguments;
    for (const char* value : values) {
        arguments.push_back("--set");
        arguments.push_back(value);
    }
    return arguments;
}

// Joins two ready argument lists, the second after the first. The left operand is taken by value,
// so a shared list is not changed by the joining.
std::vector<std::string> operator+(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Appends arguments as they stand, without "--set", which makes it the helper for options such as
// --dump, --json or a file name. An empty `more` returns the list unchanged.
std::vector<std::string> with(std::vector<std::string> arguments, std::initializer_list<const char*> more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

std::string writeFile(const TestFolder& folder, const std::string& name, const std::string& text) {
    const std::string path = folder.path() + "/" + name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a run is given the path to read.
    std::ofstream(path) << text;
    return path;
}

struct RoundTripCase {
    std::string name;
    std::vector<std::string> arguments;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const RoundTripCase& c, std::ostream* out) {
    *out << c.name;
}

// The "SYMBOL VALUE" lines of `a` that `b` does not have, side by side with b's.
std::string differingLines(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    std::string diff;
    std::string l, r;
    while (true) {
        // The single | is deliberate: it evaluates both sides, so each pass takes a line from both
        // texts. With || the right text would not advance while the left still had lines, and
        // every pair would be out of step.
        const bool more =
            static_cast<bool>(std::getline(left, l)) | static_cast<bool>(std::getline(right, r));
        // Ends only when both texts are used up, so lines that the longer one has in addition are
        // reported too.
        if (!more) return diff;
        if (l != r) diff += l + " | " + r + "\n";
        // Once a stream has run out, getline leaves its string untouched. Without clearing, the
        // last line of the shorter text would be compared again with each further line of the
        // longer one; cleared, it shows as an empty side, such as " | z2 40".
        l.clear();
        r.clear();
    }
}

class CliCaseRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// The case printed after the options, read back from the program start, gives the same data set
// bit for bit: every field of --dump after the run.
TEST_P(CliCaseRoundTrip, GivesTheSameDataSet) {
    const TestFolder folder;
    const RoundTripCase& c = GetParam();
    const CliRun original = runCli(with(c.arguments, {"--dump"}));
    const CliRun printed = runCli(with(c.arguments, {"--inputs"}));
    // Only the printing run must succeed here, as its output becomes the case file. The status of
    // the dump run is compared further down instead.
    ASSERT_EQ(printed.status, 0) << printed.err;
    const std::string file = writeFile(folder, "case.txt", printed.out);
    const CliRun replayed = runCli({"--case", file, "--dump"});
    // Compared with the first run's status, not with 0, so a case that ends stopped would have to
    // end stopped again when read back.
    EXPECT_EQ(replayed.status, original.status) << replayed.err;
    // Only the differing pairs of lines appear on failure, followed by the printed case that led
    // to them.
    EXPECT_EQ(differingLines(original.out, replayed.out), "") << printed.out;
    // Printing the replayed case must give the same text, which also catches a line that --inputs
    // adds, drops or words differently although the data set is equal.
    EXPECT_EQ(runCli({"--case", file, "--inputs"}).out, printed.out) << "the case of the case is itself";
}

// Eight settings: the switch to entering and the number of levels come before the fields of the
// levels, whose loads fall from 3000 to 1000 while their X values rise.
const std::vector<std::string> kThreeLevels =
    sets({"enterSpectrum=1", "p=3", "spectrumX(1)=1e5", "spectrumX(2)=1e6", "spectrumX(3)=1e7",
          "spectrumY(1)=3000", "spectrumY(2)=2000", "spectrumY(3)=1000"});

// Builds the settings in the order a user would make them: input method, spectrum method, the
// three levels, then `closing`. The confirmation spectrumOk=1 belongs last in `closing`, after
// everything it confirms. For spectrum("3", {"factorsOne=1", "spectrumOk=1"}) that is 1 + 1 + 8 +
// 2 = 12 settings, or 24 arguments.
std::vector<std::string> spectrum(const char* method, std::initializer_list<const char*> closing) {
    std::vector<std::string> arguments = sets({"loadInputMethod=2"});
    arguments.push_back("--set");
    arguments.push_back(std::string("spectrumMethod=") + method);
    arguments.insert(arguments.end(), kThreeLevels.begin(), kThreeLevels.end());
    for (const char* set : closing) {
        arguments.push_back("--set");
        arguments.push_back(set);
    }
    return arguments;
}

// The names become parts of the test names, so they must be unique and hold only letters and
// digits. The spectrum cases go through methods 1 to 4; the one with forces sets loadAsForce
// before the levels are typed, and method 4 appears once more there with cumulativeX=0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliCaseRoundTrip,
    ::testing::Values(
        RoundTripCase{"Defaults", {}}, RoundTripCase{"Internal", sets({"gearingType=2", "z1=25", "x1=0.2"})},
        RoundTripCase{"Helical", sets({"z1=23", "z2=79", "mn=3", "Beta=15", "x1=0.3", "x2=-0.1", "b1=50",
                                       "b2=50", "Tjm=400", "n1=1500", "doubleHelical=1", "Alfan=17.5"})},
        RoundTripCase{"KvByMethodC", sets({"kvByIsoC=1", "Beta=12"})},
        RoundTripCase{"SpectrumFigA3", spectrum("1", {"Tjm=1000", "spectrumOk=1"})},
        RoundTripCase{"SpectrumEqA2", spectrum("2", {"Tjm=1000", "spectrumOk=1"})},
        RoundTripCase{"SpectrumMiner", spectrum("3", {"factorsOne=1", "spectrumOk=1"})},
        RoundTripCase{"SpectrumHaibach", spectrum("4", {"computeFactors=1", "spectrumOk=1"})},
        RoundTripCase{"SpectrumPerLevelForces",
                      with(sets({"loadAsForce=1"}), {}) +
                          spectrum("4", {"cumulativeX=0", "computeFactors=1", "spectrumOk=1"})},
        RoundTripCase{"DirectEquivalentLoads",
                      sets({"loadInputMethod=3", "TFe1=2000", "THe1=2100", "TFe2=2000", "THe2=2000"})},
        RoundTripCase{"ServiceLifeForGivenSafety",
                      sets({"serviceLifeOpen=1", "serviceLifeHypothesis=3", "SF1req=1.3",
                            "serviceLifeEnterSpectrum=1", "spectrumOk=1", "serviceLifeBack=1"})},
        RoundTripCase{"SafetyForGivenLife",
                      sets({"serviceLifeOpen=1", "lifeForGivenSF=0", "serviceLifeEnterSpectrum=1",
                            "spectrumOk=1", "serviceLifeBack=1"})},
        RoundTripCase{"MaterialsAndFactors", sets({"materialLine1=16", "Re1=500", "materialKind2=4", "Kv=1.2",
                                                   "fZCa=2", "oilTemperature=2", "YF1=1.6"})},
        RoundTripCase{"MethodC", sets({"methodCBox=1", "helixModification=2", "modificationSize=12"})}),
    [](const auto& info) { return info.param.name; });

// The data set holds angles in radians, as the JSON dump below shows for Alfan, while --set takes
// degrees. The printed case must therefore convert back to 15, or reading it again would give
// another angle.
TEST(CliCase, PrintsAnglesInDegreesAndChoicesByNumber) {
    const CliRun run =
        runCli(with(sets({"Beta=15", "doubleHelical=1", "kvByIsoC=1", "materialKind1=4"}), {"--inputs"}));
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* line :
         {"Beta=15", "doubleHelical=1", "kvByIsoC=1", "materialKind1=4", "# Gearing geometry"})
        EXPECT_TRUE(run.outHas(line)) << line << "\n" << run.out;
}

TEST(CliCase, ARefusedLineNamesTheFileAndLine) {
    const TestFolder folder;
    // Comment and blank lines count towards the line number: mn=0 stands on the fourth line, hence
    // ":4:" in the message. The remark after it is not part of the value and is left out of the
    // refusal.
    const std::string file = writeFile(folder, "bad.txt", "# two lines\nz1=23\n\nmn=0   # no module\n");
    const CliRun run = runCli({"--case", file});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "Normal module must be greater than 0\ngearcap-cli: " + file + ":4: mn=0 is refused\n");
    const CliRun unknown = runCli({"--case", writeFile(folder, "unknown.txt", "zz=1\n")});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.errHas("unknown.txt:1: zz=1: no input field has the symbol \"zz\"")) << unknown.err;
}

// The main window's choices by their symbols: the gearing resets every input, back and forth.
TEST(CliMainWindow, ChoicesHaveSymbols) {
    const CliRun defaults = runCli({"--dump"});
    // z1=30 is set before the gearing changes, so finding z1 at its default of 20 afterwards shows
    // that the change reset it, even though the gearing itself ends where it began.
    const CliRun there = runCli(with(sets({"z1=30", "gearingType=2", "gearingType=1"}), {"--dump"}));
    EXPECT_TRUE(there.outHas("z1 20")) << "the gearing's reset";
    EXPECT_TRUE(there.outHas("KHbeta 1.3"));
    // One choice moves another field along: kvByIsoC=1 also turns KHbetaMethod from its default
    // "primo" into ISO_C.
    const CliRun methodC = runCli(with(sets({"kvByIsoC=1"}), {"--dump"}));
    EXPECT_TRUE(methodC.outHas("kvByIsoC 1"));
    EXPECT_TRUE(methodC.outHas("KHbetaMethod ISO_C"));
    // haibach=0 likewise moves spectrumMethod from 4 to 3; the check on the defaults proves that
    // it was 4 before.
    const CliRun miner = runCli(with(sets({"haibach=0"}), {"--dump"}));
    EXPECT_TRUE(miner.outHas("haibach 0"));
    EXPECT_TRUE(miner.outHas("spectrumMethod 3"));
    EXPECT_TRUE(defaults.outHas("spectrumMethod 4"));
}

// The columns are separated by tabs: symbol, unit, accepted values, default and dialog. A field
// without a unit leaves its column empty, which gives two tabs in a row. P1's default follows from
// the torque: 2500 N·m at 1000 rev/min give 2500 · 1000 / 9549.3 = 261.799 kW.
TEST(CliInputs, TheListDescribesEveryInput) {
    const CliRun run = runCli({"--describe-inputs"});
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(run.outHas("kvByIsoC\t\t0 ISO  B, 1 ISO  C\t0\tMain window")) << run.out.substr(0, 400);
    EXPECT_TRUE(run.outHas("z1\t\t>= 4, whole\t20\tGearing geometry"));
    EXPECT_TRUE(run.outHas("P1\tkW\t> 0; sets Tjm = 9549.3 P1 / n1\t261.799\tLoading data"));
    EXPECT_TRUE(run.errHas("") && run.err.empty());
}

// Tjm = P / ω with ω = 2 π n1 / 60: 100 kW at 1000 rev/min give 954.92966 N·m.
TEST(CliLoading, PowerSetsTheTorque) {
    const CliRun run = runCli(with(sets({"P1=100"}), {"--dump"}));
    ASSERT_EQ(run.status, 0) << run.err;
    // The tolerance is tight enough to tell the exact formula from the rounded constant in the
    // listing: 9549.3 · 100 / 1000 = 954.93 is off by about 3e-4.
    EXPECT_NEAR(run.value("Tjm"), 100e3 / (2 * 3.14159265358979323846 * 1000 / 60), 1e-9);
    // F = 2 T / d, with a further 1000 because T is in N·m and the diameter of 80 in mm: 2000 ·
    // 954.92966 / 80 = 23873.24 N.
    EXPECT_NEAR(run.value("Ftjm"), 2000 * run.value("Tjm") / 80, 1e-9);
}

TEST(CliEdges, ARefusalNamesTheLimitOfItsRule) {
    const CliRun run = runCli(with(sets({"z1=3"}), {}));
    EXPECT_EQ(run.status, 2);
    // The whole of stderr is compared, so the order is fixed as well: first the message of the
    // check, then the program's line with the limit, worded as in --describe-inputs.
    EXPECT_EQ(run.err,
              "Invalid input of the number of teeth of the pinion z1\ngearcap-cli: --set z1=3 is refused; "
              "z1 accepts >= 4, whole\n");
}

TEST(CliEdges, AMissingDataFileIsNamedWithItsReason) {
    const CliRun run = runCli({"--load", "/nonexistent/pair.PEV"});
    EXPECT_EQ(run.status, 2);
    // Position 0 means that stderr must open with this line; the second message may follow
    // anywhere after it.
    EXPECT_EQ(run.err.find("gearcap-cli: cannot read \"/nonexistent/pair.PEV\": No such file or directory\n"),
              0u)
        << run.err;
    EXPECT_TRUE(run.errHas("This file can not be used for loading data."));
}

TEST(CliEdges, CoursesWritesJpegForAJpgFile) {
    const TestFolder folder;
    const std::string jpg = folder.path() + "/courses.jpg";
    const CliRun run = runCli({"--courses", jpg});
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream in(jpg, std::ios::binary);
    // Three zero bytes to begin with, so an absent or shorter file fails the comparison instead of
    // being read out of bounds.
    std::string bytes(3, '\0');
    in.read(bytes.data(), 3);
    EXPECT_EQ(bytes, std::string("\xFF\xD8\xFF", 3)) << "the JPEG start of image";
}

using nlohmann::json;

TEST(CliJson, ResultsCarryUnitsMarksAndTheRun) {
    const CliRun run = runCli(with(sets({"Tjm=7500"}), {"--json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const json object = json::parse(run.out);
    EXPECT_EQ(object["status"], 0);
    // Red marks do not change the state: the stresses exceed what is permissible, yet the run is
    // valid and ends with status 0.
    EXPECT_EQ(object["state"], "valid");
    EXPECT_EQ(object["validity"].size(), 1u);
    const json& results = object["results"];
    // Two groups of 37 and 34 results share Kv. Keys of a JSON object are unique, so the shared
    // one counts once and 70 remain.
    EXPECT_EQ(results.size(), 37u + 34u - 1u) << "Kv once";
    EXPECT_EQ(results["SigmaF1"]["unit"], "MPa");
    EXPECT_EQ(results["SigmaF1"]["red"], true) << "above its permissible stress";
    EXPECT_EQ(results["SF1"]["shown"], "----") << "the stress reaches the static limit";
    EXPECT_EQ(results["SigmaF1max"]["red"], true);
    EXPECT_EQ(results["KA"]["value"], 1.0);
}

// The defaults give SF1 0.985, SF2 1.061, SH1 0.703, SH2 0.784.
TEST(CliJson, SafetyFactorsAreRedBelowTheRequiredOnes) {
    const struct {
        std::vector<std::string> arguments;
        bool SF2, SH2; // red
    } cases[] = {{{}, false, true}, {sets({"SFmin=1.1", "SHmin=0.75"}), true, false}};
    // Raising SFmin to 1.1 turns SF2 = 1.061 red, and lowering SHmin to 0.75 clears SH2 = 0.784.
    // SF1 = 0.985 and SH1 = 0.703 lie below the limits in both cases, so they stay red.
    for (const auto& c : cases) {
        const CliRun run = runCli(with(c.arguments, {"--json"}));
        ASSERT_EQ(run.status, 0) << run.err;
        const json results = json::parse(run.out)["results"];
        EXPECT_EQ(results["SF1"]["red"], true);
        EXPECT_EQ(results["SF2"]["red"], c.SF2);
        EXPECT_EQ(results["SH1"]["red"], true);
        EXPECT_EQ(results["SH2"]["red"], c.SH2);
    }
}

TEST(CliJson, ADumpHasEveryFieldWithItsUnit) {
    const CliRun run = runCli({"--dump", "--json"});
    const json object = json::parse(run.out);
    const std::string plain = runCli({"--dump"}).out;
    // The plain dump has one line per field, so its line ends give the number of fields expected
    // here and the test needs no fixed count.
    EXPECT_EQ(object["fields"].size(),
              static_cast<std::size_t>(std::count(plain.begin(), plain.end(), '\n')));
    EXPECT_EQ(object["fields"]["Alfan"]["unit"], "rad");
    EXPECT_EQ(object["fields"]["b1"]["unit"], "mm");
    EXPECT_EQ(object["fields"]["fullPinion"]["value"], true);
    EXPECT_EQ(object["fields"]["KHbetaMethod"]["value"], "primo");
}

TEST(CliJson, ARefusalIsAnObjectToo) {
    const CliRun run = runCli(with(sets({"mn=0"}), {"--json"}));
    EXPECT_EQ(run.status, 2);
    const json object = json::parse(run.out);
    EXPECT_EQ(object["state"], "refused");
    // The array holds the message alone; the "gearcap-cli: ... is refused" line of the plain
    // output is not among its entries.
    EXPECT_EQ(object["messages"], json::array({"Normal module must be greater than 0"}));
}

// Twenty levels in rising load with class counts, hours of 1000 rev/min: entered falling.
TEST(CliSpectrum, ATwentyLevelTableIsEnteredAndConfirmed) {
    const TestFolder folder;
    std::string table = "# a duty cycle\ntorque [N·m]; cycles; speed [rev/min]\n";
    // The loads rise from 1000 with 200000 cycles to 2900 with 10000, so the table is in the
    // opposite order to the one expected in the data set.
    for (int level = 20; level >= 1; --level)
        table +=
            std::to_string(1000 + 100 * (20 - level)) + "; " + std::to_string(10000 * level) + "; 1000\n";
    const std::string file = writeFile(folder, "duty.csv", table);
    const CliRun run = runCli(with(sets({"spectrumMethod=3"}), {"--spectrum", file.c_str(), "--dump"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.outHas("p 20"));
    EXPECT_TRUE(run.outHas("spectrumY(1) 2900"));
    EXPECT_TRUE(run.outHas("spectrumY(20) 1000"));
    EXPECT_TRUE(run.outHas("spectrumX(1) 10000")) << "each level keeps its count";
    // The required life is the sum of the counts: 10000 · (1 + 2 + ... + 20) = 10000 · 210 =
    // 2100000.
    EXPECT_TRUE(run.outHas("NL1 2100000"));
    EXPECT_FALSE(run.errHas("must be")) << run.err;
}

// An empty `text` stands for a file that does not exist, and FILE in `message` for the path, which
// is known only when the test runs.
struct BadTable {
    std::string name;
    std::string text;
    std::string message;
};

void PrintTo(const BadTable& c, std::ostream* out) {
    *out << c.name;
}

class CliBadSpectrum : public ::testing::TestWithParam<BadTable> {};

TEST_P(CliBadSpectrum, GivesTheDialogsMessageAndTheLine) {
    const TestFolder folder;
    const std::string file =
        GetParam().text.empty() ? "/nonexistent/duty.csv" : writeFile(folder, "duty.csv", GetParam().text);
    const CliRun run = runCli(with(sets({"spectrumMethod=4"}), {"--spectrum", file.c_str()}));
    EXPECT_EQ(run.status, 2);
    std::string expected = GetParam().message;
    // The search starts from the beginning after each replacement, so the path itself must not
    // contain "FILE", or the loop would not end.
    for (auto at = expected.find("FILE"); at != std::string::npos; at = expected.find("FILE"))
        expected.replace(at, 4, file);
    EXPECT_TRUE(run.errHas(expected)) << run.err;
}

std::string levels(int count) {
    std::string text = "torque [N·m],cycles\n";
    for (int level = 1; level <= count; ++level)
        text += std::to_string(3000 - 100 * level) + "," + std::to_string(1000 * level) + "\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CliBadSpectrum,
    ::testing::Values(
        BadTable{"MissingColumn", "torque [N·m]\n3000\n", "gearcap-cli: FILE, line 1: no time column"},
        BadTable{"NegativeLoad", "torque [N·m],cycles\n3000,1e5\n-5,1e6\n",
                 "Invalid input\ngearcap-cli: FILE:3: spectrumY(2)=-5 is refused"},
        BadTable{
            "TextInANumber", "torque [N·m],cycles\n3000,1e5\n2000,many\n",
            "Invalid input: \"many\" is not a number\ngearcap-cli: FILE:3: spectrumX(2)=many is refused"},
        BadTable{"MoreThanTwentyLevels", levels(21),
                 "Number of load levels choose from 2 to 20\ngearcap-cli: FILE:22: p=21 is refused\n"},
        BadTable{"MissingFile", "", "gearcap-cli: cannot read the spectrum"},
        BadTable{
            "TwoLoadColumns", "torque [N·m], force [N], cycles\n3000,40000,1e5\n",
            "gearcap-cli: FILE, line 1: two load columns, \"torque [N·m]\" and \"force [N]\"; a table has "
            "one\n"}),
    [](const auto& info) { return info.param.name; });

// Equal loads on two levels: one message in English that names both lines, nothing of the dialog.
TEST(CliSpectrum, EqualLoadsAreOneMessageNamingTheirLines) {
    const TestFolder folder;
    const std::string file = writeFile(folder, "eq.csv", "torque [N·m], cycles\n3000, 1e5\n3000, 9e5\n");
    const CliRun run = runCli({"--spectrum", file});
    EXPECT_EQ(run.status, 2);
    // Equality with the whole of stderr is what proves that there is one message only; a search
    // for the text would let a second one pass.
    EXPECT_EQ(run.err,
              "gearcap-cli: " + file +
                  ", lines 2 and 3: the same load 3000 on two levels; each level needs a load of its own\n");
}

// A table saved by an editor with a byte-order mark, or with a CR alone ending its lines, is read
// as the plain one.
TEST(CliSpectrum, ATableOfAnyEditorGivesTheSameRun) {
    const TestFolder folder;
    const std::string plain = "torque [N·m], cycles\n3000, 1e5\n2000, 9e5\n";
    const CliRun expected = runCli({"--spectrum", writeFile(folder, "plain.csv", plain), "--dump"});
    ASSERT_EQ(expected.status, 0) << expected.err;
    std::string crOnly = plain;
    std::replace(crOnly.begin(), crOnly.end(), '\n', '\r');
    // Both texts are written under the same name in turn; opening the file again replaces the
    // earlier content.
    for (const std::string& text : {"\xEF\xBB\xBF" + plain, crOnly}) {
        const CliRun run = runCli({"--spectrum", writeFile(folder, "other.csv", text), "--dump"});
        EXPECT_EQ(run.status, 0) << run.err;
        // Comparing the complete dumps covers every field, so a mark or line end that slipped into
        // a heading or number would show up as a difference.
        EXPECT_EQ(run.out, expected.out);
    }
}

} // namespace
