// Reading a data file: the rules that set values while reading, and the files that are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "factors/field_access.h"
#include "files/data_file.h"
#include "files/data_file_support.h"
#include "files/data_set_values.h"
#include "files/save_load.h"

namespace gearcap {
namespace {

using testing::inputValues;
using testing::joinLines;
using testing::lineIndex;
using testing::startedProgram;

std::vector<std::string> fileLines(const GearPair& g) {
    return splitLines(dataFileBytes(g));
}

// The yardstick for a loaded data set. Reading sets values of its own, such as the other viscosity
// or the required life, so a loaded pair is compared with another loaded pair and not with the one
// written. EXPECT is used because ASSERT cannot stand in a function that returns a value.
GearPair loadedAsWritten(const GearPair& written) {
    GearPair loaded = startedProgram();
    EXPECT_TRUE(readDataFileBytes(dataFileBytes(written), loaded));
    return loaded;
}

// Levels count from 1, and a file holds 1 to 20 of them. Level 1 gets load 4900 at 1000 on the
// time axis; a refused-file case searches for that line as text, so it depends on these formulas.
GearPair spectrumDataSet(int levels) {
    GearPair g = startedProgram();
    g.loadInputMethod = LoadInput::Spectrum;
    g.p = levels;
    for (int level = 1; level <= levels; ++level) {
        g.spectrumY[level] = 5000 - 100 * level;
        g.spectrumX[level] = 1000 * level;
        g.levelSpeed[level] = 1000;
    }
    return g;
}

TEST(DataFileReading, OneLevelSetsASingleLevel) {
    GearPair loaded = startedProgram();
    // Both data sets start with 5 levels, so the 1 after reading must come from the reader. A
    // start value of 1 would let the test pass for nothing.
    ASSERT_EQ(loaded.p, 5);
    ASSERT_TRUE(readDataFileBytes(dataFileBytes(startedProgram()), loaded));
    EXPECT_EQ(loaded.p, 1);
}

struct SpectrumLifeCase {
    const char* name;
    bool cumulativeX;
    bool lifeInCycles;
    double NL1, NL2, NL1h, NL2h;
};

// Levels of 1000, 2000, 3000 cycles or hours; z1 = 20, |z2| = 40.
const SpectrumLifeCase kSpectrumLifeCases[] = {
    {"CumulativeCycles", true, true, 3000, 1500, 1000, 1000},
    {"ClassCycles", false, true, 6000, 3000, 1000, 1000},
    {"CumulativeHours", true, false, 3000, 3000, 3000, 3000},
    {"ClassHours", false, false, 6000, 6000, 6000, 6000},
};

class SpectrumLife : public ::testing::TestWithParam<SpectrumLifeCase> {};

TEST_P(SpectrumLife, RequiredLifeFollowsFromTheTimeAxis) {
    // A cumulative axis takes the last level, 3000; a class axis takes the sum, 1000 + 2000 + 3000
    // = 6000. On a cycle axis the wheel's life is scaled by the teeth: 6000 * 20 / 40 = 3000. On
    // an hour axis pinion and wheel share one number, stored in both NL and NLh.
    const SpectrumLifeCase& c = GetParam();
    GearPair written = spectrumDataSet(3);
    written.cumulativeX = c.cumulativeX;
    written.lifeInCycles = c.lifeInCycles;
    GearPair loaded = startedProgram();
    // On a cycle axis NLh is left as it was, which the 1000 makes visible; on an hour axis the
    // reader overwrites it.
    loaded.NLh = {1000, 1000};
    ASSERT_TRUE(readDataFileBytes(dataFileBytes(written), loaded));
    EXPECT_DOUBLE_EQ(loaded.NL[1], c.NL1);
    EXPECT_DOUBLE_EQ(loaded.NL[2], c.NL2);
    EXPECT_DOUBLE_EQ(loaded.NLh[1], c.NL1h);
    EXPECT_DOUBLE_EQ(loaded.NLh[2], c.NL2h);
}

// gtest builds the test name from the case name, so the names in a table must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Axes, SpectrumLife, ::testing::ValuesIn(kSpectrumLifeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataFileReading, TheOtherViscosityFollowsByTheLinearRule) {
    GearPair at40 = startedProgram();
    // The rule nu40 = 1.82411 nu50 - 9.3480569 is solved for whichever viscosity was not entered:
    // 100 at 40 degrees gives about 59.95 at 50 degrees.
    at40.nu40 = 100;
    GearPair loaded = startedProgram();
    ASSERT_TRUE(readDataFileBytes(dataFileBytes(at40), loaded));
    EXPECT_NEAR(loaded.nu50, (100 + 9.3480569) / 1.82411, 1e-12);

