// The data file: its exact lines, the conditional blocks, the reading rules and the round trip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/angles.h"
#include "base/number_text.h"
#include "files/data_file.h"
#include "files/data_file_support.h"
#include "files/data_set_values.h"
#include "files/save_load.h"
#include "run/calculation_run.h"
#include "run/defaults.h"

namespace gearcap {
namespace {

using testing::inputValues;
using testing::joinLines;
using testing::lineIndex;
using testing::startedProgram;

// Reads `bytes` into a freshly started program.
GearPair loadedInFreshProgram(const std::string& bytes) {
    GearPair fresh = startedProgram();
    // EXPECT is used because ASSERT returns without a value and does not compile in a function
    // that returns a GearPair. After a failed reading the caller therefore still gets a program,
    // and the reason stands in the test's output.
    const DataFileReading reading = readDataFileBytes(bytes, fresh);
    EXPECT_TRUE(reading) << reading.reason;
    return fresh;
}

// The refresh steps of Load data, which must not speak for a sound data set.
void refreshed(GearPair& g) {
    testing::RecordingPort ui;
    refreshAfterLoad(g, ui);
    // Comparing with an empty list rather than testing for emptiness prints the texts of
    // unexpected messages when the check fails.
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{});
}

// Two files agree line by line, reals to 12 significant digits (the refresh recomputes derived
// values such as a tip diameter from the stored centre distance, which keeps 15).
void expectSameToTheLastDigits(const std::string& actual, const std::string& expected) {
    const auto a = splitLines(actual);
    const auto e = splitLines(expected);
    // Stops here on different lengths, because the loop indexes both lists by the lines of the
    // first.
    ASSERT_EQ(a.size(), e.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = parseReal(a[i]);
        const auto y = parseReal(e[i]);
        // A real takes 23 characters, as in " 2.00000000000000E+0001". Other lines that happen to
        // parse as numbers, such as the 76 digits of the switch line, must agree as text. The
        // tolerance is relative above 1 and absolute below: 188.5 may differ by 1.885e-10, 0.3 by
        // 1e-12.
        if (x && y && a[i].size() == 23)
            EXPECT_NEAR(*x, *y, 1e-12 * std::max(1.0, std::abs(*y))) << "line " << i + 1;
        else
            EXPECT_EQ(a[i], e[i]) << "line " << i + 1;
    }
}

std::vector<std::string> fileLines(const GearPair& g) {
    return splitLines(dataFileBytes(g));
}

TEST(DataFile, DefaultDataSetAfterACalculationWritesTheWorkedSwitchLineAndZ1) {
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    runCalculation(g, ui);
    const auto lines = fileLines(g);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "This file is designated for data loading, IT MUST NOT BE CHANGED !!");
    EXPECT_EQ(lines[1], "1100040110001000010001111111001000100000000000000000000000000000000000000001");
    EXPECT_EQ(lines[1].size(), 76u);
    // The default z1 = 20, written as 2 times 10 to the power 1 with a leading blank and a
    // four-digit exponent.
    EXPECT_EQ(lines[2], " 2.00000000000000E+0001");
    EXPECT_EQ(lines[5], " 3.49065850398866E-0001"); // Alfan = 20° in radians
}

TEST(DataFile, EveryLineEndsWithCarriageReturnAndLineFeed) {
    const std::string bytes = dataFileBytes(startedProgram());
    ASSERT_GE(bytes.size(), 2u);
    // The last line has to be terminated too, not merely separated from the one before it.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            // ASSERT ends the test at the first bare LF, so that a file with wrong line ends gives
            // one message and not one for each line.
            ASSERT_EQ(bytes[i - 1], '\r') << "bare LF at byte " << i;
        }
}

