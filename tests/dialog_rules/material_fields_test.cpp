// The material dialog's field rules, kind list, switches and Ok.
#include <gtest/gtest.h>

#include <cmath>

#include "dialog_rules/case_form.h"
#include "dialog_rules/field_registry.h"
#include "dialog_rules/material_fields.h"
#include "materials/material_dialog_state.h"
#include "materials/material_kinds.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

// Looks up the rule of a material field by its symbol, passes it a text, and checks the value
// stored, the text shown and the messages. Tests start from the program's start values, where both
// gears are of case-hardened steel, and many choose another kind first because the kind decides
// which fields are enabled. Choosing a kind also loads strengths and the knees, static points and
// exponents of the S-N courses, so values typed earlier may be replaced. The last tests cover what
// Ok requires and clears, and what showing the dialog switches off.
class MaterialDialog : public ::testing::Test {
  protected:
    // The port is not cleared afterwards, so the tests that expect no message also rely on the
    // start showing none.
    void SetUp() override { programStart(g, ui); }

    // A missing rule is recorded as a failure and returned as a refusal, so the test goes on
    // without using a null rule. EXPECT is needed here because gtest's ASSERT works only in
    // functions that return void.
    Accept set(std::string_view symbol, std::string_view text) {
        const FieldRule* rule = findFieldRule(symbol);
        EXPECT_NE(rule, nullptr) << symbol;
        return rule ? rule->accept(g, ui, text) : Accept::refused();
    }
    // The symbol must have a rule, since the result of the lookup is used directly.
    std::string shown(std::string_view symbol) { return fieldText(*findFieldRule(symbol), g); }

    testing::RecordingPort ui;
    GearPair g;
};

struct RefusalCase {
    std::string_view symbol;
    std::string_view text;
};

TEST_F(MaterialDialog, InvalidNumbersAreRefusedAndTheLastValueKept) {
    chooseMaterialKind(g, 1, kOtherMaterialKind); // every field of the pinion enabled
    // The rows go beyond signs and plain text: "1e5x" has a valid start with a tail, Ny 1.5 is too
    // large, and the knees 1e10 and 2e10 are too far out. Core hardness is tried on the wheel,
    // still case-hardened, because the pinion's kind disables that field and a disabled field
    // gives no message.
    const RefusalCase cases[] = {
        {"SigmaHlim1", "0"},    {"SigmaHlim2", "-1500"}, {"SigmaFlim1", "abc"}, {"hardness1", ""},
        {"coreHardness2", "0"}, {"Rm1", "-1"},           {"Re1", "0"},          {"RzH1", "0"},
        {"RzF2", "-20"},        {"E1", "1e5x"},          {"Ny1", "0"},          {"Ny2", "1.5"},
        {"NHlim1", "0"},        {"NHlim1", "1e10"},      {"NFlim1", "2e10"},    {"qH1", "0"},
        {"qF1", "-8"},          {"qH_2", "0"},           {"qF_1", "x"},         {"ro_steel2", "0"},
    };
    for (const RefusalCase& c : cases) {
        ui.clear();
        // Read before the entry, so the comparison holds for whatever value the field has at that
        // moment, including one loaded by the kind.
        const std::string before = shown(c.symbol);
        EXPECT_FALSE(set(c.symbol, c.text).accepted) << c.symbol << " = " << c.text;
        EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Invalid input"}) << c.symbol;
        EXPECT_EQ(shown(c.symbol), before) << c.symbol;
    }
}

