// The ISO 6336-5 material table: its cells and what picking a line writes.
#include <gtest/gtest.h>

#include <cmath>

#include "materials/material_table.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

// The defaults matter to the tests that pick a line for one gear: the other gear must keep its Eh
// material from programStart.
class MaterialTable : public ::testing::Test {
  protected:
    void SetUp() override { programStart(g, ui); }
    testing::RecordingPort ui;
    GearPair g;
};

// Lines count from 1 as in pickMaterialLine, columns from 0.
struct CellCase {
    int line;
    int column;
    std::string_view text;
};

// Only the first number of a cell is padded to four characters: 46 - 69 gets two leading blanks,
// 1152 - 1214 none, and the upper bound is never padded. The suite has its own name because
// GoogleTest does not allow TEST and TEST_F in one suite.
TEST(MaterialTableCells, HoldTheStandardsTextsWithNumbersRightAlignedInFour) {
    const CellCase cases[] = {
        {1, 0, "1, 5"},
        {1, 2, "St"},
        {1, 6, " 110 - 210"},
        {9, 9, "  46 - 69"},
        {16, 8, " 702 - 1123"},
        {21, 3, ""},
        {22, 0, "42,45-47"},
        {22, 8, "1500"},
        {25, 8, "1152 - 1214"},
        {34, 5, "MQ ME"},
        {35, 1, "Wrought steels nitrocarburized"},
        {35, 9, " 388"},
    };
    for (const CellCase& c : cases)
        EXPECT_EQ(materialCell(c.line, c.column), c.text) << "line " << c.line << " column " << c.column;
    // The carriage returns separate the lines of a heading and are part of the expected text.
    EXPECT_EQ(materialHeader(2), " Abbre-\rviation");
    EXPECT_EQ(materialHeader(8), "Allowable\r   stress\r(contact)");
    EXPECT_EQ(materialHeaderSubline(6, 2), "HV 21 - 73");
}

TEST(MaterialTableCells, CaptionsNameTheGear) {
    EXPECT_EQ(materialTableCaption(1),
              "Choice of material properties    (ISO 6336-5, tab.1)             PINION");
    EXPECT_EQ(materialTableCaption(2),
              "Choice of material properties    (ISO 6336-5, tab.1)             WHEEL");
}

TEST_F(MaterialTable, Line16ForThePinionIsAlloyedThroughHardenedSteel) {
    // Yield point and designation are filled beforehand, so that the 0 and the empty text checked
    // below prove that the pick clears them.
    g.Re[1] = 500;
    g.materialDesignation[1] = "x";
    pickMaterialLine(g, 1, 16);
    EXPECT_EQ(g.SigmaHlim[1], 702);
    EXPECT_EQ(g.SigmaFlim[1], 302);
    EXPECT_EQ(g.hardness[1], 200);
    EXPECT_EQ(g.coreHardness[1], 200);
    EXPECT_EQ(g.E[1], 206000);
    EXPECT_EQ(g.materialType[1], "V");
    EXPECT_EQ(g.materialName[1], "Through-hardened carbon steel");
    EXPECT_EQ(g.materialKind[1], 5);
    EXPECT_EQ(g.Rm[1], 617); // 3.424·200 − 67.076 = 617.7, truncated
    EXPECT_EQ(g.materialForm[1], "wrought");
    EXPECT_EQ(g.qualityGrade[1], "ME");
    EXPECT_EQ(g.hardnessUnit[1], "HV");
    EXPECT_EQ(g.NHlim[1], 5e7);
    EXPECT_EQ(g.NFlim[1], 3e6);
    EXPECT_EQ(g.ro_steel[1], 7830);
    EXPECT_EQ(g.Re[1], 0);
    EXPECT_EQ(g.materialDesignation[1], "");
    // Class A: static point 10^4, YNstat 2.5.
    EXPECT_EQ(g.NFst[1], 1e4);
    // The slope joins the static point to the knee: ln(NFlim / NFst) / ln(YNstat) with 3·10⁶ / 10⁴
    // = 300 and 2.5 gives about 6.225.
    EXPECT_NEAR(g.qF[1], std::log(300.0) / std::log(2.5), 1e-12);
    // The wheel is untouched.
    EXPECT_EQ(g.materialType[2], "Eh");
    EXPECT_EQ(g.SigmaHlim[2], 1500);
}

