// Every field rule given numbers far outside any range, and texts that are no numbers: the inputs
// held as integers refuse them and keep their value (under ./test --sanitize the sweep also shows
// that no rule converts such a number to an integer before checking it).
#include <gtest/gtest.h>

#include <string_view>

#include "dialog_rules/field_registry.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::RecordingPort;

constexpr std::string_view kExtremeTexts[] = {"1e300", "-1e300", "2147483648", "-2147483649", "1e19",
                                              "nan",   "inf",    "-inf",       "1e-320"};

GearPair startedProgram() {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    return g;
}

TEST(ExtremeTexts, EveryRuleTakesThemWithoutUndefinedBehaviour) {
    const GearPair started = startedProgram();
    for (const DialogFields& dialog : allFieldTables()) {
        for (const FieldRule& rule : dialog.fields) {
            for (std::string_view text : kExtremeTexts) {
                GearPair g = started;
                RecordingPort ui;
                rule.accept(g, ui, text);
                if (rule.value) rule.value(g);
                fieldText(rule, g);
            }
        }
    }
}

TEST(ExtremeTexts, InputsHeldAsIntegersRefuseThemAndKeepTheirValue) {
    const struct {
        std::string_view symbol;
        int GearPair::*scalar;
        PerGear<int> GearPair::*pair;
        int gear;
    } cases[] = {
        {"helixModification", &GearPair::helixModification, nullptr, 0},
        {"p", &GearPair::p, nullptr, 0},
        {"IT1", nullptr, &GearPair::IT, 1},
        {"zW2", nullptr, &GearPair::zW, 2},
    };
    const GearPair started = startedProgram();
    for (const auto& c : cases) {
        for (std::string_view text : kExtremeTexts) {
            GearPair g = started;
            RecordingPort ui;
            const int before = c.scalar ? g.*c.scalar : (g.*c.pair)[c.gear];
            EXPECT_FALSE(findFieldRule(c.symbol)->accept(g, ui, text).accepted) << c.symbol << " " << text;
            EXPECT_EQ(c.scalar ? g.*c.scalar : (g.*c.pair)[c.gear], before) << c.symbol << " " << text;
        }
    }
}

} // namespace
} // namespace gearcap
