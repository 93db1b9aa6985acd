// The "SYMBOL VALUE" listings of the data set that gearcap-cli prints.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>

#include "presentation/field_listing.h"

namespace gearcap {
namespace {

// Matches a whole line and not a part of one, so "Kv 1" is not found inside "Kv(3) 1". The line
// break put in front lets the first line match; the last line must end with its own.
bool hasLine(const std::string& listing, const std::string& line) {
    return ("\n" + listing).find("\n" + line + "\n") != std::string::npos;
}

TEST(FieldListing, RealsKeepSeventeenSignificantDigits) {
    // Seventeen significant digits are enough to read a double back unchanged, which is why 0.1
    // shows its binary remainder while whole numbers stay short.
    EXPECT_EQ(fullPrecision(62500), "62500");
    EXPECT_EQ(fullPrecision(0.1), "0.10000000000000001");
    EXPECT_EQ(fullPrecision(-160), "-160");
    EXPECT_EQ(fullPrecision(1e15), "1000000000000000");
    // The exponent form starts where a number needs more than seventeen digits before the point:
    // 10^15 has sixteen and is written out, 6·10^17 has eighteen.
    EXPECT_EQ(fullPrecision(6e17), "6e+17");
}

TEST(FieldListing, EveryKindOfFieldHasItsForm) {
    GearPair g;
    g.materialDesignation[2] = "16MnCr5 case hardened";
    g.levelSigmaH[2][20] = 1234.5;
    std::ostringstream out;
    // The returned list names the values that are not finite, so an empty list means that the
    // default pair has none.
    EXPECT_TRUE(listAllFields(g, out).empty());
    const std::string listing = out.str();
    // One line for each form: switches as 0 or 1, texts, whole numbers, an angle in radians (20
    // degrees), and fields with an index. An empty text still leaves the blank after its symbol.
    for (const char* line : {"haibach 1",
                             "kvByIsoC 0",
                             "KHbetaMethod primo",
                             "z1 20",
                             "z2 40",
                             "mn 4",
                             "Alfan 0.3490658503988659",
                             "haP1* 1",
                             "caP2* 0.25",
                             "materialDesignation1 ",
                             "materialDesignation2 16MnCr5 case hardened",
                             "spectrumY(1) 7000",
                             "spectrumY(20) 0",
                             "Kv(3) 1",
                             "Kv 1",
                             "SigmaH2(20) 1234.5",
                             "staticOverloadF1 0",
                             "decisiveCase PO",
                             "methodCEntered7 0",
                             "cI(II) 0"})
        EXPECT_TRUE(hasLine(listing, line)) << line;
    // Lists of levels end at 20, so an index beyond that must not appear.
    EXPECT_FALSE(hasLine(listing, "spectrumY(21) 0"));
}

TEST(FieldListing, NamesEveryValueThatIsNotFinite) {
    GearPair g;
    g.SF[1] = std::numeric_limits<double>::quiet_NaN();
    g.levelDF[2][7] = std::numeric_limits<double>::infinity();
    std::ostringstream columns;
    // The result columns hold no level damages, so the infinite value set above is not reported
    // here. The full listing below names both.
    EXPECT_EQ(listResultColumns(g, columns), std::vector<std::string>{"SF1"});
    EXPECT_TRUE(hasLine(columns.str(), "SF1 nan"));
    std::ostringstream all;
    EXPECT_EQ(listAllFields(g, all), (std::vector<std::string>{"SF1", "DF2(7)"}));
}

// An infinite safety factor is the value of a load that does no damage, which scripts read as
// "inf"; any other infinite value, and a negative infinite safety factor, is named.
TEST(FieldListing, InfiniteSafetyFactorIsAValueNotAFault) {
    GearPair g;
    // One factor for bending and one for contact, on different gears, so the exception is seen to
    // hold for both kinds.
    g.SF[1] = g.SH[2] = std::numeric_limits<double>::infinity();
    std::ostringstream columns;
    EXPECT_EQ(listResultColumns(g, columns), std::vector<std::string>{});
    EXPECT_TRUE(hasLine(columns.str(), "SF1 inf"));
    EXPECT_TRUE(hasLine(columns.str(), "SH2 inf"));
    g.SF[2] = -std::numeric_limits<double>::infinity();
    // The required safety factor is an input and not a result, so an infinite one is named
    // although its symbol also begins with SF.
    g.SigmaF[1] = g.SFreq[1] = std::numeric_limits<double>::infinity();
    std::ostringstream all;
    // SF1 is still positive infinity and stays out of the list. The names come in the order of the
    // listing, not in the order they were set.
    EXPECT_EQ(listAllFields(g, all), (std::vector<std::string>{"SF1req", "SigmaF1", "SF2"}));
}

TEST(FieldListing, ResultColumnsInTheirOrder) {
    GearPair g;
    g.SigmaF = {312.5, 298.25};
    std::ostringstream out;
    listResultColumns(g, out);
    // The two lines take 14 and 15 characters with their line breaks; the last two, "Si", show
    // that a third line follows directly.
    EXPECT_EQ(out.str().substr(0, 31), "SigmaF1 312.5\nSigmaF2 298.25\nSi");
    EXPECT_TRUE(hasLine(out.str(), "ZV2 1"));
}

} // namespace
} // namespace gearcap