TEST_F(MaterialDialog, ValidNumbersAreStoredAndRedisplayed) {
    EXPECT_TRUE(set("SigmaHlim1", "1450.5").accepted);
    EXPECT_EQ(g.SigmaHlim[1], 1450.5);
    // 1 is still allowed; the refusals above show 1.5 as too large.
    EXPECT_TRUE(set("Ny2", "1").accepted);
    EXPECT_EQ(g.Ny[2], 1);
    // Blanks around the number are accepted and the exponent form is redisplayed as a plain
    // number.
    EXPECT_TRUE(set("E1", " 2.1e5 ").accepted);
    EXPECT_EQ(shown("E1"), "210000");
    EXPECT_TRUE(set("materialDesignation2", "16MnCr5").accepted);
    EXPECT_EQ(shown("materialDesignation2"), "16MnCr5");
    EXPECT_TRUE(ui.messages.empty());
}

// The S-N exponents of a through-hardened steel (ISO 6336-2 and -3: ZN from 1.6 at 1e5 to 1 at
// 5e7 cycles, YN from 2.5 at 1e4 to 1 at 3e6, Haibach's slope from the knee to 1e10 at 0.85 of the
// knee stress) and those another material keeps from the start, all shown with four decimals.
TEST_F(MaterialDialog, ExponentsAreShownWithFourDecimalsForBothGears) {
    chooseMaterialKind(g, 1, 5); // "V"
    chooseMaterialKind(g, 2, kOtherMaterialKind);
    const struct {
        std::string_view symbol;
        std::string_view text;
    } cases[] = {
        {"qH1", "13.2225"},  // ln(5e7 / 1e5) / ln 1.6
        {"qF1", "6.2249"},   // ln(3e6 / 1e4) / ln 2.5
        {"qH_1", "32.6012"}, // ln(5e7 / 1e10) / ln 0.85
        {"qF_1", "49.9125"}, // ln(3e6 / 1e10) / ln 0.85
        {"qH2", "13.2225"},  // 13.222469 kept from the start
        {"qH_2", "32.6012"}, // 32.60122926 kept from the start
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(c.symbol), c.text) << c.symbol;
    // The other material leaves its exponents open to input, so qF can be typed here; the stored 8
    // is then padded to four decimals.
    EXPECT_TRUE(set("qF2", "8").accepted);
    EXPECT_EQ(g.qF[2], 8);
    EXPECT_EQ(shown("qF2"), "8.0000");
}

TEST_F(MaterialDialog, YieldLimitMustStayBelowTheStrength) {
    chooseMaterialKind(g, 1, 5); // V: Rm 326
    // Replaces the 326 of the kind, so 900 is refused against 800. The rule compares with the
    // present strength and not with the one the kind loaded.
    g.Rm[1] = 800;
    EXPECT_FALSE(set("Re1", "900").accepted);
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{"Pinion material yield limit must be smaller than strength limit"});
    // Still 0, as the kind left it: the refused 900 was not stored.
    EXPECT_EQ(g.Re[1], 0);
    ui.clear();
    chooseMaterialKind(g, 2, 0);
    EXPECT_FALSE(set("Re2", "367").accepted); // equal to Rm 367
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{"Wheel material yield limit must be smaller than strength limit"});
    // With a strength of 800 the label changes somewhere between 650 and 700, that is between the
    // ratios 0.8125 and 0.875.
    EXPECT_TRUE(set("Re1", "700").accepted);
    EXPECT_EQ(yieldLimitLabel(g, 1), "0,2-1");
    EXPECT_TRUE(set("Re1", "650").accepted);
    EXPECT_EQ(yieldLimitLabel(g, 1), "e1");
}

