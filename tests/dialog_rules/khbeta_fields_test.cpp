// Rules of the KHbeta dialog and the kinematic arrangement window.
#include <gtest/gtest.h>

#include "dialog_rules/field_registry.h"
#include "dialog_rules/khbeta_fields.h"
#include "dialog_rules/kinematic_scheme.h"
#include "factors/default_pair.h"
#include "factors/field_access.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::defaultPair;
using testing::enter;
using testing::RecordingPort;
using testing::shown;

// b = 60, z1 mn = 80, soft gears so that arrangement 7 gives psi = 0.2: 0.99874.
GearPair khbetaPair() {
    // Only what the KHbeta rules depend on is overridden. The first width of 16 over z1 mn = 80
    // gives the psi of 0.2, so changing either changes the expected result of arrangement 7.
    GearPair g = defaultPair();
    g.z[1] = 20;
    g.mn = 4;
    g.faceWidth = {16, 60};
    g.hardness = {300, 300};
    // The levels start at 1 and noLevelFactors at false so that the tests can see an entry spread
    // its value and set the flag.
    g.KHbetaLevel.fill(1);
    g.noLevelFactors = false;
    return g;
}

TEST(KHbetaFields, EverySymbolReachesItsOwnRule) {
    // Compares addresses: a symbol shared with another dialog would lead the registry to a
    // different rule and fail here.
    for (const FieldRule& rule : KHbetaFields())
        EXPECT_EQ(findFieldRule(rule.symbol), &rule) << rule.symbol;
}

TEST(KHbetaFields, DirectInputOfAtLeastOneIsGivenToEveryLevel) {
    GearPair g = khbetaPair();
    // Starts from another method so that the switch to direct input is caused by the entry.
    g.KHbetaMethod = KHbetaSource::ContactPattern;
    RecordingPort ui;
    EXPECT_TRUE(enter(g, ui, "KHbeta", "1.4").accepted);
    EXPECT_EQ(g.KHbetaMethod, KHbetaSource::DirectInput);
    EXPECT_TRUE(g.KHbetaGiven);
    EXPECT_TRUE(g.noLevelFactors);
    EXPECT_EQ(g.KHbetaLevel[20], 1.4);
    EXPECT_EQ(g.KHbetaekv, 1.4);
    EXPECT_EQ(shown(g, "KHbeta"), "1.400");
}

TEST(KHbetaFields, DirectInputBelowOneIsRefusedButStays) {
    GearPair g = khbetaPair();
    RecordingPort ui;
    EXPECT_FALSE(enter(g, ui, "KHbeta", "0.9").accepted);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"KHbeta must be greater than or equal to 1"});
    // The refused value stays in KHbeta but does not reach the levels, which still hold the 1 from
    // khbetaPair.
    EXPECT_EQ(g.KHbeta, 0.9);
    EXPECT_EQ(g.KHbetaLevel[1], 1.0);
    EXPECT_FALSE(enter(g, ui, "KHbeta", "one").accepted);
}

// With b = 60 a pattern of 40 gives 2 * 60 / 40 = 3. A pattern longer than the face, 80, gives 2
// (80 / 60) / (2 * 80 / 60 - 1) = 1.6. Zero or empty text is accepted, but leaves KHbeta at 1 and
// not given, so the field shows nothing.
TEST(KHbetaFields, ContactPatternLength) {
    const struct {
        const char* text;
        double KHbeta;
        bool given;
    } cases[] = {{"40", 3.0, true}, {"80", 1.6, true}, {"0", 1.0, false}, {"", 1.0, false}};
    for (const auto& c : cases) {
        GearPair g = khbetaPair();
        g.faceWidth = {60, 60}; // the common face width b = 60 follows from them
        // Cleared so that the results can only come out right if b is derived again from the face
        // widths.
        g.b = 0;
        RecordingPort ui;
        EXPECT_EQ(enter(g, ui, "contactPatternBox", "1").focus, "bcal");
        // A stale value that the entry must overwrite, even when the new KHbeta is just 1.
        g.KHbetaekv = 5;
        EXPECT_TRUE(enter(g, ui, "bcal", c.text).accepted) << c.text;
        EXPECT_DOUBLE_EQ(g.KHbeta, c.KHbeta) << c.text;
        EXPECT_EQ(g.KHbetaGiven, c.given) << c.text;
        EXPECT_EQ(g.KHbetaMethod, KHbetaSource::ContactPattern) << c.text;
        EXPECT_DOUBLE_EQ(g.KHbetaLevel[7], c.KHbeta) << c.text;
        EXPECT_DOUBLE_EQ(g.KHbetaekv, c.KHbeta) << c.text;
        EXPECT_EQ(shown(g, "KHbeta").empty(), !c.given) << c.text;
    }
}

