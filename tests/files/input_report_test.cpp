// The input report: its labels with their blanks, the formats and the sections by method.
#include <gtest/gtest.h>

#include <algorithm>

#include "files/data_file_support.h"
#include "files/input_report.h"

namespace gearcap {
namespace {

using testing::startedProgram;

using testing::kStamp;

// Runs the report with a fixed file name and stamp, so that only g decides what differs between
// tests. The expectations on these lines write ° and µ as this source does, while the report's
// bytes hold each as one Windows-1252 byte. A test of encoding or line ends therefore has to work
// on inputReportBytes itself.
std::vector<std::string> reportLines(GearPair& g) {
    return splitLines(inputReportBytes(g, "/data/gear.txt", kStamp));
}

// Compares whole lines, so every blank counts, trailing ones included. Neither the place of the
// line nor a repetition is noticed. An EXPECT_FALSE on it also passes when the label is merely
// spelled differently, so a changed label must be followed up there too.
bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The first line that begins with `prefix`, or "" when there is none.
std::string lineStarting(const std::vector<std::string>& lines, const std::string& prefix) {
    // With start position 0 rfind tries the beginning of the line alone, which makes this a test
    // for a prefix.
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) return line;
    // Tests compare with "" to show that a line is absent, which works because their prefixes are
    // not empty.
    return {};
}

// Sets only the load input and the level rows; the hypothesis, the materials and the rest stay as
// the program starts with them. Levels count from 1, and index 0 is left alone.
GearPair spectrumOf(int levels) {
    GearPair g = startedProgram();
    g.loadInputMethod = LoadInput::Spectrum;
    g.p = levels;
    for (int level = 1; level <= levels; ++level) {
        // Load falls and life rises with the level, so no two rows are alike: level 1 is 4900 at
        // 1000, level 9 is 4100 at 9000, level 12 is 3800 at 12000. The expected table rows below
        // follow from these formulas.
        g.spectrumY[level] = 5000 - 100 * level;
        g.spectrumX[level] = 1000 * level;
        g.levelSpeed[level] = 1000;
    }
    return g;
}

TEST(InputReport, HeaderCarriesTitleStampAndChosenName) {
    GearPair g = startedProgram();
    const auto lines = reportLines(g);
    // An ASSERT, because the indexing below would read past the end of a shorter report.
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(lines[0], " Input data for the gears load capacity calculation by ISO 6336");
    EXPECT_EQ(lines[1], std::string(64, '-'));
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "This file is designated for printing, it can be edited");
    EXPECT_EQ(lines[4], "Time   - 10:20:30");
    EXPECT_EQ(lines[5], "Date - 22.12.2026");
    EXPECT_EQ(lines[6], "File name - /data/gear.txt");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "Gearing - External");
    EXPECT_EQ(lines[9], "Calculation method of factor Kv - ISO 6336 - B ");
}