TEST_F(MaterialDialog, GreyCastIronForTheWheelLoadsItsTypicalValues) {
    // The values up to directZW2stat are set away from their defaults on purpose, so that each
    // reset checked below has something to undo. ZLref is changed for the pinion although the
    // choice is made for the wheel.
    g.Ny[2] = 0.28;
    g.materialDesignation[2] = "old";
    g.nu40 = 320;
    g.viscosityAt50 = true;
    g.directZLref[2] = true;
    g.directYXref[2] = true;
    g.YXref[2] = 0.9;
    g.ZLref[1] = 1.05;
    g.directZW2stat = true;
    EXPECT_TRUE(set("materialKind2", "4").accepted);
    EXPECT_EQ(g.materialType[2], "GG");
    EXPECT_EQ(g.materialName[2], "Grey cast iron");
    EXPECT_EQ(g.SigmaHlim[2], 287);
    EXPECT_EQ(g.SigmaFlim[2], 46);
    EXPECT_EQ(g.E[2], 118000);
    EXPECT_EQ(g.Rm[2], 504);
    EXPECT_EQ(g.Re[2], 0);
    EXPECT_EQ(g.ro_steel[2], 7200);
    EXPECT_EQ(g.hardnessUnit[2], "HWB");
    EXPECT_EQ(g.qualityGrade[2], "ML, MQ");
    EXPECT_EQ(g.materialForm[2], "cast");
    EXPECT_EQ(g.NHlim[2], 2e6);
    EXPECT_EQ(g.NHst[2], 1e5);
    EXPECT_EQ(g.ZNstat[2], 1.3);
    EXPECT_EQ(g.NFst[2], 1e3);
    EXPECT_EQ(g.YNstat[2], 1.6);
    // The exponent follows from the knee at 3e6 cycles, the static point at 1e3 and the factor 1.6
    // between them: ln(3e6 / 1e3) / ln 1.6, about 17.
    EXPECT_NEAR(g.qF[2], std::log(3000.0) / std::log(1.6), 1e-12);
    EXPECT_NEAR(g.qH_[2], std::log(2e6 / 1e10) / std::log(0.85), 1e-12);
    // What every choice resets.
    EXPECT_EQ(g.Ny[2], 0.3);
    EXPECT_EQ(g.materialDesignation[2], "");
    EXPECT_EQ(g.nu40, 170);
    EXPECT_EQ(g.nu50, 98.53);
    EXPECT_FALSE(g.viscosityAt50);
    EXPECT_FALSE(g.directZLref[2]);
    EXPECT_FALSE(g.directYXref[2]);
    EXPECT_FALSE(g.directZW2stat);
    EXPECT_EQ(g.YXref[2], 1);
    // The wheel's choice returns the contact factors of both gears to 1.
    EXPECT_EQ(g.ZLref[1], 1);
    EXPECT_EQ(g.ZLref[2], 1);
    // The pinion is untouched.
    EXPECT_EQ(g.materialType[1], "Eh");
    EXPECT_EQ(g.Ny[1], 0.3);
}

// Strength values stay as they were, but the bending course is still derived anew from them:
// YNstat is about 1.247, which makes qF about 36.3.
TEST_F(MaterialDialog, OtherMaterialKeepsItsValues) {
    g.SigmaHlim[1] = 1234;
    g.Re[1] = 700;
    EXPECT_TRUE(set("materialKind1", "11").accepted);
    EXPECT_EQ(g.materialType[1], "0");
    EXPECT_EQ(g.SigmaHlim[1], 1234);
    EXPECT_EQ(g.Re[1], 700);
    // Bending: static point 10^3, YNstat = Rm/(SigmaFlim·YST) = 1060/(425·2).
    EXPECT_NEAR(g.YNstat[1], 1060.0 / 850.0, 1e-12);
    EXPECT_NEAR(g.qF[1], std::log(3000.0) / std::log(1060.0 / 850.0), 1e-9);
    EXPECT_EQ(g.ro_steel[1], 7830);
}

// 11 is the highest kind used here, so 12 lies just past the list. A fraction is refused rather
// than rounded, and the pinion keeps kind 6.
TEST_F(MaterialDialog, UnknownKindNumbersAreRefused) {
    EXPECT_FALSE(set("materialKind1", "12").accepted);
    EXPECT_FALSE(set("materialKind1", "2.5").accepted);
    EXPECT_EQ(g.materialKind[1], 6);
}