TEST(KHbetaFields, NegativeContactPatternIsRefused) {
    GearPair g = khbetaPair();
    // A refused pattern length keeps the old value, unlike a refused KHbeta, so a value other than
    // the refused one is needed beforehand.
    g.bcal = 30;
    RecordingPort ui;
    for (auto [text, message] : {std::pair{"-1", "Invalid input of the contact pattern length bcal"},
                                 {"x", "Invalid input: \"x\" is not a number"}}) {
        EXPECT_FALSE(enter(g, ui, "bcal", text).accepted);
        EXPECT_EQ(ui.messages.back().text, message);
    }
    EXPECT_EQ(g.bcal, 30);
}

TEST(KHbetaFields, MethodCBoxOpensItsDialogAndLeavesKHbetaToTheCalculation) {
    GearPair g = khbetaPair();
    // Both values are leftovers of another method; choosing method C has to clear the arrangement
    // label and put KHbetaekv back to 1.
    g.kinematicArrangement = 3;
    g.KHbetaekv = 1.3;
    RecordingPort ui;
    EXPECT_TRUE(enter(g, ui, "methodCBox", "1").accepted);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].dialog, DialogId::KHbetaMethodC);
    EXPECT_EQ(g.KHbetaMethod, KHbetaSource::MethodC);
    EXPECT_FALSE(g.KHbetaGiven);
    EXPECT_EQ(g.KHbetaekv, 1.0);
    EXPECT_EQ(arrangementLabel(g), "");
    EXPECT_FALSE(KHbetaFieldEnabled(g));
    g.loadInputMethod = LoadInput::Spectrum;
    EXPECT_EQ(shown(g, "KHbeta"), ""); // differs per level
    EXPECT_FALSE(nominalLoadNoteShown(g));
    EXPECT_EQ(enter(g, ui, "methodCBox", "0").focus, "KHbeta"); // back to direct input
    EXPECT_EQ(g.KHbetaMethod, KHbetaSource::DirectInput);
    EXPECT_TRUE(g.KHbetaGiven);
}

TEST(KHbetaFields, ArrangementPickedInTheWindowBecomesADirectInput) {
    GearPair g = khbetaPair();
    g.KHbeta = 1.2;
    RecordingPort ui;
    // The recording port runs this when the rule opens the dialog, so the pick happens between the
    // opening and the rule's own follow-up work. The capture is by reference because the pick must
    // change the same pair the rule is using.
    ui.inDialog = [&g](DialogId dialog) {
        if (dialog == DialogId::KinematicArrangement) pickKinematicArrangement(g, 7);
    };
    EXPECT_EQ(enter(g, ui, "arrangementBox", "1").focus, "KHbeta");
    EXPECT_NEAR(g.KHbeta, 0.998744, 1e-9);
    EXPECT_EQ(g.KHbetaMethod, KHbetaSource::DirectInput);
    EXPECT_EQ(arrangementLabel(g), "  7");
    EXPECT_NEAR(g.KHbetaLevel[4], 0.998744, 1e-9);
    // A value below 1 from the arrangement is refused by "&Ok".
    ui.clear();
    // The pick stores 0.998744 without complaint; the limit of 1 is only enforced on leaving the
    // dialog, and the focus goes to the field that has to be corrected.
    const Accept ok = KHbetaDialogOk(g, ui);
    EXPECT_FALSE(ok.accepted);
    EXPECT_EQ(ok.focus, "KHbeta");
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"KHbeta must be greater than or equal to 1"});
}