// The expected numbers hang together: with mn = 4, no profile shift and no helix, da1 = 4 * (20 +
// 2) = 88, da2 = 4 * (40 + 2) = 168 and a = 4 * (20 + 40) / 2 = 120. NL2 is half of NL1 because
// the wheel has twice the teeth. A changed start value usually alters several of these lines.
TEST(InputReport, DefaultLinesInTheirFormats) {
    GearPair g = startedProgram();
    g.materialDesignation = {"16MnCr5", "18CrNiMo7-6"};
    const auto lines = reportLines(g);
    // Each line is looked up by itself and named on failure; their order in the report is not
    // tested.
    for (const char* expected : {
             " z1= 20.0             z2= 40.0",
             " x1= 0.0000           x2= 0.0000",
             " da1=  88.000[mm]     da2= 168.000[mm]",
             " mn=  4.000[mm]       a = 120.000[mm]",
             " Alfan= 20.000[°]     Beta=  0.000[°]",
             " RofP1*= 0.3800       RofP2*= 0.3800",
             " ca1=    0.0[µm]       ca2=    0.0[µm]",
             " zW1=   0              zW2=   0",
             " Double helical gear - No",
             " 16MnCr5                      18CrNiMo7-6",
             " Case-hardened steel         Case-hardened steel",
             " Wrought MQ                  Wrought MQ",
             " SigmaFlim1 =  425.0[MPa]    SigmaFlim2 =  425.0[MPa]",
             " VHV1= 660                   VHV2= 660",
             " JHV1= 330                   JHV2= 330",
             " E1= 2.1E+5[MPa]             E2= 2.1E+5[MPa]",
             " NHlim1= 5E+7                NHlim2= 5E+7",
             " qF1= 8.737                  qF2= 8.737",
             " Used hypothesis - Haibach",
             " qF_1= 49.913                qF_2= 49.913",
             " bs1= 60.0             bs2= 60.0",
             " Direct input of c´     - No",
             " Calculation of mred    - by ISO method",
             " IT1= 8                 IT2= 8",
             " Method of load input - One level loading (static)",
             " Tjm= 2500.0[N·m]       n1= 1000[rev/min]",
             " NL1= 6E+7            NL2= 3E+7",
             " KA= 1.000",
             " Direct input of KHbeta= 1.000",
             " Oil viscosity = 170.000[mm^2/sec] for 40°C",
             " Calculation refinement of Zb,Zd (fZCa) - gears with very good modification, fZCa=1.0",
             "                        KHbeta= 1.000",
             "           ",
         })
        EXPECT_TRUE(hasLine(lines, expected)) << expected;
    // The heading belongs to measured values, and at the start the deviations come from the grade.
    // The test with fpTact shows the opposite case.
    EXPECT_FALSE(hasLine(lines, "    Actual (measured) deviations -[µm]"));
}