TEST_F(MaterialDialog, ControlsFollowTheKind) {
    struct KindCase {
        int kind;
        bool coreHardness, yieldLimit, courseFields, quality, form, pitting;
    };
    const KindCase cases[] = {
        {0, false, true, false, true, true, true},     // St
        {1, false, true, false, true, false, true},    // GTS
        {3, false, false, false, true, false, false},  // GGGf
        {4, false, false, false, true, false, false},  // GG
        {5, false, true, false, true, true, true},     // V
        {6, true, false, false, true, false, true},    // Eh
        {7, false, false, false, true, true, true},    // IF
        {10, false, false, false, true, false, false}, // NVc
        {11, false, true, true, false, true, false},   // other material
    };
    // The kinds are chosen one after another on the same wheel, so a field left enabled or
    // disabled by the kind before would show up in the next row.
    for (const KindCase& c : cases) {
        chooseMaterialKind(g, 2, c.kind);
        EXPECT_EQ(materialFieldEnabled(g, "coreHardness2"), c.coreHardness) << c.kind;
        EXPECT_EQ(materialFieldEnabled(g, "Re2"), c.yieldLimit) << c.kind;
        EXPECT_EQ(materialFieldEnabled(g, "NHlim2"), c.courseFields) << c.kind;
        EXPECT_EQ(materialFieldEnabled(g, "qF2"), c.courseFields) << c.kind;
        EXPECT_EQ(materialFieldEnabled(g, "qualityMQ2"), c.quality) << c.kind;
        EXPECT_EQ(materialFieldEnabled(g, "materialForm2"), c.form) << c.kind;
        EXPECT_EQ(materialFieldEnabled(g, "pittingAllowed2"), c.pitting) << c.kind;
        EXPECT_TRUE(materialFieldEnabled(g, "SigmaHlim2")) << c.kind;
    }
}

// The kind of the pinion fixes these inputs, so even a valid number is refused. Unlike an invalid
// number it brings no message, which is how the two refusals are told apart.
TEST_F(MaterialDialog, DisabledFieldsRefuseWithoutMessage) {
    EXPECT_FALSE(set("NHlim1", "1e8").accepted); // Eh: the class fixes the knee
    EXPECT_FALSE(set("materialForm1", "2").accepted);
    EXPECT_EQ(g.NHlim[1], 5e7);
    EXPECT_EQ(g.materialForm[1], "wrought");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MaterialDialog, QualityBoxesFormOnlyNeighbouringGrades) {
    struct QualityCase {
        std::string_view box;
        std::string_view tick;
        bool accepted;
        std::string_view quality;
    };
    g.qualityGrade[1] = "ML";
    // The steps build on each other and their order must be kept. From ML, adding MQ and removing
    // ML leaves MQ, which may then join ME; a refused step leaves the grade unchanged for the next
    // one.
    const QualityCase steps[] = {
        {"qualityME1", "1", false, "ML"}, // ML and ME cannot go together
        {"qualityMQ1", "1", true, "ML, MQ"}, {"qualityML1", "0", true, "MQ"},
        {"qualityME1", "1", true, "MQ, ME"}, {"qualityML1", "1", false, "MQ, ME"},
        {"qualityMQ1", "0", true, "ME"},     {"qualityME1", "0", true, "ML"}, // none left: ML
    };
    for (const QualityCase& s : steps) {
        EXPECT_EQ(set(s.box, s.tick).accepted, s.accepted) << s.box << "=" << s.tick;
        EXPECT_EQ(g.qualityGrade[1], s.quality) << s.box << "=" << s.tick;
    }
    EXPECT_EQ(shown("qualityML1"), "1");
    EXPECT_EQ(shown("qualityMQ1"), "0");
}

