// Tip interference against the teeth the tools generate: every case of
// tests/geometry/path_of_contact_cases.txt, written by tests/geometry/path_of_contact.py from the
// cutting simulation, entered as gearcap-cli --set enters it: the root form circles, which tip
// reaches past the mate's, the tips as far as the flanks mesh and Epsilonalfa; then the validity
// restriction's text.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/validity_slots.h"
#include "geometry/contact_ratios.h"
#include "geometry/tip_interference.h"
#include "presentation/validity_texts.h"
#include "run/calculation_run.h"
#include "support/entered_pair.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::Inputs;
using testing::RecordingPort;

struct PathCase {
    std::string name;
    Gearing gearing = Gearing::External;
    Inputs inputs;
    double dNf[3] = {0, 0, 0};
    double daEffective[3] = {0, 0, 0};
    double Epsilonalfa = 0;
    bool interferes[3] = {false, false, false};
};

std::vector<PathCase> readCases() {
    std::ifstream file(GEARCAP_TEST_SOURCE_DIR "/geometry/path_of_contact_cases.txt");
    std::vector<PathCase> cases;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto bar = line.find(" | ");
        const testing::TableLineHead head = testing::tableLineHead(line.substr(0, bar), false);
        PathCase c;
        c.name = head.name;
        c.gearing = head.gearing;
        c.inputs = head.inputs;
        std::istringstream values(line.substr(bar + 3));
        values >> c.dNf[1] >> c.dNf[2] >> c.daEffective[1] >> c.daEffective[2] >> c.Epsilonalfa >>
            c.interferes[1] >> c.interferes[2];
        cases.push_back(c);
    }
    return cases;
}

using testing::enteredPair;

// The simulation bisects to the last bit where the program solves the involute to 1e-11: 1e-9 mm
// between them on aw, which the table's ten digits round to 1e-8.
TEST(TipInterference, FormCirclesAndEffectiveTipsAreThoseOfTheCutTeeth) {
    const std::vector<PathCase> cases = readCases();
    ASSERT_FALSE(cases.empty());
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<GearPair> g = enteredPair(c.gearing, c.inputs);
        ASSERT_TRUE(g.has_value()) << "an input was refused";
        RecordingPort ui;
        contactRatios(*g, ui);
        EXPECT_TRUE(ui.messages.empty());
        for (int gear : {1, 2}) {
            SCOPED_TRACE(gear);
            EXPECT_NEAR(rootFormDiameter(*g, gear), c.dNf[gear], 1e-6);
            EXPECT_EQ(tipInterference(*g, gear), c.interferes[gear]);
            EXPECT_NEAR(g->daEffective[gear], c.daEffective[gear], 1e-6);
            // A tip that does not interfere counts as it is, to the last bit.
            if (!c.interferes[gear]) {
                EXPECT_EQ(g->daEffective[gear], g->da[gear]);
            }
        }
        EXPECT_NEAR(g->Epsilonalfa, c.Epsilonalfa, 1e-8);
    }
}

// A tip inside its own base circle reaches no flank: it stays as entered, whatever the mate's form
// circle, and Epsilonalfa is not counted from it (the annulus's base circle is 150.351 mm).
TEST(TipInterference, ATipInsideItsBaseCircleIsLeftAsItIs) {
    std::optional<GearPair> g = enteredPair(Gearing::Internal, {{"da2", "-150"}});
    ASSERT_TRUE(g.has_value());
    g->Epsilonalfa = 0;
    RecordingPort ui;
    contactRatios(*g, ui);
    EXPECT_FALSE(tipInterference(*g, 2));
    EXPECT_EQ(g->daEffective[2], -150);
    EXPECT_EQ(g->Epsilonalfa, 0);
}

// The external default's wheel tip reaches the pinion's form circle at da2 = 169.431385113899:
// T1T2 = 240 sin 20° = 82.084805 less the pinion's form roll 80 cos 20° tan 20° - 2 hFfP / sin 20°
// = 3.971933 (hFfP = 4 (1.25 - 0.38 (1 - sin 20°))), with db2 = 160 cos 20°. A tip ending on it
// or short of it meshes on involutes only; 1.5e-5 mm further it meets the fillet.
TEST(TipInterference, ATipCountsOnlyOnceItReachesPastTheFormCircle) {
    const struct {
        const char* da2;
        bool interferes;
    } cases[] = {{"169.43138", false}, {"169.4313851139", false}, {"169.4314", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.da2);
        std::optional<GearPair> g = enteredPair(Gearing::External, {{"da2", c.da2}});
        ASSERT_TRUE(g.has_value());
        RecordingPort ui;
        contactRatios(*g, ui);
        EXPECT_EQ(tipInterference(*g, 2), c.interferes);
        EXPECT_EQ(g->daEffective[2] < g->da[2], c.interferes);
    }
}