TEST(DataFile, DefaultDataSetMatchesTheReviewedGoldenFile) {
    GearPair g = startedProgram();
    // Fixed here so that the file depends on neither the geometry's solver, the deviation tables of
    // ISO 1328-1 nor the material dialog's start values.
    g.aw = 120;
    g.da = {88, 168};
    g.materialDesignation = {"", ""};
    g.fpb = {17.9, 18.8};
    g.fHbetaT = {15, 16};
    g.ffalfaT = {13, 14.5};
    // The path comes from where this source file was compiled, so the source tree has to be in
    // place when the test runs.
    const auto golden = std::filesystem::path(__FILE__).parent_path() / "golden" / "defaults.PEV";
    // Binary mode keeps CR LF as it is stored; a text mode that translates line ends would make
    // the byte comparison fail.
    std::ifstream file(golden, std::ios::binary);
    ASSERT_TRUE(file) << golden;
    // The parentheses around the first iterator are needed: without them the line would declare a
    // function named expected.
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(dataFileBytes(g), expected);
}

// Every input that a one-level file carries, changed from its default.
void everyOneLevelInputChanged(GearPair& g) {
    // Wherever both gears of a pair are set here, their values differ, so a reading or writing
    // that swaps pinion and wheel shows up in the comparison.
    g.awGiven = true;
    g.daGiven = {true, false};
    g.z = {23, 51};
    g.mn = 5;
    // Angles are kept in radians: 22.5° becomes about 0.3927 and 12° about 0.2094.
    g.Alfan = degToRad(22.5);
    g.Beta = degToRad(12);
    g.x = {0.3, -0.1};
    g.aw = 188.5;
    g.da = {130.2, 270.1};
    g.haPStar = {1.1, 1.2};
    g.caPStar = {0.3, 0.35};
    g.RofPStar = {0.3, 0.25};
    g.SigmaFlim = {400, 410};
    g.SigmaHlim = {1400, 1450};
    g.hardness = {600, 610};
    g.coreHardness = {300, 310};
    g.Rm = {1000, 1010};
    g.Re = {800, 0};
    g.RzH = {3, 4};
    g.RzF = {10, 12};
    g.E = {210000, 205000};
    g.Ny = {0.29, 0.31};
    g.ro_steel = {7800, 7850};
    g.NHlim = {4e7, 4.5e7};
    g.NFlim = {2e6, 2.5e6};
    g.qH = {13.1, 13.3};
    g.qF = {8.6, 8.8};
    g.qH_ = {32.5, 32.7};
    g.qF_ = {49.5, 49.7};
    g.pittingAllowed = {true, false};
    g.materialType = {"V", "NT"};
    // Letters outside ASCII for one gear and an empty text for the other: both have to come back
    // from the file unchanged.
    g.materialDesignation = {"42CrMo4 Ström ½", ""};
    g.materialForm = {"cast", "wrought"};
    g.hardnessUnit = {"HWB", "HV"};
    g.qualityGrade = {"ML", "ME"};
    g.Tjm = 1800;
    g.n1 = 1450;
    g.NL = {2e7, 1e7};
    g.R = {0.1, -0.2};
    g.KA = 1.25;
    g.faceWidth = {55, 50};
    g.bs = {40, 45};
    g.sR = {20, 30};
    g.sd = {5, 6};
    g.dh = {10, 50};
    g.wheelOffset = 2.5;
    g.fullPinion = false;
    g.fullWheel = true;
    g.directC = true;
    g.cPrime = 14.2;
    g.directJ = true;
    g.J = {25, 45};
    g.isoMred = false;
    g.IT = {6, 7};
    g.fpb = {7.1, 8.2};
    // Flag and value go together for each gear: gear 1 is false and gets fHbetaTact[1], gear 2 is
    // true and gets fHbetaT[2]. The ffalfa lines below use the opposite flags, so that both
    // branches occur for both gears.
    g.fHbetaTByGrade = {false, true};
    g.fHbetaTact[1] = 9.5;
    g.fHbetaT[2] = 10.1;
    g.ffalfaTByGrade = {true, false};
    g.ffalfaT[1] = 9.9;
    g.ffalfaTact[2] = 11.25;
    g.KHbeta = 1.35;
    g.tg = {0.1, 0.2};
    g.Rog = {0.5, 0.6};
    g.nu40 = 220;
    g.directKFalfa = true;
    g.KFalfa = 1.1;
    g.directYF[2] = true;
    g.YF[2] = 2.3;
    g.directZW2stat = true;
    g.ZW2stat = 1.05;
    g.directYMstat[1] = true;
    g.YMstat[1] = 0.8;
    g.ca = {10, 12};
    g.cf = {5, 6};
    g.doubleHelical = 0.5;
    g.fZCa = 1.07;
    g.Wk = {38.2, 45.1};
    g.zW = {3, 5};
    g.spr = {0.02, 0.03};
}