TEST_F(MaterialDialog, FormRadiosSetTheFormText) {
    // Through-hardened steel lets the form be chosen; the start's case-hardened steel has the
    // radios disabled.
    chooseMaterialKind(g, 1, 5);
    EXPECT_TRUE(set("materialForm1", "2").accepted);
    EXPECT_EQ(g.materialForm[1], "cast");
    EXPECT_TRUE(set("materialForm1", "1").accepted);
    EXPECT_EQ(g.materialForm[1], "wrought");
    g.materialForm[1] = "both";
    // "both" ticks the wrought box but is another input than wrought: a case chooses wrought after
    // a line of both.
    EXPECT_EQ(findFieldRule("materialForm1")->value(g), 1);
    EXPECT_EQ(shown("materialForm1"), "both");
    // Entering goes to a copy, so the case texts before and after can be compared. The field
    // already reads 1, yet the entry must not be skipped as unchanged.
    GearPair wrought = g;
    EXPECT_TRUE(enterField(*findFieldRule("materialForm1"), wrought, ui, "1").accepted);
    EXPECT_NE(caseText(wrought), caseText(g));
}

TEST_F(MaterialDialog, PittingSwitchChangesTheContactCourse) {
    // Kept to show that allowing pitting leaves this exponent alone, while the knee, the static
    // point and the Haibach exponent change: ln(1e9 / 1e10) / ln 0.85 is about 14.2.
    const double qH = g.qH[1];
    EXPECT_TRUE(set("pittingAllowed1", "1").accepted);
    EXPECT_TRUE(g.pittingAllowed[1]);
    EXPECT_EQ(g.NHlim[1], 1e9);
    EXPECT_EQ(g.NHst[1], 6e5);
    EXPECT_NEAR(g.qHpit[1], std::log(100.0) / std::log(1.3), 1e-12);
    EXPECT_EQ(g.qH[1], qH);
    EXPECT_NEAR(g.qH_[1], std::log(0.1) / std::log(0.85), 1e-12);
    // A foreign value, so that switching pitting off has to compute the exponent again: ln(5e7 /
    // 1e5) / ln 1.6, about 13.22.
    g.qH[1] = 10;
    EXPECT_TRUE(set("pittingAllowed1", "0").accepted);
    EXPECT_EQ(g.NHlim[1], 5e7);
    EXPECT_EQ(g.NHst[1], 1e5);
    EXPECT_NEAR(g.qH[1], std::log(500.0) / std::log(1.6), 1e-12);
    EXPECT_NEAR(g.qH_[1], std::log(5e7 / 1e10) / std::log(0.85), 1e-12);
}

TEST_F(MaterialDialog, OtherMaterialCoursesKeepPassingThroughTheStaticPoint) {
    chooseMaterialKind(g, 2, kOtherMaterialKind);
    // The static factors are round numbers written directly. The static cycles must follow from
    // them as knee / factor^exponent, for example 4e6 / 2^10 = 3906.25 once qF is 10.
    g.YNstat[2] = 2.0;
    g.ZNstat[2] = 1.5;
    EXPECT_TRUE(set("NFlim2", "4e6").accepted);
    EXPECT_NEAR(g.NFst[2], 4e6 / std::pow(2.0, g.qF[2]), 1e-6);
    EXPECT_NEAR(g.qF_[2], std::log(4e-4) / std::log(0.85), 1e-12);
    EXPECT_TRUE(set("qF2", "10").accepted);
    EXPECT_NEAR(g.NFst[2], 4e6 / 1024, 1e-9);
    // A marker value: changing qH moves the static point but must leave this exponent at 20, until
    // a new knee replaces it with ln(1e8 / 1e10) / ln 0.85.
    g.qH_[2] = 20;
    EXPECT_TRUE(set("qH2", "8").accepted);
    EXPECT_NEAR(g.NHst[2], g.NHlim[2] / std::pow(1.5, 8), 1e-6);
    EXPECT_EQ(g.qH_[2], 20); // only the knee recomputes the Haibach exponent
    EXPECT_TRUE(set("NHlim2", "1e8").accepted);
    EXPECT_NEAR(g.NHst[2], 1e8 / std::pow(1.5, 8), 1e-6);
    EXPECT_NEAR(g.qH_[2], std::log(0.01) / std::log(0.85), 1e-12);
    // Strength and endurance limit both feed the static factor: 1060 / (500 * 2) = 1.06, then 1500
    // / (500 * 2) = 1.5.
    EXPECT_TRUE(set("SigmaFlim2", "500").accepted);
    EXPECT_NEAR(g.YNstat[2], 1060.0 / 1000.0, 1e-12);
    EXPECT_TRUE(set("Rm2", "1500").accepted);
    EXPECT_NEAR(g.YNstat[2], 1.5, 1e-12);
}