// The mirror of the pinion test, on the other gear index: the wheel changes and the pinion keeps
// Eh. The bending limit is again the lower bound of its cell, 46 - 69.
TEST_F(MaterialTable, Line9ForTheWheelIsGreyCastIron) {
    pickMaterialLine(g, 2, 9);
    EXPECT_EQ(g.SigmaHlim[2], 287);
    EXPECT_EQ(g.SigmaFlim[2], 46);
    EXPECT_EQ(g.hardness[2], 150);
    EXPECT_EQ(g.E[2], 118000);
    EXPECT_EQ(g.materialType[2], "GG");
    EXPECT_EQ(g.materialKind[2], 4);
    EXPECT_EQ(g.Rm[2], 504); // 3.402·150 − 6.274 = 504.03
    EXPECT_EQ(g.materialForm[2], "cast");
    EXPECT_EQ(g.qualityGrade[2], "ML, MQ");
    EXPECT_EQ(g.hardnessUnit[2], "HWB");
    EXPECT_EQ(g.NHlim[2], 2e6);
    EXPECT_EQ(g.ro_steel[2], 7200);
    // Class C: ZNstat 1.3, YNstat 1.6.
    EXPECT_EQ(g.ZNstat[2], 1.3);
    EXPECT_EQ(g.YNstat[2], 1.6);
    // The contact slope is formed like the bending one: a cycle ratio of 20 and ZNstat 1.3 give
    // about 11.42.
    EXPECT_NEAR(g.qH[2], std::log(20.0) / std::log(1.3), 1e-12);
    EXPECT_EQ(g.materialType[1], "Eh");
}

// Rm is the strength after truncation to a whole number, so it can be compared exactly.
struct LineCase {
    int line;
    double E;
    double Rm;
    std::string_view type;
    std::string_view form;
    std::string_view quality;
    double density;
};

TEST_F(MaterialTable, EveryGroupOfLinesGetsItsModulusStrengthFormAndDensity) {
    const LineCase cases[] = {
        {3, 202000, 470, "St", "cast", "ML, MQ", 7830},      // 3.402·140 − 6.274
        {5, 173000, 452, "GTS", "cast", "ML, MQ", 7400},     // 3.402·135 − 6.274 = 452.996
        {7, 173000, 589, "GGGp", "cast", "ML, MQ", 7150},    // 3.402·175 − 6.274
        {17, 202000, 378, "V", "cast", "ML, MQ", 7830},      // 3.424·130 − 67.076
        {21, 206000, 1560, "Eh", "wrought", "ML", 7830},     // 2.5·312·2.0
        {25, 206000, 1795, "IF", "both", "MQ", 7830},        // 2.5·359·2.0
        {28, 206000, 1344, "NT", "wrought", "MQ", 7830},     // 1.6·420·2.0
        {34, 206000, 638, "NVc", "wrought", "MQ, ME", 7830}, // 1.1·290·2.0
    };
    for (const LineCase& c : cases) {
        // All lines are picked on the same gear without a reset, so each pick must overwrite what
        // the one before it left.
        pickMaterialLine(g, 1, c.line);
        EXPECT_EQ(g.E[1], c.E) << "line " << c.line;
        EXPECT_EQ(g.Rm[1], c.Rm) << "line " << c.line;
        EXPECT_EQ(g.materialType[1], c.type) << "line " << c.line;
        EXPECT_EQ(g.materialForm[1], c.form) << "line " << c.line;
        EXPECT_EQ(g.qualityGrade[1], c.quality) << "line " << c.line;
        EXPECT_EQ(g.ro_steel[1], c.density) << "line " << c.line;
    }
}

TEST_F(MaterialTable, SurfaceHardenedStrengthFollowsTheTestGearFactor) {
    // Must be set before the pick, which computes Rm from the factor as it stands at that moment.
    g.YST[2] = 2.1;
    pickMaterialLine(g, 2, 21);
    EXPECT_EQ(g.Rm[2], 1638); // 2.5·312·2.1
}

TEST_F(MaterialTable, PickingAClassWithoutPittingTurnsTheSwitchOff) {
    g.pittingAllowed[1] = true;
    pickMaterialLine(g, 1, 22);
    EXPECT_TRUE(g.pittingAllowed[1]);
    EXPECT_EQ(g.NHlim[1], 1e9);
    pickMaterialLine(g, 1, 30);
    EXPECT_FALSE(g.pittingAllowed[1]);
    EXPECT_EQ(g.NHlim[1], 2e6);
}

} // namespace
} // namespace gearcap
