// The grinding notch window: its field, the notch radius and "Use it".
#include <gtest/gtest.h>

#include "dialog_rules/field_registry.h"
#include "strength/grinding_notch.h"
#include "support/zero_shift_pair.h"

namespace gearcap {
namespace {

// Enters an edge radius through the field rule and checks what it leaves in the pair: the notch
// radius Rog of one gear, the shown texts and the entered flag. startNotchWindow comes before the
// input, because it picks the gear that the field, the radius and the enabling rule work on.
Accept enterEdgeRadius(GearPair& g, testing::RecordingPort& ui, std::string_view text) {
    return findFieldRule("rhoa0g")->accept(g, ui, text);
}

// Default pinion: Teta = 0.80591 (root of (2 G / zn) tan Teta - H - Teta with G = -0.87,
// H = -0.89655); Rog1 = 2 mn G'² / (cos Teta (zn cos² Teta - 2 G')) + rhoa0g with G' = rhoa0g / mn - 1.25.
TEST(GrindingNotch, EdgeRadiusGivesThePinionNotchRadius) {
    GearPair g = testing::defaultPair();
    startNotchWindow(g, 1);
    g.tg[1] = 0.2; // the field takes a radius for a gear with a notch depth
    testing::RecordingPort ui;
    ASSERT_TRUE(enterEdgeRadius(g, ui, "0.5").accepted);
    EXPECT_TRUE(g.notchEntered);
    EXPECT_EQ(fieldText(*findFieldRule("rhoa0g"), g), " 0.5");
    EXPECT_NEAR(g.Teta[1], 0.805909, 1e-5);
    EXPECT_NEAR(g.Rog[1], 1.734967, 1e-4);
    EXPECT_EQ(notchRadiusText(g), "1.735");
    EXPECT_EQ(g.Rog[2], 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(GrindingNotch, TheWheelUsesItsOwnTeethAndThePinionRack) {
    GearPair g = testing::defaultPair();
    startNotchWindow(g, 2);
    g.tg[2] = 0.2; // the field takes a radius for a gear with a notch depth
    testing::RecordingPort ui;
    ASSERT_TRUE(enterEdgeRadius(g, ui, "0.5").accepted);
    // zn2 = 40: Teta = 0.91530.
    EXPECT_NEAR(g.Teta[2], 0.915302, 1e-5);
    EXPECT_NEAR(g.Rog[2], 1.470692, 1e-4);
    EXPECT_EQ(g.Rog[1], 0);
}

TEST(GrindingNotch, TheAnnulusNotchIsHalfTheEdgeRadius) {
    GearPair g = testing::defaultPair(Gearing::Internal);
    startNotchWindow(g, 2);
    g.tg[2] = 0.2; // the field takes a radius for a gear with a notch depth
    testing::RecordingPort ui;
    ASSERT_TRUE(enterEdgeRadius(g, ui, "0.8").accepted);
    EXPECT_EQ(g.Rog[2], 0.4);
}

TEST(GrindingNotch, RefusesANegativeRadiusAndIgnoresAnEmptyField) {
    GearPair g = testing::defaultPair();
    startNotchWindow(g, 1);
    g.tg[1] = 0.2; // the field takes a radius for a gear with a notch depth
    testing::RecordingPort ui;
    EXPECT_TRUE(enterEdgeRadius(g, ui, "  ").accepted);
    EXPECT_FALSE(g.notchEntered);
    EXPECT_FALSE(enterEdgeRadius(g, ui, "-0.5").accepted);
    EXPECT_FALSE(enterEdgeRadius(g, ui, "abc").accepted);
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"Invalid input", "Invalid input"}));
    EXPECT_FALSE(g.notchEntered);
    EXPECT_EQ(g.Rog[1], 0);
    EXPECT_EQ(notchRadiusText(g), "");
}

// Without a notch depth the field is disabled, and with one a disk too large for the tooth root
// gives no radius: both leave the radius as it was.
TEST(GrindingNotch, NoRadiusWithoutANotchDepthOrFromATooLargeDisk) {
    GearPair g = testing::defaultPair();
    startNotchWindow(g, 1);
    testing::RecordingPort ui;
    const Accept disabled = enterEdgeRadius(g, ui, "0.5");
    EXPECT_FALSE(disabled.accepted);
    EXPECT_EQ(disabled.disabled, "it is disabled while the notch depth tg1 is 0");
    g.tg[1] = 0.2;
    ASSERT_TRUE(enterEdgeRadius(g, ui, "0.5").accepted);
    // G' = 88 / 4 - 1.25 = 20.75 > zn cos² Teta / 2: the denominator is negative.
    EXPECT_FALSE(enterEdgeRadius(g, ui, "88").accepted);
    EXPECT_NEAR(g.Rog[1], 1.734967, 1e-4);
    EXPECT_EQ(g.rhoa0g, 0.5);
    EXPECT_EQ(
        ui.messageTexts(),
        std::vector<std::string>{"The radius of the grinding notch can not be calculated for this gear."});
}

TEST(GrindingNotch, TheFieldNeedsANotchDepth) {
    GearPair g = testing::defaultPair();
    startNotchWindow(g, 1);
    EXPECT_FALSE(notchFieldEnabled(g));
    g.tg[1] = 0.1;
    EXPECT_TRUE(notchFieldEnabled(g));
    // The depth belongs to gear 1, so switching the window to gear 2 disables the field again.
    startNotchWindow(g, 2);
    EXPECT_FALSE(notchFieldEnabled(g));
}

TEST(GrindingNotch, UseItCountsANonEmptyFieldAndANewWindowStartsEmpty) {
    GearPair g = testing::defaultPair();
    startNotchWindow(g, 1);
    useNotchRadius(g, "");
    EXPECT_FALSE(g.notchEntered);
    // The text itself decides whether a radius counts as entered; the leading blank is how the
    // field formats 0.5.
    useNotchRadius(g, " 0.5");
    EXPECT_TRUE(g.notchEntered);
    startNotchWindow(g, 1);
    EXPECT_FALSE(g.notchEntered);
    EXPECT_EQ(fieldText(*findFieldRule("rhoa0g"), g), "");
}

} // namespace
} // namespace gearcap