    GearPair at50 = startedProgram();
    at50.viscosityAt50 = true;
    at50.nu50 = 100;
    // The same target is used again, so it still holds nu40 = 100 from the first file. The switch
    // in the second file has to turn the rule round and replace that 100 with about 173.06.
    ASSERT_TRUE(readDataFileBytes(dataFileBytes(at50), loaded));
    EXPECT_NEAR(loaded.nu40, 100 * 1.82411 - 9.3480569, 1e-12);
}

TEST(DataFileReading, LevelFactorsAsEnteredGiveTheLevelProducts) {
    GearPair written = spectrumDataSet(2);
    // Only the single factors are set, so the products must be worked out: 1.98 for KHLevel and
    // 1.925 for KFLevel. Five different numbers make a swapped factor show up.
    written.KHbetaLevel[2] = 1.5;
    written.KHalfaLevel[2] = 1.2;
    written.KvLevel[2] = 1.1;
    written.KFbetaLevel[2] = 1.4;
    written.KFalfaLevel[2] = 1.25;
    GearPair loaded = startedProgram();
    ASSERT_TRUE(readDataFileBytes(dataFileBytes(written), loaded));
    EXPECT_NEAR(loaded.KHLevel[2], 1.5 * 1.2 * 1.1, 1e-12);
    EXPECT_NEAR(loaded.KFLevel[2], 1.4 * 1.25 * 1.1, 1e-12);
}

TEST(DataFileReading, AnUnsetHelixShareBecomesSingleHelical) {
    GearPair written = startedProgram();
    // 0.05 is not 0, yet it is read as no share entered: the rule covers small values, not just an
    // exact 0, and puts 1.0 in their place.
    written.doubleHelical = 0.05;
    GearPair loaded = startedProgram();
    ASSERT_TRUE(readDataFileBytes(dataFileBytes(written), loaded));
    EXPECT_EQ(loaded.doubleHelical, 1.0);
}

TEST(DataFileReading, ContactPatternFileKeepsEveryLaterValueInItsPlace) {
    GearPair written = startedProgram();
    written.KHbetaMethod = KHbetaSource::ContactPattern;
    written.bcal = 40;
    written.KHbeta = 3.0; // 2 b / bcal with b = 60 (ISO 6336-1, contact pattern)
    // tg and spr are read after the KHbeta line. If writer and reader disagreed on whether that
    // line exists, these would be read one line off, so they get values unlike each other.
    written.tg = {0.15, 0.25};
    written.spr = {0.04, 0.05};
    const auto lines = fileLines(written);
    const int method = lineIndex(lines, "bcal");
    ASSERT_GE(method, 0);
    EXPECT_EQ(lines[static_cast<std::size_t>(method + 1)], "40.0");
    GearPair loaded = startedProgram();
    ASSERT_TRUE(readDataFileBytes(joinLines(lines), loaded));
    EXPECT_EQ(loaded.KHbetaMethod, KHbetaSource::ContactPattern);
    EXPECT_EQ(loaded.bcal, 40);
    EXPECT_EQ(loaded.KHbeta, 3.0);
    EXPECT_TRUE(loaded.KHbetaGiven);
    EXPECT_EQ(loaded.tg[2], 0.25);
    EXPECT_EQ(loaded.spr[1], 0.04);
    EXPECT_EQ(loaded.spr[2], 0.05);
}

struct GivenKHbetaCase {
    const char* name;
    KHbetaSource method;
    double bcal;
    bool givenWhenWritten;
    bool givenWhenLoaded;
};

// The KHbeta line exists by the switch line; after reading, the method decides whether KHbeta is
// given: direct input always, the contact pattern unless its length is 0, method C never.
const GivenKHbetaCase kGivenKHbetaCases[] = {
    {"DirectInputCleared", KHbetaSource::DirectInput, 0, false, true},
    {"DirectInput", KHbetaSource::DirectInput, 0, true, true},
    {"ContactPattern", KHbetaSource::ContactPattern, 40, true, true},
    {"ContactPatternOfLengthZero", KHbetaSource::ContactPattern, 0, false, false},
    {"MethodCWithAGivenKHbeta", KHbetaSource::MethodC, 0, true, false},
    {"MethodC", KHbetaSource::MethodC, 0, false, false},
};

class GivenKHbeta : public ::testing::TestWithParam<GivenKHbetaCase> {};

TEST_P(GivenKHbeta, FollowsTheMethodAndTheKHbetaLineFollowsTheSwitchLine) {
    const GivenKHbetaCase& c = GetParam();
    GearPair written = startedProgram();
    written.KHbetaMethod = c.method;
    written.bcal = c.bcal;
    written.KHbetaGiven = c.givenWhenWritten;
    written.KHbeta = 1.75;
    written.spr = {0.04, 0.05};
    const auto lines = fileLines(written);
    // Character 31 of the switch line tells whether the file holds a KHbeta line; the reader needs
    // it to find the lines that come after.
    EXPECT_EQ(lines[1][30], c.givenWhenWritten ? '1' : '0');
    GearPair loaded = startedProgram();
    // 1.3 marks a KHbeta that the file did not supply. In DirectInputCleared the line is absent,
    // so KHbeta ends up given and still at 1.3; MethodCWithAGivenKHbeta reads 1.75 and yet ends up
    // not given.
    loaded.KHbeta = 1.3;
    ASSERT_TRUE(readDataFileBytes(joinLines(lines), loaded));
    EXPECT_EQ(loaded.KHbetaGiven, c.givenWhenLoaded);
    EXPECT_EQ(loaded.KHbeta, c.givenWhenWritten ? 1.75 : 1.3);
    EXPECT_EQ(loaded.spr[2], 0.05);
}

INSTANTIATE_TEST_SUITE_P(Methods, GivenKHbeta, ::testing::ValuesIn(kGivenKHbetaCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataFileReading, AReloadedContactPatternFileIsSavedAgainWithItsKHbeta) {
    GearPair written = startedProgram();
    written.KHbetaMethod = KHbetaSource::ContactPattern;
    written.bcal = 40;
    written.KHbeta = 3.0;
    // The KHbeta line is written by the given-flag, which reading sets anew from the method. If
    // loading a contact pattern cleared it, the second save would drop the line holding 3.0 and
    // the bytes would differ.
    const std::string first = dataFileBytes(written);
    EXPECT_EQ(dataFileBytes(loadedAsWritten(written)), first);
}

TEST(DataFileReading, LineFeedOnlyFileReadsAsTheCarriageReturnFile) {
    GearPair written = spectrumDataSet(4);
    written.mn = 6;
    const auto lines = fileLines(written);
    GearPair fromCrLf = startedProgram();
    GearPair fromLf = startedProgram();
    ASSERT_TRUE(readDataFileBytes(joinLines(lines), fromCrLf));
    ASSERT_TRUE(readDataFileBytes(joinLines(lines, "\n"), fromLf));
    EXPECT_EQ(inputValues(fromLf), inputValues(fromCrLf));
    // Equal input values alone would also hold if both readings had left the defaults in place;
    // the 6 shows that the file was really read.
    EXPECT_EQ(fromLf.mn, 6);
}

TEST(DataFileReading, AShortSwitchLineReadsItsMissingSwitchesAsOff) {
    GearPair written = startedProgram();
    written.cumulativeX = written.fullPinion = written.isoMred = written.KHbetaGiven = false;
    written.noLevelFactors = false;
    written.spectrumMethod = SpectrumMethod::Miner;
    written.fpTByGrade = written.fHbetaTByGrade = written.ffalfaTByGrade = {false, false};
    auto lines = fileLines(written);
    // Fails if a switch past index 8 is still on, since the cut would then remove a 1 and change
    // the data. A switch added to the format and on by default has to be turned off above.
    ASSERT_EQ(lines[1].find_last_of('1'), 8u);
    // Nine characters still cover the digits that must be present. Cut to five, as in
    // SwitchLineTooShortForItsDigits, the line lacks the spectrum method at character 6 and the
    // file is refused.
    lines[1].resize(9);
    GearPair loaded = startedProgram();
    ASSERT_TRUE(readDataFileBytes(joinLines(lines), loaded));
    EXPECT_EQ(inputValues(loaded), inputValues(loadedAsWritten(written)));
}

// The hypothesis flag follows from the spectrum method; a file whose method digit disagrees with its
// flag (one edited by hand) loads with the method of the flag's hypothesis of the same kind, and the
// lines of the Haibach exponents, which the flag decides, are read as written.
TEST(DataFileReading, TheHypothesisFlagChoosesTheMethodOfItsKind) {
    using enum SpectrumMethod;
    // digit is what the file's method character is changed to; method is what the pair was written
    // with and what its flag still says. A file written as Miner whose digit becomes Haibach loads
    // as Miner. The approximate methods pair up in the same way, so exact and approximate are not
    // mixed.
    for (auto [digit, method] : {std::pair{Haibach, Miner},
                                 {Miner, Haibach},
                                 {ApproximateHaibach, ApproximateMiner},
                                 {ApproximateMiner, ApproximateHaibach}}) {
        GearPair written = startedProgram();
        written.spectrumMethod = method;
        auto lines = fileLines(written);
        lines[1][5] = static_cast<char>('0' + switchCode(digit)); // the method digit of the switch line
        GearPair loaded = startedProgram();
        ASSERT_TRUE(readDataFileBytes(joinLines(lines), loaded)) << switchCode(digit);
        EXPECT_EQ(loaded.spectrumMethod, method) << switchCode(digit);
        EXPECT_EQ(inputValues(loaded), inputValues(loadedAsWritten(written))) << switchCode(digit);
    }
}

// A file, the change that makes it unusable and the reason the loading message gives.
struct RefusedCase {
    const char* name;
    GearPair (*dataSet)();
    const char* find; // the line to change (its first occurrence after `after`), or the switch line
    const char* after;
    const char* replacement;
    const char* reason;
};

GearPair defaults() {
    return startedProgram();
}
GearPair spectrum() {
    return spectrumDataSet(5);
}
GearPair methodC() {
    GearPair g = startedProgram();
    g.KHbetaMethod = KHbetaSource::MethodC;
    g.KHbetaGiven = false;
    g.helixModification = 4;
    g.contactPosition = "b";
    g.arrangement = "c";
    return g;
}

// KHbeta of 1.5 entered in the Other factors dialog.
GearPair directKHbeta() {
    GearPair g = startedProgram();
    g.KHbeta = 1.5;
    g.KHbetaGiven = true;
    return g;
}

constexpr const char* kSwitches = "";

// A real starts with a blank where a minus sign would stand, and angles are stored in radians: 20
// degrees is 0.349065850398866. The search compares text, so these constants must match the
// writer's output to the last digit.
constexpr const char* kAngle = " 3.49065850398866E-0001";        // line 6, Alfan of 20 degrees
constexpr const char* kModule = " 4.00000000000000E+0000";       // line 5, mn of 4
constexpr const char* kTipClearance = " 2.50000000000000E-0001"; // lines 15 and 16, caP1* and caP2*

// The line numbers count from 1 and hold for the data set named in the same entry; a line added to
// the format shifts the numbers after it. The \x01 literals are split in two because a hex escape
// would also take in the digits that follow.
const RefusedCase kRefusedCases[] = {
    {"TextFileWithALetterInLine2", defaults, kSwitches, "", "Notes on the gear pair",
     "Line 2: character 1 is no digit from 1 to 2."},
    {"GearingType3", defaults, kSwitches, "",
     "3100040110001000010001111111001000100000000000000000000000000000000000000001",
     "Line 2: character 1 is no digit from 1 to 2."},
    {"LoadInputMethod0", defaults, kSwitches, "",
     "1000040110001000010001111111001000100000000000000000000000000000000000000001",
     "Line 2: character 2 is no digit from 1 to 3."},
    {"SpectrumMethod5", defaults, kSwitches, "",
     "1100050110001000010001111111001000100000000000000000000000000000000000000001",
     "Line 2: character 6 is no digit from 1 to 4."},
    {"SwitchLineTooShortForItsDigits", defaults, kSwitches, "", "11000",
     "Line 2: character 6 is no digit from 1 to 4."},
    {"LevelCount21", spectrum, " 5", "", " 21", "Line 68: \"21\" is no whole number from 1 to 20."},
    {"LevelCount0", spectrum, " 5", "", " 0", "Line 68: \"0\" is no whole number from 1 to 20."},
    {"LevelCountNoNumber", spectrum, " 5", "", " five", "Line 68: \"five\" is no whole number from 1 to 20."},
    {"Grade12", defaults, "8 8", "", "12 8", "Line 82: \"12\" is no whole number from 1 to 11."},
    {"Grade0", defaults, "8 8", "", "8 0", "Line 82: \"0\" is no whole number from 1 to 11."},
    {"OneGradeOnly", defaults, "8 8", "", "8", "Line 82: a number is missing."},
    {"ThreeGrades", defaults, "8 8", "", "8 8 8", "Line 82: \"8\" stands after the last number of the line."},
    {"MaterialTypeUnknown", defaults, "Eh", "", "Steel",
     "Line 54: \"Steel\" is none of the codes this line takes."},
    {"FaceLoadMethodUnknown", defaults, "primo", "", "direct",
     "Line 89: \"direct\" is none of the codes this line takes."},
    {"HelixModification7", methodC, "4", "ISO_C", "7", "Line 97: \"7\" is no whole number from 1 to 6."},
    {"MethodCVariantD", methodC, "a", "ISO_C", "d", "Line 90: \"d\" is none of the codes this line takes."},
    {"ContactPositionG", methodC, "b", "ISO_C", "g", "Line 91: \"g\" is none of the codes this line takes."},
    {"ArrangementF", methodC, "c", "ISO_C", "f", "Line 92: \"f\" is none of the codes this line takes."},
    {"MeasuredTeeth128", defaults, "0", "primo", "128",
     "Line 104: \"128\" is no whole number from 0 to 127."},
    {"MeasuredTeethNegative", defaults, "0", "primo", "-1",
     "Line 104: \"-1\" is no whole number from 0 to 127."},
    // Reals that do not read: the reading rules once kept the earlier value beside the file's others.
    {"CommaForThePoint", defaults, " 2.00000000000000E+0001", "", " 2,00000000000000E+0001",
     "Line 3: \"2,00000000000000E+0001\" is no number."},
    {"StrayByteInANumber", defaults, kModule, "",
     " 4.00000\x01"
     "00000000E+0000",
     "Line 5: \"4.00000\x01"
     "00000000E+0000\" is no number."},
    {"NumberMissing", defaults, kAngle, "", "", "Line 6: the number is missing."},
    {"TwoNumbersOnALineOfOne", defaults, kAngle, "", " 3.49065850398866E-0001 1",
     "Line 6: \"1\" stands after the last number of the line."},
    {"SpectrumLevelWithTwoOfItsThreeNumbers", spectrum,
     " 4.90000000000000E+0003  1.00000000000000E+0003  "
     "1.00000000000000E+0003",
     "", " 4.9E+0003 1E+0003", "Line 69: a number is missing."},
    // Values that the rules of their dialog fields refuse.
    {"InfiniteModule", defaults, kModule, "", " INF", "Line 5, mn: the value is no finite number."},
    {"NegativeWheelTipClearance", defaults, kTipClearance, kTipClearance, "-1.00000000000000E+0000",
     "Line 16, caP2*: Invalid input of the wheel tip clearance (proportion height) c2*"},
    {"PressureAngleFarBelowZero", defaults, kAngle, "", "-1.00000000000000E+0308",
     "Line 6, Alfan: Invalid input of the normal rack flank angle alfan   \rIt must be given in decimal "
     "form."},
    {"PressureAngleOf60Degrees", defaults, kAngle, "", " 1.04719755119660E+0000",
     "Line 6, Alfan: Invalid input of the normal rack flank angle alfan   \rIt must be given in decimal "
     "form."},
    {"NegativeModule", defaults, kModule, "", "-4.00000000000000E+0000",
     "Line 5, mn: Normal module must be greater than 0"},
    {"ThreeTeeth", defaults, " 2.00000000000000E+0001", "", " 3.00000000000000E+0000",
     "Line 3, z1: Invalid input of the number of teeth of the pinion z1"},
    // The Other factors dialog, the KHbeta dialog and the level cells share KHbeta's one rule.
    {"DirectKHbetaBelowOne", directKHbeta, " 1.50000000000000E+0000", "primo", " 5.00000000000000E-0001",
     "Line 95, otherKHbeta: KHbeta must be greater than or equal to 1"},
};

class RefusedFile : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFile, IsRefusedAndTheDataSetStaysAsItWas) {
    const RefusedCase& c = GetParam();
    auto lines = fileLines(c.dataSet());
    const int from = *c.after ? lineIndex(lines, c.after) + 1 : 0;
    const int at = *c.find ? lineIndex(lines, c.find, from) : 1;
    ASSERT_GT(at, 0);
    lines[static_cast<std::size_t>(at)] = c.replacement;
    testing::TemporaryDirectory folder;
    testing::writeBytes(folder / "bad.PEV", joinLines(lines));