TEST(KHbetaFields, ArrangementWindowClosedWithoutAPickRestoresKHbeta) {
    GearPair g = khbetaPair();
    g.KHbeta = 1.2;
    g.kinematicArrangement = 2;
    // No inDialog is set, so the window opens and closes with nothing picked. KHbeta must come
    // back as 1.2, and the earlier arrangement 2 must no longer be shown.
    RecordingPort ui;
    enter(g, ui, "arrangementBox", "1");
    EXPECT_EQ(g.KHbeta, 1.2);
    EXPECT_EQ(arrangementLabel(g), "");
    EXPECT_EQ(g.KHbetaMethod, KHbetaSource::DirectInput);
    EXPECT_TRUE(enter(g, ui, "arrangementBox", "0").accepted);
    EXPECT_TRUE(KHbetaDialogOk(g, ui).accepted);
}

TEST(KHbetaFields, ArrangementByItsNumber) {
    GearPair g = khbetaPair();
    g.hardness = {700, 700};
    g.faceWidth = {40, 60}; // psi 0.5
    RecordingPort ui;
    EXPECT_TRUE(enter(g, ui, "kinematicArrangement", "1").accepted);
    // psi = 40 / 80 = 0.5, so the value is 1 + 0.475 + 0.0625 = 1.5375.
    EXPECT_DOUBLE_EQ(g.KHbeta, 1 + 0.95 * 0.5 + 0.25 * 0.25);
    EXPECT_EQ(g.KHbetaMethod, KHbetaSource::DirectInput);
    EXPECT_TRUE(g.noLevelFactors);
    EXPECT_FALSE(enter(g, ui, "kinematicArrangement", "8").accepted);
}

// One method is active at each step: clearing the box of the current one falls back to direct
// input, and for direct input that means it is selected again.
TEST(KHbetaFields, UntickingTheCurrentDirectInputTicksItAgain) {
    GearPair g = khbetaPair();
    RecordingPort ui;
    EXPECT_EQ(enter(g, ui, "directInputBox", "0").focus, "KHbeta");
    EXPECT_EQ(g.KHbetaMethod, KHbetaSource::DirectInput);
    enter(g, ui, "contactPatternBox", "1");
    EXPECT_TRUE(bcalFieldShown(g));
    enter(g, ui, "contactPatternBox", "0");
    EXPECT_FALSE(bcalFieldShown(g));
    EXPECT_EQ(g.KHbetaMethod, KHbetaSource::DirectInput);
}

// (10, 200) and (83, 270) still hit arrangement 1, while (9, 199) just outside it hits nothing. An
// arrangement may own several regions, so the same number appears for distant points.
TEST(KinematicScheme, RegionsWithTheirBoundsIncluded) {
    const struct {
        int x, y;
        int arrangement;
    } cases[] = {
        {10, 200, 1}, {83, 270, 1},  {50, 280, 2},  {62, 75, 3},  {200, 100, 3}, {370, 318, 4},
        {8, 18, 5},   {250, 300, 5}, {300, 100, 6}, {230, 50, 7}, {265, 100, 7},
    };
    for (const auto& c : cases) {
        const SchemeRegion* region = schemeRegionAt(c.x, c.y);
        // Fatal, because the next line dereferences the pointer that is null between the regions.
        ASSERT_NE(region, nullptr) << c.x << "," << c.y;
        EXPECT_EQ(region->arrangement, c.arrangement) << c.x << "," << c.y;
    }
    EXPECT_EQ(schemeRegionAt(150, 250), nullptr);
    EXPECT_EQ(schemeRegionAt(9, 199), nullptr);
}

// The order of the region table is therefore part of the behaviour: sorting or regrouping it could
// change which arrangement a click picks.
TEST(KinematicScheme, OverlappingRegionsTakeTheFirst) {
    // (250, 100) lies in region 4 (arrangement 3) and region 9 (arrangement 7): region 4 wins.
    EXPECT_EQ(schemeRegionAt(250, 100)->arrangement, 3);
}

} // namespace
} // namespace gearcap
