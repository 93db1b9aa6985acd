// gearcap-cli driven as a script drives it: options, stdout, stderr and the exit status.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

// The texts are looked for one by one, so the help may be reworded around them; the options and
// the meaning of each exit status have to stay.
TEST(Cli, HelpTellsEveryOptionAndTheExitStatus) {
    const CliRun run = runCli({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* text : {"--set SYMBOL=VALUE", "--internal", "--answer resume|new", "--dump", "--help",
                             "17 significant digits", "stderr", "Exit status: 0", "1 when it stopped",
                             "2 for bad usage or a refused value"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    EXPECT_TRUE(run.err.empty());
}

TEST(Cli, VersionIsTheProjectsVersionAlone) {
    // The --set in front shows that --version ends the program without a calculation even when
    // inputs are given.
    const CliRun run = runCli({"--set", "z1=3", "--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("gearcap-cli ") + GEARCAP_PROJECT_VERSION + "\n");
    EXPECT_TRUE(run.err.empty()) << "no calculation runs: " << run.err;
}

// The geometry follows from the defaults: d1 = 4 * 20 = 80, d2 = 4 * 40 = 160, a = (80 + 160) / 2
// = 120 and df1 = 80 - 2 * 1.25 * 4 = 70. Alfan is dumped in radians, 20 degrees being 0.349066.
TEST(Cli, DumpShowsTheDefaultsAndTheirGeometry) {
    const CliRun run = runCli({"--dump"});
    for (const char* line : {"gearingType 1",
                             "z1 20",
                             "z2 40",
                             "mn 4",
                             "Alfan 0.3490658503988659",
                             "x1 0",
                             "haibach 1",
                             "loadAsForce 0",
                             "KHbetaMethod primo",
                             "Tjm 2500",
                             "a 120",
                             "u 2",
                             "d1 80",
                             "d2 160",
                             "df1 70",
                             "df2 150",
                             "spectrumY(1) 4000",
                             "levelSpeed(5) 1000",
                             "levelSpeed(6) 0",
                             "materialType1 Eh",
                             "materialName2 Case-hardened steel"})
        EXPECT_TRUE(run.outHas(line)) << line;
    // These three are compared as numbers within a tolerance, since a rounding error in the last
    // digits would change the dumped text.
    EXPECT_NEAR(run.value("aw"), 120, 1e-7);
    EXPECT_NEAR(run.value("da1"), 88, 1e-7);
    EXPECT_NEAR(run.value("da2"), 168, 1e-7);
}

TEST(Cli, InternalStartsFromTheDefaultsOfInternalGearing) {
    // Internal gearing is marked by a negative number of teeth of the wheel, and the sign carries
    // over to its diameter: 4 * -40 = -160.
    const CliRun run = runCli({"--internal", "--dump"});
    for (const char* line : {"gearingType 2", "z2 -40", "RofP2* 0", "RofP1* 0.38", "KHbeta 1.3",
                             "KHbetaGiven 1", "d2 -160", "mn 4"})
        EXPECT_TRUE(run.outHas(line)) << line;
}

TEST(Cli, SetAcceptsValuesInOrderThroughTheFieldRules) {
    // The second z1 replaces the first, so the order of the options counts. Alfan is typed in
    // degrees but held in radians.
    const CliRun run = runCli({"--set", "z1=21", "--set", "z1=22", "--set", "Alfan=25", "--dump"});
    EXPECT_TRUE(run.outHas("z1 22"));
    EXPECT_TRUE(run.outHas("d1 88"));                            // 22 * 4, the geometry follows the field
    EXPECT_NEAR(run.value("Alfan"), 0.43633231299858238, 1e-15); // 25 degrees
}

TEST(Cli, RefusedValueShowsTheRulesMessageAndExitsTwo) {
    // The program stops at the first refused value. Because stderr is compared as a whole, the
    // later z1=30 may add no text of its own, and no calculation may start.
    const CliRun run = runCli({"--set", "mn=0", "--set", "z1=30"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Normal module must be greater than 0\n");
    EXPECT_TRUE(run.out.empty());
}

// The printed results are checked against each other: the stresses are rebuilt from the printed
// factors and a load term worked out by hand, so the test holds no fixed stress that a change of a
// single factor would make stale.
TEST(Cli, ValidRunPrintsBothResultColumnsAndExitsZero) {
    const CliRun run = runCli({});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, 8), "SigmaF1 ");
    // BENDING, then CONTACT; Kv, which both columns show, once, so that each key is unique.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 37 + 34 - 1);
    // The line break in front ties the search to the start of a line, so a key that merely
    // contains "Kv" does not count.
    EXPECT_EQ(run.out.find("\nKv "), run.out.rfind("\nKv "));
    for (const char* symbol : {"SF1", "SigmaFP2stat", "YX2", "SigmaH2", "SH1", "KA", "ZE", "ZV2"})
        EXPECT_FALSE(std::isnan(run.value(symbol))) << symbol;
    // Ft = 2000 * 2500 / 80 = 62500 N; sqrt(Ft (u + 1) / (d1 b u)) = 4.4194174 and Ft / (b mn) = 260.41667
    // for b = 60 mm, u = 2, mn = 4.
    const double KH = run.value("KH");
    // Contact stress grows with the root of the load, hence the root of KH, while bending stress
    // below takes KF as it is. The load term is sqrt(62500 * 3 / (80 * 60 * 2)) = sqrt(19.53125) =
    // 4.4194174, and the tolerance allows for its rounding.
    EXPECT_NEAR(run.value("SigmaH1"),
                std::sqrt(KH) * run.value("ZB") * run.value("ZE") * run.value("ZH") * run.value("Zepsilon") *
                    run.value("Zbeta") * 4.4194174,
                1e-4);
    // The load term of bending is 62500 / (60 * 4) = 260.41667, rounded, which is why the
    // tolerance is wider than for the plain quotient SF1 below.
    EXPECT_NEAR(run.value("SigmaF2"),
                260.41667 * run.value("YF2") * run.value("YSg2") * run.value("Ybeta") * run.value("YB2") *
                    run.value("YDT") * run.value("KF"),
                1e-3);
    EXPECT_NEAR(run.value("SF1"), run.value("SigmaFP1") / run.value("SigmaF1"), 1e-12);
    EXPECT_EQ(run.value("SigmaH2max"), run.value("SigmaH2"));
}

TEST(Cli, StoppedRunPrintsNoResultsAndExitsOne) {
    // The tips rise 2 mm above the pitch circles of 80 and 160 mm instead of the default 4 mm,
    // which shortens the path of contact too far.
    const CliRun run = runCli({"--set", "da1=84", "--set", "da2=164"}); // Epsilonalfa below 1
    EXPECT_EQ(run.status, 1);
    // The dialog to return to stands in brackets after the message. Both are on stderr, so a
    // script that reads stdout sees no results at all.
    EXPECT_EQ(run.err,
              "The total contact ratio εγ is below 1. Change the gear geometry.\n[dialog Geometry]\n");
    EXPECT_TRUE(run.out.empty());
}

// `message` is a part of the expected stderr, not the whole of it, so the surrounding text can
// change without touching the cases.
struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

class CliUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliUsage, ExitsTwoWithAMessage) {
    const CliRun run = runCli(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.errHas(GetParam().message)) << run.err;
    EXPECT_TRUE(run.out.empty());
}

// CaseFileMissing needs a working folder without a file named XX. The other cases fail on the
// command line itself, and a file that cannot be read as a case gets the same status 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsage,
    ::testing::Values(
        UsageCase{"UnknownOption", {"--frobnicate"}, "unknown option \"--frobnicate\""},
        UsageCase{"SetWithoutArgument", {"--set"}, "--set needs SYMBOL=VALUE"},
        UsageCase{"SetWithoutEquals", {"--set", "z1"}, "--set takes SYMBOL=VALUE"},
        UsageCase{"UnknownSymbol", {"--set", "zz9=1"}, "no input field has the symbol \"zz9\""},
        UsageCase{"AnswerOfAnotherKind", {"--answer", "maybe"}, "--answer takes resume or new"},
        UsageCase{
            "CaseFileMissing", {"--case", "XX"}, "cannot read the case \"XX\": No such file or directory"},
        UsageCase{"CoursesCaseOfAnotherName",
                  {"--courses-case", "KX"},
                  "--courses-case takes PO, PD, KO or KD, not \"KX\""},
        UsageCase{"FormOfAnotherKind", {"--form", "dotted"}, "--form takes class, cumulative or both"},
        UsageCase{"CoursesWithoutFile", {"--courses"}, "--courses needs FILE.png|FILE.jpg"},
        UsageCase{"CoursesOfAnotherFormat",
                  {"--courses", "x.gif"},
                  "--courses writes PNG (.png) or JPEG (.jpg, .jpeg), not \"x.gif\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Module 40: ht1 = 2.25 * 40 = 90 mm, so sr1 / ht1 = 35 / 90 asks Resume or New entry.
const char* const kSr1Question = "Calculation by ISO is invalid - the rim thickness sr1 is insufficient.\n";

// Both argument lists have to behave alike, which is what makes "new" the default. The ratio 35 /
// 90 = 0.39 lies below the limit of 0.5, so the question comes up for certain.
TEST(Cli, AnswerNewIsTheDefaultAndStopsTheRun) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--set", "mn=40"},
          std::vector<std::string>{"--set", "mn=40", "--answer", "new"}}) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.errHas(std::string(kSr1Question) +
                               "\n              Ratio sr1 / ht1 must be greater than 0.5\n"))
            << run.err;
        // The answer given is noted after the question, followed by the dialog that the new entry
        // would lead to.
        EXPECT_TRUE(run.errHas("[New entry]\n[dialog Dimensions]\n"));
        // The run ends at the pinion's rim and never gets as far as a question about the wheel's.
        EXPECT_FALSE(run.errHas("sr2"));
        EXPECT_TRUE(run.out.empty());
    }
}

TEST(Cli, AnswerResumeGoesOn) {
    // The question still appears on stderr although it is answered in advance, so the record shows
    // what was passed over. Here --answer stands before the input that raises the question. The
    // exit status is not checked, as the test is about the question alone.
    const CliRun run = runCli({"--answer", "resume", "--set", "mn=40"});
    EXPECT_TRUE(run.errHas(kSr1Question));
    EXPECT_TRUE(run.errHas("[Resume]\n"));
    EXPECT_FALSE(run.errHas("[dialog Dimensions]"));
}

// The file counts as existing when it can be opened for reading; one without read permission would
// count as missing.
bool exists(const std::string& path) {
    return std::ifstream(path).good();
}

TEST(Cli, SaveWritesTheThreeFilesAndLoadStartsFromThem) {
    const TestFolder files;
    const std::string& folder = files.path();
    // The extension given is replaced, not extended: pair.txt yields pair.VST, pair.PEV and
    // pair.VYS, and no file of the name given.
    const CliRun save = runCli({"--set", "mn=5", "--save", folder + "/pair.txt"});
    EXPECT_EQ(save.status, 0) << save.err;
    for (const char* extension : {".VST", ".PEV", ".VYS"})
        EXPECT_TRUE(exists(folder + "/pair" + extension)) << extension;
    EXPECT_FALSE(exists(folder + "/pair.txt"));
    // The first line is 67 characters long, and with its CR and LF makes the 69 compared here, so
    // the line ending is checked too.
    EXPECT_EQ(slurp(folder + "/pair.PEV").substr(0, 69),
              "This file is designated for data loading, IT MUST NOT BE CHANGED !!\r\n");

    // A new process loads the file, so the module 5 can come from nowhere but the file; the
    // default is 4.
    const CliRun load = runCli({"--load", folder + "/pair.PEV", "--dump"});
    EXPECT_EQ(load.status, 0) << load.err;
    EXPECT_TRUE(load.outHas("mn 5"));
    EXPECT_TRUE(load.outHas("d1 100")); // the geometry follows the loaded module: 20 * 5
}

TEST(Cli, LoadRefusesAFileThatIsNoDataFile) {
    const TestFolder files;
    const std::string& folder = files.path();
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the program reads it.
    std::ofstream(folder + "/notes.txt") << "Notes on the gear pair\nnot a switch line\n";
    // The valid input after --load must not rescue the run: a refused file ends it with status 2
    // before any result is printed.
    const CliRun run = runCli({"--load", folder + "/notes.txt", "--set", "z1=30"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(
        run.errHas("This file can not be used for loading data.\n\nFile typically has a file extension PEV."))
        << run.err;
    EXPECT_TRUE(run.out.empty());
}

// A saved file with a comma for the point of z1 once loaded as z1 = 20 from the defaults beside the
// file's other values; now it is refused, and so is a value past its field's rule.
TEST(Cli, LoadRefusesAFileWithANumberThatDoesNotReadOrAValueItsFieldRefuses) {
    const TestFolder files;
    const std::string& folder = files.path();
    // The test starts from a file the program wrote itself and spoils one line at a time, so the
    // refusal can be due to that line alone.
    const CliRun save = runCli({"--set", "mn=5", "--set", "z1=23", "--save", folder + "/pair"});
    ASSERT_EQ(save.status, 0) << save.err;
    std::vector<std::string> lines;
    // std::getline takes away the LF but leaves the CR at the end of each line. The replacement
    // texts below therefore bring their own CR, and writing adds just the LF.
    std::istringstream in(slurp(folder + "/pair.PEV"));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // `line` counts from 1 as the program's message does. The first case cannot be read as a
    // number because of its comma; the second reads well as -1 but breaks the rule of its field,
    // so the message also names the field.
    const struct {
        std::size_t line;
        std::string text;
        std::string reason;
    } cases[] = {
        {3, " 2,30000000000000E+0001\r", "Line 3: \"2,30000000000000E+0001\" is no number."},
        {16, "-1.00000000000000E+0000\r",
         "Line 16, caP2*: Invalid input of the wheel tip clearance (proportion height) c2*"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps the fault of the case before out of the file.
        std::vector<std::string> changed = lines;
        changed[c.line - 1] = c.text;
        // Binary mode keeps the stream from translating line ends, which would double the CR on a
        // platform that writes CR LF by itself.
        std::ofstream out(folder + "/changed.PEV", std::ios::binary);
        for (const std::string& line : changed)
            out << line << "\n";
        // The stream lives on to the end of the loop body, so it has to be closed here; otherwise
        // the program could read a file whose last part is still in the buffer.
        out.close();
        const CliRun run = runCli({"--load", folder + "/changed.PEV"});
        EXPECT_EQ(run.status, 2) << c.line;
        EXPECT_TRUE(run.errHas("File typically has a file extension PEV.\n\n " + c.reason + "\n")) << run.err;
        EXPECT_TRUE(run.out.empty()) << c.line;
    }
}

TEST(Cli, SaveAfterAStoppedRunWritesNothing) {
    const TestFolder files;
    const std::string& folder = files.path();
    // Module 40 stops the run at the rim thickness question, which is answered with a new entry by
    // default. Without a valid calculation --save has nothing to write and the status stays 1.
    const CliRun run = runCli({"--set", "mn=40", "--save", folder + "/pair"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.errHas("no valid calculation, nothing saved"));
    EXPECT_FALSE(exists(folder + "/pair.PEV"));
}

TEST(Cli, ReportPrintsTheResultsReport) {
    const CliRun run = runCli({"--report"});
    EXPECT_EQ(run.status, 0) << run.err;
    // rfind with position 0 can match only at the start, so this checks that the report begins
    // with its title.
    EXPECT_EQ(run.out.rfind(" Results of the gears load capacity calculation by ISO 6336\r\n", 0), 0u);
    // This run neither loads nor saves a file, and the report shows dashes in place of the name.
    EXPECT_NE(run.out.find("\r\nFile name - -\r\n"), std::string::npos);
    EXPECT_NE(run.out.find("\r\n                     BENDING  \r\n"), std::string::npos);
}

// The dimensions dialog's fields and boxes and the grinding notch window's edge radius.
struct DimensionSetCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* symbol;
    double expected;
};

class CliDimensionSet : public ::testing::TestWithParam<DimensionSetCase> {};

// The checked value need not be the one that was set: a box or a width is set and a quantity
// derived from it is read from the dump, which shows that the input reached the calculation.
TEST_P(CliDimensionSet, ReachesTheDataSetThroughTheDialogsRule) {
    const DimensionSetCase& c = GetParam();
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back("--dump");
    const CliRun run = runCli(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    // The expected values have at most six decimals, so the tolerance is much wider than rounding
    // errors of the calculation.
    EXPECT_NEAR(run.value(c.symbol), c.expected, 1e-4) << run.out.substr(0, 200);
}

// A full wheel has a rim as thick as its root radius: df2 / 2 = 150 / 2 = 75 mm. Where a box opens
// a field for direct entry, as directC does for c', the box is set first and the value after it,
// since inputs are taken in order.
INSTANTIATE_TEST_SUITE_P(
    Fields, CliDimensionSet,
    ::testing::Values(
        // b2 = 70 leaves the wheel 4 mm (one module) of bending width beyond the pinion.
        DimensionSetCase{"wheelFaceWidth", {"--set", "b2=70"}, "bwF2", 64},
        DimensionSetCase{"hollowPinion", {"--set", "fullPinion=0"}, "dh1", 52},
        DimensionSetCase{"fullWheel", {"--set", "fullWheel=1"}, "sR2", 75},
        DimensionSetCase{"directStiffness", {"--set", "directC=1", "--set", "c'=14"}, "c'", 14},
        DimensionSetCase{
            "directInertia", {"--set", "isoMred=0", "--set", "directJ=1", "--set", "J1=900"}, "J1", 900},
        DimensionSetCase{"notchOfThePinion", {"--set", "tg1=0.2", "--set", "rhoa0g=0.5"}, "Rog1", 1.734967}),
    [](const auto& info) { return std::string(info.param.name); });

// Every field that takes a number of teeth refuses a fraction of a tooth.
TEST(Cli, FractionalToothNumberIsRefused) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // The fractions range from one half to 2.01, so neither a value near a whole number nor one
    // halfway is rounded without a word. The cutter's z0 is tried with internal gearing.
    const Case cases[] = {
        {{"--set", "z1=23.5"}, "The number of teeth of the pinion z1 must be a whole number\n"},
        {{"--set", "z2=79.2"}, "The number of teeth of the wheel z2 must be a whole number\n"},
        {{"--internal", "--set", "z0=24.5"},
         "Teeth number for the pinion-type cutter must be a whole number\n"},
        {{"--set", "zW1=3.5"}, "Invalid input - number of measured teeth must be a whole number\n"},
        {{"--set", "zW2=2.01"}, "Invalid input - number of measured teeth must be a whole number\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        // The dialog's message first, then the note of what the field accepts.
        EXPECT_EQ(run.err.substr(0, std::string(c.message).size()), c.message);
        // The start of stderr was compared exactly; this asks loosely for a note about whole
        // numbers somewhere in the text.
        EXPECT_TRUE(run.errHas("whole")) << run.err;
    }
}

TEST(Cli, RefusedWheelOffsetExitsTwo) {
    // The limit itself is refused: the default b1 is 60 mm and db must be less than that. The
    // rule's own message comes first, then the program's note with the accepted range.
    const CliRun run = runCli({"--set", "db=60"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "Gears are out.\ngearcap-cli: --set db=60 is refused; db accepts db < b1 and -db < b2\n");
}

// The service life dialog driven through its field rules: opened, the spectrum entered and
// accepted, closed with "Back"; the results are in the dump.
std::vector<std::string> serviceLifeRun(std::vector<std::string> inputs) {
    // The dialog has to be open before its fields accept anything. The caller's inputs follow,
    // then the spectrum is entered and accepted, and closing comes last, because a closed dialog
    // refuses its fields. Another order would end the run with status 2.
    std::vector<std::string> arguments{"--set", "serviceLifeOpen=1"};
    for (const std::string& input : inputs)
        arguments.insert(arguments.end(), {"--set", input});
    for (const char* input : {"serviceLifeEnterSpectrum=1", "spectrumOk=1", "serviceLifeBack=1"})
        arguments.insert(arguments.end(), {"--set", input});
    arguments.push_back("--dump");
    return arguments;
}

TEST(Cli, ServiceLifeOfTheSpectrumForRequiredSafetyFactors) {
    const CliRun plain = runCli(serviceLifeRun({}));
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_TRUE(plain.errHas("[dialog Spectrum]"));
    // Closing the dialog does not switch the calculation off: it stays on while the dialog is
    // shown as closed.
    EXPECT_TRUE(plain.outHas("serviceLifeOn 1"));
    EXPECT_TRUE(plain.outHas("serviceLifeDialogOpen 0"));
    const CliRun stricter = runCli(serviceLifeRun({"SF1req=1.2"}));
    ASSERT_EQ(stricter.status, 0) << stricter.err;
    for (const char* life : {"LF1", "LH1", "LF2", "LH2"}) {
        EXPECT_GT(plain.value(life), 0) << life;
        EXPECT_LT(plain.value(life), 1e15) << life;
    }
    // A higher safety factor against bending of the pinion shortens that life alone. The contact
    // life LH1 has to be exactly equal, not just close, because nothing it depends on has changed.
    EXPECT_LT(stricter.value("LF1"), plain.value("LF1"));
    EXPECT_EQ(stricter.value("LH1"), plain.value("LH1"));
}

TEST(Cli, SafetyFactorsOfTheSpectrum) {
    // Clearing one choice turns on the opposite one, sfForGivenLife. The fields SF1req to SH2req
    // are inputs in the test above and hold results here, while the life LF1 reads 0.
    const CliRun run = runCli(serviceLifeRun({"lifeForGivenSF=0"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.outHas("sfForGivenLife 1"));
    for (const char* factor : {"SF1req", "SH1req", "SF2req", "SH2req"}) {
        // The bounds are wide on purpose: they tell a found factor from a zero or a runaway value
        // without fixing its digits.
        EXPECT_GT(run.value(factor), 0.5) << factor;
        EXPECT_LT(run.value(factor), 25) << factor;
    }
    EXPECT_TRUE(run.outHas("LF1 0"));
}

TEST(Cli, ServiceLifeStressRatioBeyondItsRangeExitsTwo) {
    // The value 1.5 lies above the upper end of the range from -1.2 to 0. The rule's message is
    // all of stderr, so no further note follows it.
    const CliRun run = runCli({"--set", "serviceLifeOpen=1", "--set", "serviceLife.R2=1.5"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Invalid input, coefficient R2 can be from -1.2 to 0 \n");
}

// The service life dialog is modal: while it is open the loading dialog's R2 takes nothing, and the
// refusal names the dialog's own field.
TEST(Cli, WhileTheServiceLifeDialogIsOpenOtherDialogsTakeNothing) {
    // The value -0.5 lies inside the range that the dialog's own R2 accepts, so the refusal comes
    // from the open dialog and not from the number.
    const CliRun run = runCli({"--set", "serviceLifeOpen=1", "--set", "R2=-0.5"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "gearcap-cli: --set R2=-0.5 is refused: the service life dialog is open (serviceLifeBack=1 "
              "closes it); it shows this field as serviceLife.R2\n");
    // The reverse holds too: a field of the service life dialog takes nothing until
    // serviceLifeOpen=1. Each message names the input that changes the state, so a script's author
    // can see which --set has to come before.
    const CliRun closed = runCli({"--set", "SF1req=3"});
    EXPECT_EQ(closed.status, 2);
    EXPECT_EQ(
        closed.err,
        "gearcap-cli: --set SF1req=3 is refused: the service life dialog is not open (serviceLifeOpen=1 "
        "opens it)\n");
}

} // namespace