    GearPair g = startedProgram();
    // These differ from the started program and from the file, so a reader that applied lines as
    // it went and failed later would be seen in the comparison.
    g.mn = 7;
    g.loadInputMethod = LoadInput::EquivalentLoad;
    const auto before = inputValues(g);
    testing::RecordingPort ui;
    EXPECT_FALSE(loadData(g, ui, folder / "bad.PEV"));
    EXPECT_EQ(inputValues(g), before);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "This file can not be used for loading data.\r\rFile typically has a file extension PEV.\r\r " +
                  std::string(c.reason));
    EXPECT_EQ(ui.messages[0].caption, Caption::LoadingData);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedFile, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The lines of the required safety factors SFmin and SHmin, appended after the last line that
// earlier files hold.
constexpr std::size_t kAppendedLines = 2;

class TruncatedFile : public ::testing::TestWithParam<GearPair (*)()> {};

TEST_P(TruncatedFile, EveryFileThatEndsEarlyIsRefused) {
    const auto lines = fileLines(GetParam()());
    // The default file has 109 lines, so 0 to 106 lines are tried. 107 lines make a complete
    // earlier file and 108 one that ends after SFmin; RequiredSafetyLines shows that both load.
    for (std::size_t kept = 0; kept < lines.size() - kAppendedLines; ++kept) {
        const std::vector<std::string> head(lines.begin(), lines.begin() + static_cast<long>(kept));
        GearPair reading = startedProgram();
        EXPECT_FALSE(readDataFileBytes(joinLines(head), reading)) << kept << " lines";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, TruncatedFile, ::testing::Values(defaults, spectrum, methodC));

// The end of a file that requires SFmin = 1.5 and SHmin = 1.3, as earlier files end or as it is changed.
struct RequiredSafetyEnd {
    const char* name;
    std::vector<std::string> appended; // what stands after the earlier files' last line
    double SFmin, SHmin;
};

// Each line stands for itself: a file that ends after SFmin keeps its 1.5 and gets 1.0 for SHmin
// alone. Absent, blank and zero lines come to the same 1.0, so a 0 is not refused, unlike a
// negative number.
const RequiredSafetyEnd kRequiredSafetyEnds[] = {
    {"AsWritten", {" 1.50000000000000E+0000", " 1.30000000000000E+0000"}, 1.5, 1.3},
    {"EarlierFileWithNeither", {}, 1.0, 1.0},
    {"EndsAfterSFmin", {" 1.50000000000000E+0000"}, 1.5, 1.0},
    {"BlankLinesInTheirPlace", {"", "  "}, 1.0, 1.0},
    {"ZeroRequiresTheEarlierBound", {" 0.00000000000000E+0000", "0"}, 1.0, 1.0},
};

class RequiredSafetyLines : public ::testing::TestWithParam<RequiredSafetyEnd> {};

TEST_P(RequiredSafetyLines, ReadAfterEveryOtherValueAsEarlierFilesHoldThem) {
    const RequiredSafetyEnd& c = GetParam();
    for (GearPair (*dataSet)() : {defaults, spectrum, methodC}) {
        GearPair written = dataSet();
        written.SFmin = 1.5;
        written.SHmin = 1.3;
        auto lines = fileLines(written);
        // The two checks pin the order SFmin, then SHmin, at the very end; without it the cut
        // below would remove other values.
        ASSERT_EQ(lines[lines.size() - 2], " 1.50000000000000E+0000");
        ASSERT_EQ(lines.back(), " 1.30000000000000E+0000");
        lines.resize(lines.size() - kAppendedLines);
        lines.insert(lines.end(), c.appended.begin(), c.appended.end());

        // Values kept from before the loading would show as 2.
        GearPair loaded = startedProgram();
        loaded.SFmin = loaded.SHmin = 2;
        ASSERT_TRUE(readDataFileBytes(joinLines(lines), loaded));
        EXPECT_EQ(loaded.SFmin, c.SFmin);
        EXPECT_EQ(loaded.SHmin, c.SHmin);
        // Both were checked above, so they are set back to 1.5 and 1.3; the comparison then shows
        // that the changed end left the other values alone.
        loaded.SFmin = written.SFmin;
        loaded.SHmin = written.SHmin;
        EXPECT_EQ(inputValues(loaded), inputValues(loadedAsWritten(written)));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, RequiredSafetyLines, ::testing::ValuesIn(kRequiredSafetyEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RequiredSafetyLines, ANumberTheRulesRefuseRefusesTheFile) {
    // The two reasons come from different checks. Text that is not wholly a number is refused by
    // line alone, so 1.5x is not taken as 1.5; a number outside its field's rule is refused with
    // the field's symbol as well.
    const struct {
        const char* text;
        std::string reason;
    } refused[] = {
        {"1.5x", ": \"1.5x\" is no number."},
        {"-1.4", ", SFmin: Invalid input, the required safety factor SFmin must be above 0"},
    };
    for (const auto& c : refused) {
        auto lines = fileLines(defaults());
        ASSERT_EQ(lines.size(), 109u);
        lines[107] = c.text;
        GearPair loaded = startedProgram();
        const DataFileReading reading = readDataFileBytes(joinLines(lines), loaded);
        EXPECT_FALSE(reading) << c.text;
        EXPECT_EQ(reading.reason, "Line 108" + c.reason);
    }
}

// Inputs entered through the dialogs' rules, as the program holds them when it saves.
struct EnteredCase {
    const char* name;
    // The order counts. Re1 = 500 goes in first and Rm1 = 400 after it, which leaves a yield limit
    // above the tensile strength although both entries were accepted.
    std::vector<std::pair<const char*, const char*>> entries; // symbol and typed text, in order
};

// Every entry must be accepted, or the case would not describe a state that the dialogs can leave.
// The entries go into one pair in turn, so switches such as methodCBox come before the fields that
// follow them.
GearPair entered(const EnteredCase& c) {
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    for (const auto& [symbol, text] : c.entries)
        EXPECT_TRUE(testing::enter(g, ui, symbol, text).accepted) << symbol << "=" << text;
    return g;
}

// The ends of the dialogs' ranges, and pairs of values that the dialogs leave behind when one of
// them is edited after the other.
const EnteredCase kWrittenByTheProgram[] = {
    {"PressureAngleOf50Degrees", {{"Alfan", "50"}}},
    {"PressureAngleOf1Degree", {{"Alfan", "1"}}},
    {"HelixAngleOf45Degrees", {{"Beta", "45"}}},
    {"StressRatiosAtTheirEnds", {{"R1", "-1.2"}, {"R2", "1.2"}}},
    {"ApplicationFactorOfOne", {{"KA", "1"}}},
    {"GradesAtTheirEnds", {{"IT1", "1"}, {"IT2", "11"}}},
    {"MeasuredTeethAtTheirEnd", {{"zW1", "127"}, {"Wk1", "50"}}},
    {"PoissonRatioOfOne", {{"Ny1", "1"}}},
    {"KneeJustBelowTheEndOfTheCourse", {{"materialKind1", "11"}, {"NHlim1", "9999999999"}}},
    {"FullPinionAfterAGeometryChange", {{"z1", "18"}}},
    {"HubWallOnItsLimit", {{"fullWheel", "0"}, {"sR2", "8"}, {"bs2", "12"}}},
    {"ShaftDistanceHalfTheBearingSpan", {{"methodCBox", "1"}, {"l1", "100"}}},
    {"ReliefWidthOfALaterNarrowerPinion", {{"methodCBox", "1"}, {"bred", "60"}, {"b1", "50"}}},
    {"YieldLimitAboveALaterLoweredTensileStrength",
     {{"materialLine1", "16"}, {"Re1", "500"}, {"Rm1", "400"}}},
    {"RequiredLifeClearedByTheServiceLifeDialog",
     {{"serviceLifeOpen", "1"}, {"serviceLifeBack", "1"}, {"loadInputMethod", "1"}}},
    {"DirectEquivalentLoadsAsForces",
     {{"loadInputMethod", "3"},
      {"loadAsForce", "1"},
      {"FtFe1", "1e5"},
      {"FtHe1", "1e5"},
      {"FtFe2", "1e5"},
      {"FtHe2", "1e5"}}},
    {"DirectFactors", {{"ZB", "1.05"}, {"YF2", "2.2"}, {"YM2ref", "0.4546"}, {"otherKHbeta", "1.5"}}},
};

class WrittenByTheProgram : public ::testing::TestWithParam<EnteredCase> {};

// What the dialogs accept, the reader has to accept. Angles are the fine point: 50 degrees is
// typed, but the file holds radians rounded to 15 digits, 0.872664625997165, and that value must
// still lie inside the range.
TEST_P(WrittenByTheProgram, LoadsBack) {
    const GearPair written = entered(GetParam());
    GearPair loaded = startedProgram();
    const DataFileReading reading = readDataFileBytes(dataFileBytes(written), loaded);
    EXPECT_TRUE(reading) << reading.reason;
    EXPECT_EQ(inputValues(loaded), inputValues(loadedAsWritten(written)));
}

INSTANTIATE_TEST_SUITE_P(Inputs, WrittenByTheProgram, ::testing::ValuesIn(kWrittenByTheProgram),
                         [](const auto& info) { return std::string(info.param.name); });

// A value put into the data set past its field's rule, and the field's message for it.
struct RuleRefusalCase {
    const char* name;
    void (*put)(GearPair& g);
    double value; // as written, to find its line
    const char* symbol;
    const char* message;
};

const RuleRefusalCase kRuleRefusals[] = {
    {"NegativeHelixAngle", [](GearPair& g) { g.Beta = -0.2; }, -0.2, "Beta",
     "Invalid input of the helix angle beta at reference cylinder. \rIt must be given in decimal form."},
    {"NegativeDirectZB",
     [](GearPair& g) {
         g.directZB = true;
         g.ZB = -6.1e-10;
     },
     -6.1e-10, "ZB", "Invalid input"},
    {"ApplicationFactorBelowOne", [](GearPair& g) { g.KA = 0.5; }, 0.5, "KA",
     "Invalid input, factor KA must be >=1"},
    {"StressRatioBeyondItsRange", [](GearPair& g) { g.R[2] = -1.5; }, -1.5, "R2",
     "Invalid input, coefficient R2 can be from -1.2 to 0 "},
    {"PoissonRatioAboveOne", [](GearPair& g) { g.Ny[2] = 1.5; }, 1.5, "Ny2", "Invalid input"},
    {"NegativeFaceWidth", [](GearPair& g) { g.faceWidth[1] = -60; }, -60, "b1", "Invalid input"},
    {"MeanStressFactorBelowItsRange",
     [](GearPair& g) {
         g.directYMref[2] = true;
         g.YMref[2] = 0.31;
     },
     0.31, "YM2ref", "Invalid input, the factor YM2ref can be from 0.4546 to 1. "},
    {"NegativeSpectrumLoad",
     [](GearPair& g) {
         // A level load needs a spectrum file, so the whole pair is replaced before level 2 is
         // made negative; its usual load is 5000 - 100 * 2 = 4800.
         g = spectrumDataSet(3);
         g.spectrumY[2] = -4800;
     },
     -4800, "spectrumY(2)", "Invalid input"},
    {"NegativeRequiredSafetyFactor",
     [](GearPair& g) {
         // With these switches on, SFreq is a requirement and its rule applies; where it is a
         // result of the service life, the same field may be negative.
         g.serviceLifeOn = g.lifeForGivenSF = true;
         g.SFreq[2] = -1.2;
     },
     -1.2, "SF2req", "Invalid input"},
};

class RuleRefusal : public ::testing::TestWithParam<RuleRefusalCase> {};

TEST_P(RuleRefusal, RefusesTheFileNamingLineSymbolAndReason) {
    const RuleRefusalCase& c = GetParam();
    GearPair written = startedProgram();
    c.put(written);
    const std::string bytes = dataFileBytes(written);
    const auto lines = splitLines(bytes);
    // The value is formatted as the writer does it, and the first line that contains it is taken.
    // The value of a new case must therefore not occur earlier in the file, not even inside
    // another line.
    const std::string valueText = dataFileReal(c.value);
    int line = 0;
    // Counting from 1 matches reading.line, and 0 means not found. A spectrum level puts three
    // numbers on one line, so the text is searched for inside the line.
    for (std::size_t i = 0; i < lines.size() && line == 0; ++i)
        if (lines[i].find(valueText) != std::string::npos) line = static_cast<int>(i) + 1;
    ASSERT_GT(line, 0);
    GearPair loaded = startedProgram();
    const DataFileReading reading = readDataFileBytes(bytes, loaded);
    EXPECT_FALSE(reading);
    EXPECT_EQ(reading.line, line);
    EXPECT_EQ(reading.reason, "Line " + std::to_string(line) + ", " + c.symbol + ": " + c.message);
}

INSTANTIATE_TEST_SUITE_P(Values, RuleRefusal, ::testing::ValuesIn(kRuleRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataFileReading, ResultsBesideTheInputsAreNotTheRulesConcern) {
    // The safety factors that the service life found, and the equivalent loads of a spectrum, stand
    // where the required factors and the typed loads stand otherwise.
    GearPair written = spectrumDataSet(3);
    written.spectrumMethod = SpectrumMethod::Miner;
    // These switches make SFreq a result. With lifeForGivenSF on, a negative SFreq is refused, as
    // the NegativeRequiredSafetyFactor case shows.
    written.serviceLifeOn = written.sfForGivenLife = true;
    written.lifeForGivenSF = false;
    written.SFreq = {-1, 30};
    written.TFe = {-5, 2000};
    GearPair loaded = startedProgram();
    const DataFileReading reading = readDataFileBytes(dataFileBytes(written), loaded);
    EXPECT_TRUE(reading) << reading.reason;
    EXPECT_EQ(loaded.SFreq[1], -1);
    EXPECT_EQ(loaded.TFe[1], -5);
}

// The files kept in the source tree, written by the program: the golden data file and the fuzz seeds.
TEST(DataFileReading, TheFilesKeptWithTheSourcesLoad) {
    // Two steps up from this source file's folder entry lead to the tests folder. __FILE__ is the
    // path as the compiler was given it, so a relative one is found only when the test runs from
    // the matching folder.
    const std::filesystem::path tests = std::filesystem::path(__FILE__).parent_path().parent_path();
    std::vector<std::filesystem::path> files = {tests / "files" / "golden" / "defaults.PEV"};
    for (const auto& entry :
         std::filesystem::directory_iterator(tests.parent_path() / "fuzz" / "corpus" / "data_file"))
        files.push_back(entry.path());
    // The golden file is in the list from the start; a count above 1 makes sure that the corpus
    // added something, so an empty folder cannot pass.
    ASSERT_GT(files.size(), 1u);
    for (const std::filesystem::path& file : files) {
        GearPair g = startedProgram();
        const DataFileReading reading = readDataFile(file, g);
        EXPECT_TRUE(reading) << file << ": " << reading.reason;
    }
}

} // namespace
} // namespace gearcap
