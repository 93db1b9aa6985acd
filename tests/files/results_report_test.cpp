// The results report: both forms, the labels by load input, the service life lines and the
// validity messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/validity_slots.h"
#include "factors/load_factor_validity.h"
#include "files/data_file_support.h"
#include "files/results_report.h"
#include "presentation/validity_texts.h"
#include "run/validity_check.h"

namespace gearcap {
namespace {

using testing::startedProgram;

using testing::kStamp;

// The path and the stamp are the same for each report, so tests can expect "/data/gear.VYS" and
// 10:20:30 literally. splitLines takes off the line ends and decodes the single-byte text to
// UTF-8; a test of the raw bytes has to call resultsReportBytes itself.
std::vector<std::string> reportLines(const GearPair& g) {
    return splitLines(resultsReportBytes(g, "/data/gear.VYS", kStamp));
}

// A line counts only when it matches in full, leading and inner spaces included, so a shifted
// column fails the test. Where the line stands in the report is not looked at.
bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Gives the first match, or -1 for a missing line. Callers add 1 to reach the following line, and
// -1 + 1 = 0 would quietly point at the report's title, so the result needs a check first.
int indexOf(const std::vector<std::string>& lines, const std::string& line) {
    auto found = std::find(lines.begin(), lines.end(), line);
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

// The values make the rounding visible: 312.46 prints as 312.5, 298.04 as 298.0 and 1.3337 as
// 1.334. The double nearest to 640.55 lies just below it, hence 640.5. The braces fill index 1
// (pinion) and index 2 (wheel). What is not set here keeps its starting value, and the tests count
// on that too.
GearPair oneLevelResults() {
    GearPair g = startedProgram();
    g.SigmaF = {312.46, 298.04};
    g.SigmaFP = {650, 640.55};
    g.SF = {1.3337, 1.52};
    g.SigmaH = {1250.5, 1250.5};
    g.SH = {1.2, 1.19};
    g.ZE = 189.81;
    return g;
}

// The head is compared by index because its order matters; the body is searched line by line, so a
// new line between two values does not break the test.
TEST(ResultsReport, FullFormHeadAndSectionsForOneLevel) {
    const auto lines = reportLines(oneLevelResults());
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[0], " Results of the gears load capacity calculation by ISO 6336");
    EXPECT_EQ(lines[1], std::string(60, '-'));
    EXPECT_EQ(lines[3], "This file is designated for printing, it can be edited");
    EXPECT_EQ(lines[4], "Time   - 10:20:30");
    EXPECT_EQ(lines[5], "Date - 22.12.2026");
    EXPECT_EQ(lines[6], "File name - /data/gear.VYS");
    // Without service life results two blank lines lead to the bending title.
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "                     BENDING  ");
    EXPECT_EQ(lines[10], std::string(50, '-'));
    EXPECT_EQ(lines[11], "          Stress in MPa and safety factors");
    // Stresses and ZE print with one decimal, the other factors with three. In these lines the
    // second label starts after 30 characters: " SF1= 1.334" has 11 and is followed by 19 spaces.
    // The values 0.0 and 1.000 are mostly starting values that oneLevelResults leaves alone.
    for (const char* expected : {
             " SigmaF1=  312.5              SigmaF2=  298.0",
             " SigmaFP1=  650.0             SigmaFP2=  640.5",
             " SF1= 1.334                   SF2= 1.520",
             " SigmaFP1ref=    0.0          SigmaFP2ref=    0.0",
             " SigmaFP1stat=    0.0         SigmaFP2stat=    0.0",
             " SigmaF1max=    0.0           SigmaF2max=    0.0",
             "             Other factors",
             " KF= 0.000                    Kv= 1.000",
             " KFalfa= 1.000                KFbeta= 1.000",
             " fepsilon= 1.000",
             " YdeltarelT1= 1.000           YdeltarelT2= 1.000",
             "                     CONTACT",
             " SigmaH1= 1250.5              SigmaH2= 1250.5",
             " SH1= 1.200                   SH2= 1.190",
             " KA= 1.000",
             " ZE= 189.8                    ZH= 1.000",
             " fZCa= 1.000",
             " ZV1= 1.000                   ZV2= 1.000",
             "    Validity restrictions for the calculation by ISO 6336",
         })
        EXPECT_TRUE(hasLine(lines, expected)) << expected;
    // If the title were missing, the index would be -1 + 1 = 0 and the dashes would be compared
    // with the report's first line, which fails as well.
    EXPECT_EQ(lines[static_cast<std::size_t>(
                  indexOf(lines, "    Validity restrictions for the calculation by ISO 6336") + 1)],
              std::string(61, '-'));
    // No warning is counted for the starting pair, so the validity section consists of this one
    // closing sentence.
    EXPECT_EQ(lines.back(), "   Gears are error-free at the input according ISO 6336");
}

// Both load inputs add "ekv" to the labels of the stresses, the permissible stresses and the
// safety factors, while the numbers stay those of the one-level report. The reference values
// SigmaFP1ref and SigmaFP2ref keep their plain labels, which the last check holds.
TEST(ResultsReport, SpectrumAndEquivalentLoadLabelTheirStressesEkv) {
    for (LoadInput method : {LoadInput::Spectrum, LoadInput::EquivalentLoad}) {
        GearPair g = oneLevelResults();
        g.loadInputMethod = method;
        const auto lines = reportLines(g);
        EXPECT_TRUE(hasLine(lines, " SigmaF1ekv=  312.5           SigmaF2ekv=  298.0")) << switchCode(method);
        EXPECT_TRUE(hasLine(lines, " SigmaFP1ekv=  650.0          SigmaFP2ekv=  640.5"))
            << switchCode(method);
        EXPECT_TRUE(hasLine(lines, " SF1ekv= 1.334                SF2ekv= 1.520")) << switchCode(method);
        EXPECT_TRUE(hasLine(lines, " SigmaH1ekv= 1250.5           SigmaH2ekv= 1250.5")) << switchCode(method);
        EXPECT_TRUE(hasLine(lines, " SH1ekv= 1.200                SH2ekv= 1.190")) << switchCode(method);
        EXPECT_TRUE(hasLine(lines, " SigmaFP1ref=    0.0          SigmaFP2ref=    0.0"))
            << switchCode(method);
    }
}

// The required safety factors follow the safety factors they bound, in both forms of the labels.
TEST(ResultsReport, RequiredSafetyFactorsFollowTheirSafetyFactors) {
    for (LoadInput method : {LoadInput::OneLevel, LoadInput::Spectrum}) {
        GearPair g = oneLevelResults();
        g.loadInputMethod = method;
        // Differs from the required contact factor below, so that a report with the two exchanged
        // would fail.
        g.SFmin = 1.4;
        g.SHmin = 1.15;
        const auto lines = reportLines(g);
        const std::string ekv = method == LoadInput::OneLevel ? "" : "ekv";
        // Three more letters in the label take three spaces from the gap: 11 + 19 and 14 + 16 both
        // give 30, and the second label stays in its column.
        const int SF = indexOf(lines, " SF1" + ekv + "= 1.334" + std::string(ekv.empty() ? 19 : 16, ' ') +
                                          "SF2" + ekv + "= 1.520");
        const int SH = indexOf(lines, " SH1" + ekv + "= 1.200" + std::string(ekv.empty() ? 19 : 16, ' ') +
                                          "SH2" + ekv + "= 1.190");
        // Stops the test when the line is missing; otherwise SF + 1 would be 0 and the next check
        // would compare the report's title.
        ASSERT_GT(SF, 0) << switchCode(method);
        ASSERT_GT(SH, 0) << switchCode(method);
        EXPECT_EQ(lines[static_cast<std::size_t>(SF + 1)], " SFmin= 1.400") << switchCode(method);
        EXPECT_EQ(lines[static_cast<std::size_t>(SH + 1)], " SHmin= 1.150") << switchCode(method);
    }
}

// A spectrum whose levels do no damage has the stress 0 and an infinite safety factor.
TEST(ResultsReport, InfiniteSafetyFactorIsWrittenInfin) {
    GearPair g = oneLevelResults();
    g.loadInputMethod = LoadInput::Spectrum;
    g.SigmaF = {0, 0};
    // HUGE_VAL is positive infinity in IEEE arithmetic, which no number format of the report could
    // show, so a word takes its place.
    g.SF = {HUGE_VAL, HUGE_VAL};
    // Only the wheel's contact factor becomes infinite. SH1ekv must still print 1.200, which shows
    // that the word is chosen for each gear and not for the pair.
    g.SH[2] = HUGE_VAL;
    const auto lines = reportLines(g);
    EXPECT_TRUE(hasLine(lines, " SigmaF1ekv=    0.0           SigmaF2ekv=    0.0"));
    EXPECT_TRUE(hasLine(lines, " SF1ekv= Infin.                SF2ekv= Infin."));
    EXPECT_TRUE(hasLine(lines, " SH1ekv= 1.200                SH2ekv= Infin."));
}

// The approximate spectrum method replaces the whole report by a shorter one with equivalent loads
// and factors Ka. With loadAsForce set it shows forces in N; the torque form has a test of its
// own.
TEST(ResultsReport, ApproximateFormWithForcesHasLoadsAndFactorsOnly) {
    GearPair g = startedProgram();
    g.loadInputMethod = LoadInput::Spectrum;
    g.spectrumMethod = SpectrumMethod::ApproximateMiner;
    g.loadAsForce = true;
    g.Ftjm = 40000;
    g.FtFe = {41234.56, 40000};
    g.FtHe = {39000, 38000.04};
    g.KaFekv = {1.0309, 1.0};
    g.KaHekv = {0.975, 0.95};
    // The bytes are kept beside the lines because splitLines hides the encoding and the line ends,
    // and both belong to the written format.
    const std::string bytes = resultsReportBytes(g, "/data/gear.VYS", kStamp);
    const auto lines = splitLines(bytes);
    // In the file "í" is the single byte 0xED. The escape ends before "n", which is no hexadecimal
    // digit; a letter from a to f in that place would be read as part of it.
    const std::string title =
        "Approximate determination of Tekv, Ftekv and factor Ka (M\xEDner) - ISO 6336(part 6)\r\n";
    EXPECT_EQ(bytes.substr(0, title.size()), title);
    const std::vector<std::string> expected = {
        "Approximate determination of Tekv, Ftekv and factor Ka (Míner) - ISO 6336(part 6)",
        std::string(84, '-'),
        "",
        "This file is designated for printing, it can be edited",
        "Time   - 10:20:30",
        "Date - 22.12.2026",
        "File name - /data/gear.VYS",
        "",
        "Nominal force Ftjm= 40000.0[N]",
        "",
        "     Approximate equivalent loads  ",
        std::string(38, '-'),
        "",
        " FtF1ekv= 41234.6 [N]           FtF2ekv= 40000.0[N]",
        " FtH1ekv= 39000.0 [N]           FtH2ekv= 38000.0[N]",
        "",
        "",
        "          Approximate values of factors Ka  ",
        std::string(50, '-'),
        "",
        " KaF1ekv= 1.031 [-]           KaF2ekv= 1.000[-]",
        " KaH1ekv= 0.975 [-]           KaH2ekv= 0.950[-]",
        "",
    };
    // Comparing the whole list also proves what is absent: no stresses, no safety factors and no
    // validity section. Rounding shows here too: 41234.56 gives 41234.6, 38000.04 gives 38000.0
    // and 1.0309 gives 1.031.
    EXPECT_EQ(lines, expected);
}

// loadAsForce stays at its starting value, which selects torques, and the nominal 2500.0 is the
// starting Tjm. The title takes its method name from spectrumMethod.
TEST(ResultsReport, ApproximateFormWithTorques) {
    GearPair g = startedProgram();
    g.loadInputMethod = LoadInput::Spectrum;
    g.spectrumMethod = SpectrumMethod::ApproximateHaibach;
    g.TFe = {2100, 2200};
    g.THe = {2300, 2400};
    const std::string bytes = resultsReportBytes(g, "x", kStamp);
    const auto lines = splitLines(bytes);
    EXPECT_EQ(lines[0],
              "Approximate determination of Tekv, Ftekv and factor Ka (Haibach) - ISO 6336(part 6)");
    EXPECT_TRUE(hasLine(lines, "Nominal torque Tjm= 2500.0[N·m]"));
    EXPECT_TRUE(hasLine(lines, " TF1ekv= 2100.0 [N·m]           TF2ekv= 2200.0[N·m]"));
    EXPECT_TRUE(hasLine(lines, " TH1ekv= 2300.0 [N·m]           TH2ekv= 2400.0[N·m]"));
    // The decoded lines above hold the dot as UTF-8, so only the raw bytes can show that the file
    // has the single byte 0xB7.
    EXPECT_NE(bytes.find("[N\xB7m]"), std::string::npos);
}

// A number of cycles and the exact text expected for it, padding included: 5000 needs " 5000" to
// fill the width of 5.
struct LifeCase {
    double cycles;
    const char* text;
};

// formatCycles: above 99999 "#.###E+0;", from 10 to 99999 width 5, below 10 width 5 with a decimal.
const LifeCase kLifeCases[] = {
    {6e7, "6E+7"}, {123456789, "1.235E+8"}, {1e15, "1E+15"}, {5000, " 5000"}, {7.5, "  7.5"},
};

class ServiceLifeCycles : public ::testing::TestWithParam<LifeCase> {};

// The gap after the text is 19 spaces whatever its length, so "6E+7" and "1.235E+8" put the LH1
// label in different columns. LH1 was never set and prints as 0.0 in the width of 5.
TEST_P(ServiceLifeCycles, PrintByTheCyclesFormat) {
    GearPair g = oneLevelResults();
    g.loadInputMethod = LoadInput::Spectrum;
    g.serviceLifeOn = true;
    g.LF[1] = GetParam().cycles;
    const auto lines = reportLines(g);
    EXPECT_TRUE(
        hasLine(lines, std::string(" LF1= ") + GetParam().text + std::string(19, ' ') + "LH1=   0.0"));
}

INSTANTIATE_TEST_SUITE_P(Lives, ServiceLifeCycles, ::testing::ValuesIn(kLifeCases));

TEST(ResultsReport, ServiceLifeBlockForGivenSafetyFactorsInHours) {
    GearPair g = oneLevelResults();
    g.loadInputMethod = LoadInput::Spectrum;
    g.serviceLifeOn = true;
    // Turns the output to hours: cycles / 60 / speed, with one decimal and without the exponent
    // form used for cycles.
    g.lifeInCycles = false;
    g.SFreq = {1.4, 1.5};
    g.SHreq = {1.1, 1.2};
    g.LF = {7.2e6, 3.6e6}; // 7.2e6 / 60 / 1000 = 120 h; the wheel's 40 * (3.6e6 / 60 / 1000) / 20 = 120 h
    // 1e15 / 60 / 1000 gives 16666666666.7 h, written out in full. The wheel's 6e5 / 60 / 1000 =
    // 10 h becomes 40 * 10 / 20 = 20 h.
    g.LH = {1e15, 6e5};
    const auto lines = reportLines(g);
    const int head = indexOf(lines, " Calculation of service life for given safety factor");
    // Index 8 holds the second blank line in a report without service life; here the block takes
    // that place after a single blank line.
    ASSERT_EQ(head, 8);
    // The 13 lines reach to the bending title, which proves that nothing else comes between the
    // block and the usual results.
    const std::vector<std::string> block(lines.begin() + head, lines.begin() + head + 13);
    const std::vector<std::string> expected = {
        " Calculation of service life for given safety factor",
        "          Required safety factor",
        " SF1= 1.400                   SH1= 1.100",
        " SF2= 1.500                   SH2= 1.200",
        "",
        " Calculated service life in hours for given safety factor",
        " LF1= 120.0                   LH1= 16666666666.7",
        " LF2= 120.0                   LH2= 20.0",
        "",
        " Next results are for equivalent values which",
        " came from the input spectrum of service life calculation.",
        "",
        "                     BENDING  ",
    };
    EXPECT_EQ(block, expected);
}

TEST(ResultsReport, ServiceLifeBlockForGivenLifeInCycles) {
    GearPair g = oneLevelResults();
    g.loadInputMethod = LoadInput::Spectrum;
    g.serviceLifeOn = true;
    // The calculation runs the other way here: the life is given and the safety factor is the
    // result. The test sets both switches to opposite values.
    g.lifeForGivenSF = false;
    g.sfForGivenLife = true;
    g.NL = {6e7, 3e7};
    // In this direction SFreq carries the calculated factor, printed under "Calculated safety
    // factor"; with a given safety factor the same field is the requirement. SHreq is left alone
    // and prints its starting 1.000.
    g.SFreq = {2.5, 2.25};
    const auto lines = reportLines(g);
    EXPECT_TRUE(hasLine(lines, " Calculation of safety factor for given service life"));
    EXPECT_TRUE(hasLine(lines, "          Required service life in cycles"));
    EXPECT_TRUE(hasLine(lines, " NL1= 6E+7                   NL2= 3E+7"));
    EXPECT_TRUE(hasLine(lines, " Calculated safety factor for given service life"));
    EXPECT_TRUE(hasLine(lines, " SF1= 2.500                   SH1= 1.000"));
    EXPECT_FALSE(hasLine(lines, "          Required safety factor"));
}

// The text is cut at each \r and its last piece is dropped for a blank line and a rule. The rule
// is made anew with 40 underscores, although the text ends with 30.
TEST(ResultsReport, FourLineValidityMessageGivesThreeLinesABlankAndTheRule) {
    const std::string rule(40, '_');
    EXPECT_EQ(validityMessageLines("Line one\rLine two\rLine three\r" + std::string(30, '_')),
              (std::vector<std::string>{"Line one", "Line two", "Line three", "", rule}));
    // A text without \r is itself the last piece, so nothing of it remains.
    EXPECT_EQ(validityMessageLines("Only the rule"), (std::vector<std::string>{"", rule}));
    // At most six pieces: the sixth, with the rest of the text, gives way to the blank line.
    EXPECT_EQ(validityMessageLines("1\r2\r3\r4\r5\r6\r7"),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "", rule}));
}