TEST(DataFile, OneLevelInputsReadBackFieldByField) {
    GearPair written = startedProgram();
    everyOneLevelInputChanged(written);
    const GearPair loaded = loadedInFreshProgram(dataFileBytes(written));
    auto expected = inputValues(written);
    auto actual = inputValues(loaded);
    // Set by the reading rules: one level has p = 1, the 50 °C viscosity follows from the 40 °C one.
    EXPECT_EQ(loaded.p, 1);
    // With nu40 = 220 this is 229.3480569 / 1.82411, about 125.73.
    EXPECT_NEAR(loaded.nu50, (220 + 9.3480569) / 1.82411, 1e-12);
    // Both maps lose these two symbols, since the written program still holds its own values for
    // them while the loaded one holds those of the reading rules.
    for (const char* derived : {"p", "nu50"})
        expected.erase(derived), actual.erase(derived);
    // A symbol missing from actual is created as an empty text by the index operator, so it
    // appears as a difference to the expected value under its own name.
    for (const auto& [symbol, value] : expected)
        EXPECT_EQ(actual[symbol], value) << symbol;
}

struct RoundTripCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits only.
    const char* name;
    // A plain function pointer: it takes everyOneLevelInputChanged as well as lambdas, as long as
    // these capture nothing.
    void (*prepare)(GearPair&);
};

void spectrumOf(GearPair& g, int levels) {
    g.loadInputMethod = LoadInput::Spectrum;
    g.p = levels;
    for (int level = 1; level <= levels; ++level) {
        // Levels count from 1 and the load falls with them: 4800 at level 1, 4400 at level 3, 1000
        // at level 20. Cases with a ratio to the largest or smallest load repeat these numbers, so
        // a change here has to be carried over to them.
        g.spectrumY[level] = 5000 - 200 * level;
        g.spectrumX[level] = 1000.0 * level * level;
        g.levelSpeed[level] = 900 + level;
        g.KHbetaLevel[level] = 1.1 + 0.01 * level;
        g.KHalfaLevel[level] = 1.2 + 0.01 * level;
        g.KFalfaLevel[level] = 1.3 + 0.01 * level;
        g.KvLevel[level] = 1.05 + 0.01 * level;
        g.KFbetaLevel[level] = 1.08 + 0.01 * level;
        g.levelSigmaF[1][level] = 300 + level;
        g.levelSigmaH[1][level] = 1200 + level;
        g.levelSigmaF[2][level] = 310 + level;
        g.levelSigmaH[2][level] = 1190 + level;
    }
    g.TFe = {2100, 2200};
    g.THe = {2300, 2400};
    g.FtFe = {52000, 53000};
    g.FtHe = {54000, 55000};
    g.SigmaFekv = {280, 290};
    g.SigmaHekv = {1100, 1110};
}