// Lines are numbered from 1, so 0 is refused, and 36 is past the end of the table.
TEST_F(MaterialDialog, TableLineIsPickedThroughItsRule) {
    EXPECT_TRUE(set("materialLine2", "16").accepted);
    EXPECT_EQ(g.SigmaHlim[2], 702);
    EXPECT_FALSE(set("materialLine2", "36").accepted);
    EXPECT_FALSE(set("materialLine2", "0").accepted);
}

TEST_F(MaterialDialog, OkAsksForTheMissingYieldLimitOfAThroughHardenedPinion) {
    set("materialLine1", "16");
    set("materialLine2", "1");
    // Both gears lack a yield limit at this point, but just the pinion's is reported: the check
    // stops at the first gap and takes the pinion first.
    Accept ok = acceptMaterialDialog(g, ui);
    EXPECT_FALSE(ok.accepted);
    EXPECT_EQ(ok.focus, "Re1");
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Pinion material yield limit is missing"});
    ui.clear();
    set("Re1", "500");
    ok = acceptMaterialDialog(g, ui);
    EXPECT_EQ(ok.focus, "Re2");
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Wheel material yield limit is missing"});
    set("Re2", "250");
    EXPECT_TRUE(acceptMaterialDialog(g, ui).accepted);
}

TEST_F(MaterialDialog, OkWithAnApproximateMethodClearsTheEquivalentLoads) {
    g.FtFe[1] = 1000;
    g.THe[2] = 50;
    g.KaHekv[1] = 1.2;
    g.SigmaFekv[2] = 300;
    // Under the precise method Ok leaves the equivalent loads in place. The same values then serve
    // for the approximate method, so the change of method is the one difference between the two
    // calls.
    g.spectrumMethod = SpectrumMethod::Miner;
    EXPECT_TRUE(acceptMaterialDialog(g, ui).accepted);
    EXPECT_EQ(g.FtFe[1], 1000);
    g.spectrumMethod = SpectrumMethod::ApproximateMiner;
    EXPECT_TRUE(acceptMaterialDialog(g, ui).accepted);
    EXPECT_EQ(g.FtFe[1], 0);
    EXPECT_EQ(g.THe[2], 0);
    EXPECT_EQ(g.KaHekv[1], 0);
    EXPECT_EQ(g.SigmaFekv[2], 0);
}

// Both gears must start alike. Other tests build on these values, such as kind 6 kept after a
// refused choice.
TEST_F(MaterialDialog, ProgramStartSetsTheDialogsStartValues) {
    for (int gear : {1, 2}) {
        EXPECT_EQ(g.materialKind[gear], 6);
        EXPECT_EQ(g.materialDesignation[gear], "14 220");
        EXPECT_EQ(g.ZNstat[gear], 1.6);
        EXPECT_EQ(g.YNstat[gear], 2.5);
        EXPECT_EQ(g.NHst[gear], 1e5);
        EXPECT_EQ(g.NFst[gear], 1e3);
        EXPECT_EQ(g.YST[gear], 2.0);
    }
    EXPECT_EQ(shown("materialKind1"), "Case-hardened steel - Eh");
    // Turned on first, because showing the dialog has to switch it off.
    g.serviceLifeOn = true;
    materialDialogShown(g);
    EXPECT_FALSE(g.serviceLifeOn);
}

} // namespace
} // namespace gearcap