// The raised texts in slot order, as many as validityWarnings counts; slot 40 is raised but lies
// beyond the counted slots 1 to 36. Slots 9 and 16 have texts without values.
TEST(ResultsReport, ValiditySectionListsTheCountedRaisedTextsInSlotOrder) {
    GearPair g = oneLevelResults();
    const std::string rule(40, '_');
    // Raised out of order on purpose: slot 9 must still come before slot 16 in the report.
    for (int slot : {16, 9, 40})
        raiseValiditySlot(g, slot);
    // Raising a slot by hand is followed here by setting the count, since the report lists as many
    // texts as this number says.
    g.validityWarnings = 2;
    const auto lines = reportLines(g);
    const int title = indexOf(lines, "    Validity restrictions for the calculation by ISO 6336");
    ASSERT_GT(title, 0);
    // The section runs to the end of the report, so the comparison also shows that the error-free
    // sentence is left out when warnings are listed.
    const std::vector<std::string> section(lines.begin() + title + 1, lines.end());
    EXPECT_EQ(
        section,
        (std::vector<std::string>{
            std::string(61, '-'), "", "Pinion root rounding radius rofP1 must be grater than 0.",
            "Invalid calculation of the factor YF1.", "Enter factor YF1 directly (window Other factors).",
            "See  ISO 6336/3 page 14.", "", rule,
            "Shifting coeff. are out of the range - invalid calculation of teeth stiffness.",
            "Apply x1 >= x2 and  -0.5 <= x1+x2 <= 2.0 simultaneously.",
            "Enter stiffness directly in the window Dimensions.", "See  ISO 6336/1 page 73.", "", rule}));
}

// With a count of 0 the raised slot 40 neither adds a text nor keeps the error-free sentence away.
TEST(ResultsReport, WithoutWarningsTheReportEndsErrorFree) {
    GearPair g = oneLevelResults();
    raiseValiditySlot(g, 40);
    g.validityWarnings = 0;
    const auto lines = reportLines(g);
    EXPECT_EQ(lines.back(), "   Gears are error-free at the input according ISO 6336");
}

} // namespace
} // namespace gearcap