const RoundTripCase kRoundTripCases[] = {
    {"Defaults", [](GearPair&) {}},
    {"OneLevelEveryInput", everyOneLevelInputChanged},
    {"OneLevelForcesHoursMinerOtherMaterials",
     [](GearPair& g) {
         // Each switch is set with the value that belongs to it: the force Ftjm for loadAsForce,
         // the hours NLh for a life that is not in cycles.
         g.loadAsForce = true;
         g.Ftjm = 40000;
         g.lifeInCycles = false;
         g.NLh = {1200, 1300};
         g.spectrumMethod = SpectrumMethod::Miner;
         g.materialType = {"0", "0"};
         g.qualityGrade = {"", ""};
     }},
    {"SpectrumHaibachTwelveLevelsFactorsAsEnteredForcesJMax",
     [](GearPair& g) {
         spectrumOf(g, 12);
         g.loadAsForce = true;
         g.absoluteY = false;
         g.ratioJMax = true;
         // The load of level 1, 5000 - 200, as the largest of the spectrum.
         g.Ftmax = 4800;
     }},
    {"SpectrumMinerComputedFactorsTorquesMaxJ",
     [](GearPair& g) {
         spectrumOf(g, 20);
         g.spectrumMethod = SpectrumMethod::Miner;
         g.noLevelFactors = false;
         g.absoluteY = false;
         g.ratioMaxJ = true;
         g.Tmax = 4800;
     }},
    {"SpectrumApproximateClassHoursJMin",
     [](GearPair& g) {
         spectrumOf(g, 3);
         g.spectrumMethod = SpectrumMethod::ApproximateHaibach;
         g.Tjm = 2700;
         g.cumulativeX = false;
         g.lifeInCycles = false;
         g.absoluteY = false;
         g.ratioJMin = true;
         // The load of level 3, the last and smallest of this spectrum: 5000 - 600.
         g.Tmin = 4400;
     }},
    {"SpectrumApproximateEquationForces",
     [](GearPair& g) {
         spectrumOf(g, 2);
         g.spectrumMethod = SpectrumMethod::ApproximateMiner;
         g.loadAsForce = true;
         g.Ftjm = 41000;
     }},
    {"DirectEquivalentLoadHours",
     [](GearPair& g) {
         g.loadInputMethod = LoadInput::EquivalentLoad;
         g.TFe = {2100, 2200};
         g.THe = {2300, 2400};
         g.FtFeEntered = {true, true};
         // One gear entered and the other not, so the two flags cannot stand in for each other.
         g.FtHeEntered = {true, false};
         g.lifeInCycles = false;
         g.NLh = {800, 900};
     }},
    {"ServiceLifeForGivenSafetyFactors",
     [](GearPair& g) {
         spectrumOf(g, 4);
         g.serviceLifeOn = true;
         g.SFreq = {1.4, 1.5};
         g.SHreq = {1.1, 1.2};
         g.LF = {1e15, 3.2e7};
         g.LH = {4.5e6, 2.25e6};
         g.KHbetaekv = 1.11;
         g.KFbetaekv = 1.09;
         g.KHalfaekv = 1.21;
         g.KFalfaekv = 1.31;
         g.Kvekv = 1.06;
     }},
    {"ServiceLifeSafetyFactorsForGivenLife",
     [](GearPair& g) {
         spectrumOf(g, 4);
         g.serviceLifeOn = true;
         // The two flags change together; the case before leaves both at their defaults.
         g.lifeForGivenSF = false;
         g.sfForGivenLife = true;
         g.SFreq = {2.4, 2.5};
         g.SHreq = {1.3, 1.25};
     }},
    {"ContactPatternLength",
     [](GearPair& g) {
         g.KHbetaMethod = KHbetaSource::ContactPattern;
         g.bcal = 48.5;
         // Goes with the bcal above: 120 / 48.5 is about 2.474.
         g.KHbeta = 2 * 60 / 48.5;
     }},
    {"MethodCVariantA",
     [](GearPair& g) {
         g.KHbetaMethod = KHbetaSource::MethodC;
         g.KHbetaGiven = false;
         g.contactPosition = "d";
         g.arrangement = "c";
         g.contactInfluence = "additive";
         g.s1 = 40;
         g.l1 = 180;
         g.dsh1 = 65;
         g.helixModification = 6;
         g.cIII = 12.5;
         g.cbeta = 8.5;
         g.bred = 42;
         // Only cIII is marked as entered, although other values are set above, so marked and
         // unmarked values meet in one file.
         g.methodCEntered[kCIIIEntered] = true;
     }},
    {"MethodCVariantCWithDeformations",
     [](GearPair& g) {
         g.KHbetaMethod = KHbetaSource::MethodC;
         g.KHbetaGiven = false;
         g.methodCVariant = "c";
         g.fsh = 11;
         g.fma = 12;
         g.fsh2 = 13;
         g.fca = 14;
         g.fbe = 15;
         // Marks the whole index range, so it relies on the order of these constants: one inserted
         // between the two ends would be marked as well.
         for (int input = kFshEntered; input <= kFbeEntered; ++input)
             g.methodCEntered[input] = true;
     }},
    {"ViscosityAt50AndEveryDirectFactor",
     [](GearPair& g) {
         g.viscosityAt50 = true;
         g.nu50 = 120;
         // The lists hold pointers so that the loops change the flags of g itself and not copies
         // of them.
         for (bool* flag : {&g.directKFalfa, &g.directKHalfa, &g.directKv, &g.directKFbeta, &g.directZB,
                            &g.directZD, &g.directZW2ref, &g.directZW2stat})
             *flag = true;
         for (PerGear<bool>* pair : {&g.directYF, &g.directYS, &g.directYSg, &g.directYN, &g.directZN,
                                     &g.directZLref, &g.directZVref, &g.directZRref, &g.directYdeltarelTref,
                                     &g.directYdeltarelTst, &g.directYRrelTref, &g.directYXref})
             *pair = {true, true};
         g.directYMref[2] = true;
         g.directYMstat = {true, true};
         g.YF = {2.1, 2.2};
         g.ZRref = {0.95, 0.96};
         g.YMstat = {0.7, 0.75};
     }},
    {"InternalGearingMeasuredDeviations",
     [](GearPair& g) {
         // As the main window's gearing choice leaves it: z2 -40, da2 -152.
         g.gearingType = Gearing::Internal;
         testing::RecordingPort ui;
         // The gearing type has to be set before this call for the defaults to be those of
         // internal gearing. The changes below come after it, because the reset would overwrite
         // them.
         resetToDefaults(g, ui);
         g.RofPStar[2] = 0;
         g.fpTByGrade = {false, false};
         g.fpTact = {6.5, 7.5};
         g.fHbetaTByGrade = {false, false};
         g.ffalfaTByGrade = {false, false};
     }},
};