// An undercut pinion's involute ends where the fillet cuts it, above its base circle; the rack's
// flank end has passed T, so the point it cuts lies on the involute's other branch (52.657 for
// z1 14, x1 0.1). Expected: form_diameter[1] of the pair in tests/strength/cutting_simulation.py,
// where the fillet crosses the involute.
// The program's undercut point departs from the simulated crossing by up to 4.7e-3 mm (z1 10).
TEST(TipInterference, AnUndercutFlankEndsAtItsUndercutPoint) {
    struct Case {
        const char* name;
        Gearing gearing;
        Inputs inputs;
        double dNf1;
    };
    const Case cases[] = {
        {"z10", Gearing::External, {{"z1", "10"}}, 37.804818},
        {"z12", Gearing::External, {{"z1", "12"}}, 45.210808},
        {"z14", Gearing::External, {{"z1", "14"}}, 52.659901},
        {"z14-shallow", Gearing::External, {{"z1", "14"}, {"x1", "0.1"}}, 52.630798},
        {"z12-internal", Gearing::Internal, {{"z1", "12"}}, 45.210808},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<GearPair> g = enteredPair(c.gearing, c.inputs);
        ASSERT_TRUE(g.has_value());
        RecordingPort ui;
        contactRatios(*g, ui);
        ASSERT_TRUE(g->undercut[1]);
        EXPECT_NEAR(rootFormDiameter(*g, 1), c.dNf1, 5e-3);
        // The undercut leaves the wheel's tip room: no interference, though its contact ends there.
        EXPECT_FALSE(tipInterference(*g, 2));
    }
}

// x0 + x2 = 0.36 is beyond the default cutter's critical sum (0.307): it has no working angle, its
// stored data are those of x2 = 0, and the annulus has no form circle for the pinion's tip to reach.
TEST(TipInterference, BeyondTheCuttersCriticalSumTheAnnulusHasNoFormCircle) {
    std::optional<GearPair> g = enteredPair(Gearing::Internal, {{"x2", "0.36"}});
    ASSERT_TRUE(g.has_value());
    RecordingPort ui;
    contactRatios(*g, ui);
    EXPECT_EQ(rootFormRollDiameter(*g, 2), -std::numeric_limits<double>::infinity());
    EXPECT_FALSE(tipInterference(*g, 1));
    EXPECT_EQ(g->daEffective[1], g->da[1]);
}

struct TextCase {
    const char* name;
    Gearing gearing;
    Inputs inputs;
    const char* text; // empty: not raised
};

// The figures are those of the table above.
const TextCase kTexts[] = {
    {"ExternalDefault", Gearing::External, {}, ""},
    {"WheelTipPastThePinionFormCircle",
     Gearing::External,
     {{"x2", "-0.5"}, {"dh2", "20"}},
     "Tip interference - the wheel tip meets the pinion below its root form circle dNf1 = 75.280.\r"
     "The flanks mesh only up to da2eff = 163.595: enter da2 <= 163.595 or a larger shift x1.\r"
     "Epsilonalfa = 1.743 counts only the part of the path of contact on which the flanks mesh.\r"},
    {"PinionTipPastTheWheelFormCircle",
     Gearing::External,
     {{"da1", "92"}},
     "Tip interference - the pinion tip meets the wheel below its root form circle dNf2 = 153.581.\r"
     "The flanks mesh only up to da1eff = 90.703: enter da1 <= 90.703 or a larger shift x2.\r"
     "Epsilonalfa = 1.847 counts only the part of the path of contact on which the flanks mesh.\r"},
    {"AnnulusTipPastThePinionFormCircle",
     Gearing::Internal,
     {},
     "Tip interference - the annulus tip meets the pinion below its root form circle dNf1 = 75.280.\r"
     "The flanks mesh only up to da2eff = -153.581: enter |da2| >= 153.581 (a shorter addendum).\r"
     "Epsilonalfa = 1.769 counts only the part of the path of contact on which the flanks mesh.\r"},
    {"BothTipsOfTheInternalPair",
     Gearing::Internal,
     {{"da1", "92"}},
     "Tip interference - the pinion tip meets the annulus below its root form circle dNf2 = -169.243.\r"
     "The flanks mesh only up to da1eff = 90.474: enter da1 <= 90.474 or another Fellow cutter (z0, x0).\r"
     "Tip interference - the annulus tip meets the pinion below its root form circle dNf1 = 75.280.\r"
     "The flanks mesh only up to da2eff = -153.581: enter |da2| >= 153.581 (a shorter addendum).\r"
     "Epsilonalfa = 1.963 counts only the part of the path of contact on which the flanks mesh.\r"},
    {"AnnulusTipClear", Gearing::Internal, {{"da2", "-154"}}, ""},
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class TipInterferenceRestriction : public ::testing::TestWithParam<TextCase> {};

TEST_P(TipInterferenceRestriction, SaysWhichTipAndWhatToEnter) {
    const TextCase& c = GetParam();
    std::optional<GearPair> g = enteredPair(c.gearing, c.inputs);
    ASSERT_TRUE(g.has_value());
    RecordingPort ui;
    ASSERT_EQ(runCalculation(*g, ui), RunOutcome::Results) << ::testing::PrintToString(ui.messageTexts());
    const std::string expected = c.text;
    EXPECT_EQ(validitySlot(*g, kSlotTipInterference).raised, !expected.empty());
    EXPECT_EQ(validityText(*g, kSlotTipInterference),
              expected.empty() ? "" : expected + std::string(40, '_'));
}

INSTANTIATE_TEST_SUITE_P(TipInterference, TipInterferenceRestriction, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gearcap