TEST(InputReport, LabelsAreWindows1252AndLinesEndWithCrLf) {
    GearPair g = startedProgram();
    const std::string bytes = inputReportBytes(g, "x", kStamp);
    // A hex escape in a C++ literal swallows every hex digit after it. These work because ], m and
    // a blank are none; a label going on with a digit or a letter from a to f would need the
    // literal split.
    EXPECT_NE(bytes.find(" Alfan= 20.000[\xB0]"), std::string::npos);
    EXPECT_NE(bytes.find(" ca1=    0.0[\xB5m]"), std::string::npos);
    EXPECT_NE(bytes.find(" Direct input of c\xB4     - No\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("[N\xB7m]"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST(InputReport, InternalGearingPrintsThePinionAloneForWebHubAndBore) {
    GearPair g = startedProgram();
    g.gearingType = Gearing::Internal;
    const auto lines = reportLines(g);
    // The line must end after the pinion's value, so equality with the whole line proves that no
    // wheel column follows. The sR line is the contrast that keeps both columns.
    EXPECT_EQ(lineStarting(lines, " bs1= "), " bs1= 60.0");
    EXPECT_EQ(lineStarting(lines, " sd1= "), " sd1=  0.0");
    EXPECT_EQ(lineStarting(lines, " dh1= "), " dh1=  0.0");
    EXPECT_EQ(lineStarting(lines, " sR1= "), " sR1= 35.0             sR2= 55.0");
    EXPECT_TRUE(hasLine(lines, "Gearing - Internal"));
}

TEST(InputReport, ZeroYieldStrengthsPrintDashes) {
    GearPair g = startedProgram();
    g.Re = {0, 0};
    // The two columns differ by a blank before the unit: the pinion's dashes have one, the wheel's
    // have none.
    EXPECT_EQ(lineStarting(reportLines(g), " Re1= "), " Re1=  ---- [MPa]            Re2=  ----[MPa]");
}

TEST(InputReport, MinerHasNoExponentsBeyondTheKnee) {
    GearPair g = startedProgram();
    g.spectrumMethod = SpectrumMethod::Miner;
    const auto lines = reportLines(g);
    EXPECT_TRUE(hasLine(lines, " Used hypothesis - Miner "));
    EXPECT_TRUE(hasLine(lines, " qF_1= ----                  qF_2= ----"));
    EXPECT_TRUE(hasLine(lines, " qH_1= ----                  qH_2= ----"));
    EXPECT_TRUE(hasLine(lines, " calculation of safety factor - determined by Miner's hypothesis"));
}

// The step from 9 to 10 is the point: the two-digit level takes one leading blank less, so the
// label ends in the same column. The first table has it one place further right than the second,
// which is why both are checked.
TEST(InputReport, TwelveLevelsStayAlignedInBothTables) {
    GearPair g = spectrumOf(12);
    const auto lines = reportLines(g);
    EXPECT_TRUE(hasLine(lines, "  Level      Ax. y [N·m]     Ax. x[cyc]        RPM"));
    EXPECT_TRUE(hasLine(lines, "     9         4100.0         9E+3         1000.0"));
    EXPECT_TRUE(hasLine(lines, "    10         4000.0         1E+4         1000.0"));
    EXPECT_TRUE(hasLine(lines, "    12         3800.0         1.2E+4         1000.0"));
    EXPECT_TRUE(hasLine(lines, "    9      1.000     1.000     1.000     1.000     1.000 "));
    EXPECT_TRUE(hasLine(lines, "   10      1.000     1.000     1.000     1.000     1.000 "));
    EXPECT_TRUE(hasLine(lines, "  Ekv      1.000     1.000     1.000     1.000     1.000"));
    EXPECT_TRUE(hasLine(lines, "  Number of levels  p = 12"));
    EXPECT_TRUE(hasLine(lines, " Factors on individual levels - direct input"));
    EXPECT_TRUE(hasLine(lines, " KA= 1.000             n1ekv= 1000[rev/min]"));
    EXPECT_TRUE(hasLine(lines, " R1= 0.000            R2= 0.000"));
}

TEST(InputReport, RelativeSpectrumPrintsRatiosAndItsReference) {
    GearPair g = spectrumOf(2);
    g.absoluteY = false;
    g.ratioJMax = true;
    g.loadAsForce = true;
    // Equal to the load of level 1, 5000 - 100, so level 2 prints 4800 / 4900 = 0.980.
    g.Ftmax = 4900;
    g.lifeInCycles = false;
    g.cumulativeX = false;
    const auto lines = reportLines(g);
    EXPECT_TRUE(hasLine(lines, "  Input of load - ratio  j / max"));
    EXPECT_TRUE(hasLine(lines, "  Max. force Ftmax = 4900.0[N]"));
    EXPECT_TRUE(hasLine(lines, "Hours input - Class values"));
    EXPECT_TRUE(hasLine(lines, "  Level      Ax. y [-]     Ax. x[h]        RPM"));
    EXPECT_TRUE(hasLine(lines, "     2         0.980         2000.00         1000.0"));
}

TEST(InputReport, FirstApproximateMethodEndsAfterTheLoadingData) {
    GearPair g = spectrumOf(3);
    g.spectrumMethod = SpectrumMethod::ApproximateHaibach;
    const auto lines = reportLines(g);
    EXPECT_TRUE(hasLine(
        lines, "Approximate determination of Tekv, Ftekv and factor Ka (Haibach) - ISO 6336(part 6)"));
    EXPECT_TRUE(hasLine(lines, "Nominal torque Tjm= 2500.0[N·m]"));
    EXPECT_FALSE(hasLine(lines, " Geometry"));
    EXPECT_EQ(lines.back(), "");
    // The last element is empty, so the last printed text stands one before it. Here it is the row
    // of level 3, which shows that nothing comes after the table.
    EXPECT_EQ(lines[lines.size() - 2], "     3         4700.0         3E+3         1000.0");
    EXPECT_EQ(lineStarting(lines, " KA= "), "");

    // The approximate method and the level rows are still in g, yet with one level loading the
    // report stops at the load method and prints no table.
    g.loadInputMethod = LoadInput::OneLevel;
    const auto oneLevel = reportLines(g);
    EXPECT_EQ(oneLevel.back(), "");
    EXPECT_EQ(oneLevel[oneLevel.size() - 2], " Method of load input - One level loading (static)");
}

// Unlike the first approximate method, this one goes on after the loading data: materials and
// grinding notches are still printed.
TEST(InputReport, SecondApproximateMethodLeavesOutGeometryDimensionsAndAccuracy) {
    GearPair g = spectrumOf(3);
    g.spectrumMethod = SpectrumMethod::ApproximateMiner;
    const auto bytes = inputReportBytes(g, "x", kStamp);
    const auto lines = splitLines(bytes);
    EXPECT_NE(
        bytes.find("Approximate determination of Tekv, Ftekv and factor Ka (M\xEDner) - ISO 6336(part 6)"),
        std::string::npos);
    EXPECT_FALSE(hasLine(lines, " Geometry"));
    EXPECT_FALSE(hasLine(lines, " Dimensions of the pinion and the wheel -[mm]"));
    EXPECT_FALSE(hasLine(lines, " Gears accuracy and deviations - ISO 1328-1  (2013)"));
    EXPECT_TRUE(hasLine(lines, " Materials of the pinion and the wheel"));
    EXPECT_TRUE(hasLine(lines, " Dimensions of grinding notches [mm]"));
}

TEST(InputReport, MeasuredWheelPitchBesideThePinionsByGrade) {
    GearPair g = startedProgram();
    // Index 2 is the wheel. The pinion stays by grade, so its column is filled with blanks and the
    // wheel's value keeps its place.
    g.fpTByGrade[2] = false;
    g.fpTact[2] = 7.3;
    const auto lines = reportLines(g);
    EXPECT_TRUE(hasLine(lines, "    Actual (measured) deviations -[µm]"));
    EXPECT_TRUE(hasLine(lines, "                       fpT2act=  7.3"));
}

TEST(InputReport, DirectKHbetaLineOnlyWhenItIsGiven) {
    GearPair g = startedProgram();
    g.KHbetaGiven = false;
    // The prefix stops before the number, so the line would be found with any value.
    EXPECT_EQ(lineStarting(reportLines(g), " Direct input of KHbeta"), "");
}

TEST(InputReport, OtherMaterialPrintsAndKeepsAnEmptyQualityGrade) {
    GearPair g = startedProgram();
    g.materialKind[2] = 11;
    g.materialForm[2] = "cast";
    const auto lines = reportLines(g);
    EXPECT_TRUE(hasLine(lines, " Wrought MQ                  Cast "));
    EXPECT_TRUE(hasLine(lines, " Case-hardened steel         Other material"));
    // Must be read after the report has run on the same g, which is passed by non-const reference.
    // In the printed line the blank after "Cast" remains although no grade follows it.
    EXPECT_EQ(g.qualityGrade[2], "");
    EXPECT_EQ(g.qualityGrade[1], "MQ");
}

TEST(InputReport, ServiceLifeInHoursAtThePinionSpeed) {
    GearPair g = spectrumOf(3);
    g.serviceLifeOn = true;
    g.lifeInCycles = false;
    g.LF = {7.2e6, 3.6e6}; // 7.2e6 / (60 * 1000) = 120 h; the wheel's 40 * 3.6e6 / (60 * 1000 * 20) = 120 h
    // Equal cycles give different hours: 1.2e6 / (60 * 1000) = 20 h for the pinion, and 40 h for
    // the wheel, which turns at half the speed.
    g.LH = {1.2e6, 1.2e6};
    const auto lines = reportLines(g);
    EXPECT_TRUE(hasLine(lines, " Calculation of service life for given safety factor"));
    EXPECT_TRUE(hasLine(lines, " Calculated service life in hours for given safety factor"));
    EXPECT_TRUE(hasLine(lines, " LF1= 120.0                   LH1= 20.0"));
    EXPECT_TRUE(hasLine(lines, " LF2= 120.0                   LH2= 40.0"));
    EXPECT_TRUE(hasLine(lines, " SF1= 1.000                   SH1= 1.000"));
}

// One g passes through the variants a, c and b in turn, so values set for an earlier one are still
// there later. The checks for absent lines rely on that: they show that the variant, and not a
// missing value, leaves the line out.
TEST(InputReport, MethodCVariantsAndModifications) {
    GearPair g = startedProgram();
    g.KHbetaMethod = KHbetaSource::MethodC;
    g.KHbetaGiven = false;
    g.helixModification = 6;
    g.cIII = 12.5;
    g.bred = 42;
    auto lines = reportLines(g);
    EXPECT_TRUE(hasLine(lines, " Calculation by Method \"C\" (ISO 6336 - 1, pgs.45-62)"));
    EXPECT_TRUE(hasLine(lines, " Position of a contact  (ISO 6336 - 1,Fig.12)   - a"));
    EXPECT_TRUE(hasLine(lines, "      l1   = 200.0"));
    EXPECT_TRUE(hasLine(lines, " Helix modification (ISO 6336 - 1,tab.8) - end relief"));
    EXPECT_TRUE(hasLine(lines, "  Size of the  modification -"));
    EXPECT_TRUE(hasLine(lines, "      cI(II) = 12.500 [µm]     bred = 42.000 [mm]"));

    // Variant c takes the deformations into account: fsh appears and the position of the contact
    // goes.
    g.methodCVariant = "c";
    g.helixModification = 5;
    g.cbeta = 8;
    g.fsh = 11;
    lines = reportLines(g);
    EXPECT_TRUE(hasLine(lines, "   (calculation with an inclusion of all influences (deformations))"));
    EXPECT_TRUE(hasLine(lines, " Bending and twisting of the pinion and shaft fsh  = 11.0 [µm]"));
    EXPECT_TRUE(hasLine(lines, "      cbeta = 8.000 [µm]"));
    EXPECT_EQ(lineStarting(lines, " Position of a contact"), "");

    g.methodCVariant = "b";
    lines = reportLines(g);
    EXPECT_TRUE(hasLine(lines, "   (Calculation for the gear pair with well designed end-relief )"));
    // The helix modification is still 5 in g; variant b alone suppresses its line.
    EXPECT_EQ(lineStarting(lines, " Helix modification"), "");
}

TEST(InputReport, DirectFactorRowsShowBlanksForAPinionNotEntered) {
    GearPair g = startedProgram();
    g.directYF[2] = true;
    g.YF[2] = 2.3;
    g.directZB = true;
    g.ZB = 1.05;
    g.directKFbeta = true;
    g.KFbeta = 1.2;
    // Only the switch is set, so the line shows the value already in g, 1.000. YS has no switch
    // set and gets no line at all.
    g.directZW2stat = true;
    const auto lines = reportLines(g);
    EXPECT_TRUE(hasLine(lines, "                        YF2= 2.300"));
    EXPECT_TRUE(hasLine(lines, " ZB= 1.050"));
    EXPECT_TRUE(hasLine(lines, "                        KFbeta= 1.200"));
    EXPECT_TRUE(hasLine(lines, "                        ZW2stat = 1.000"));
    EXPECT_EQ(lineStarting(lines, " YS1= "), "");
}

TEST(InputReport, TipReliefQualityTexts) {
    GearPair g = startedProgram();
    // Together with the 1.0 of the default report, 1.07 and 1.2 cover the three texts. The number
    // is printed without padding zeros, unlike the three-decimal factors elsewhere.
    g.fZCa = 1.07;
    EXPECT_TRUE(
        hasLine(reportLines(g),
                " Calculation refinement of Zb,Zd (fZCa) - gears with not so good modification, fZCa=1.07"));
    g.fZCa = 1.2;
    EXPECT_TRUE(hasLine(reportLines(g),
                        " Calculation refinement of Zb,Zd (fZCa) - gears without modification, fZCa=1.2"));
}

} // namespace
} // namespace gearcap