// Every case runs through both tests below: the strict one compares bytes without a refresh, the
// other allows for the values that a refresh computes again.
class DataFileRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(DataFileRoundTrip, ReadIntoAFreshProgramAndWrittenAgainGivesTheSameBytes) {
    GearPair written = startedProgram();
    GetParam().prepare(written);
    const std::string first = dataFileBytes(written);
    const std::string second = dataFileBytes(loadedInFreshProgram(first));
    // The lines are compared first because a difference is easier to read there; the bytes then
    // cover the line ends too. Both checks compare files with each other, while the fields
    // themselves are compared in OneLevelInputsReadBackFieldByField.
    EXPECT_EQ(splitLines(second), splitLines(first));
    EXPECT_EQ(second, first);
}

// Load data (reading and refresh) of a file saved from a refreshed data set, then Save data again.
TEST_P(DataFileRoundTrip, LoadedAndSavedAgainKeepsTheFile) {
    GearPair written = startedProgram();
    GetParam().prepare(written);
    // The refresh has to come before the first save. Otherwise that file would hold derived values
    // from before a refresh and differ from the second one for that reason alone.
    refreshed(written);
    const std::string first = dataFileBytes(written);
    GearPair loaded = loadedInFreshProgram(first);
    refreshed(loaded);
    expectSameToTheLastDigits(dataFileBytes(loaded), first);
}

// The generator puts the case name at the end of the test name, as in
// Blocks/DataFileRoundTrip.LoadedAndSavedAgainKeepsTheFile/Defaults, which allows a single case to
// be run by filter.
INSTANTIATE_TEST_SUITE_P(Blocks, DataFileRoundTrip, ::testing::ValuesIn(kRoundTripCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gearcap
