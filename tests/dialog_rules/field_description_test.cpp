// The descriptions of the field tables: every input reached by its symbol, the accepted values a
// description states held against its rule, and the texts the listings print.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dialog_rules/field_description.h"
#include "dialog_rules/field_registry.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::RecordingPort;

// Every rule is found by its symbol, qualified with its dialog's key where another dialog shows
// the same field first, and describes what it takes.
TEST(FieldDescriptions, EveryRuleIsReachedByItsSymbolAndDescribed) {
    for (const DialogFields& dialog : allFieldTables())
        for (const FieldRule& rule : dialog.fields) {
            const FieldRule* found = findFieldRule(rule.symbol);
            if (found != &rule)
                found = findFieldRule(std::string(dialog.key) + "." + std::string(rule.symbol));
            EXPECT_EQ(found, &rule) << dialog.key << "." << rule.symbol;
            EXPECT_FALSE(acceptedValues(rule).empty()) << rule.symbol;
            EXPECT_EQ(dialogOf(rule), &dialog) << rule.symbol;
        }
}

// The controls that had no symbol: the main window's choices, the dialogs' Oks and Escs, the
// common face width, the power and the service life dialog's own stress ratios.
TEST(FieldDescriptions, TheMainWindowAndTheDialogCommandsHaveSymbols) {
    for (const char* symbol :
         {"gearingType", "kvByIsoC", "haibach", "b", "P1", "geometryOk", "dimensionsOk", "KHbetaOk",
          "materialsOk", "materialTableEsc", "otherFactorsOk", "methodCOk", "accuracyReset", "notchGear",
          "notchUseIt", "serviceLife.R1", "serviceLife.R2"})
        EXPECT_NE(findFieldRule(symbol), nullptr) << symbol;
    EXPECT_EQ(findFieldRule("nosuch.z1"), nullptr);
}

TEST(FieldDescriptions, ChoicesAreListedWithTheirNumbers) {
    EXPECT_EQ(acceptedValues(*findFieldRule("kvByIsoC")), "0 ISO  B, 1 ISO  C");
    EXPECT_EQ(acceptedValues(*findFieldRule("gearingType")), "1 External, 2 Internal");
    EXPECT_EQ(acceptedValues(*findFieldRule("fullPinion")), "0 or 1");
    EXPECT_EQ(acceptedValues(*findFieldRule("spectrumOk")), "1 presses it");
    EXPECT_EQ(findFieldRule("Alfan")->about.unit, "°");
    EXPECT_EQ(findFieldRule("Tjm")->about.unit, "N·m");
}

// A description's bounds, from the dialogs' rules: the value at or just inside a bound is accepted,
// the one just outside refused.
struct BoundCase {
    const char* symbol;
    const char* accepted;
    const char* refused;
    const char* accepts; // the description
};

void PrintTo(const BoundCase& c, std::ostream* out) {
    *out << c.symbol;
}

class DescribedBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(DescribedBounds, HoldForTheRule) {
    const BoundCase& c = GetParam();
    const FieldRule& rule = *findFieldRule(c.symbol);
    EXPECT_EQ(rule.about.accepts, c.accepts);
    for (const auto& [text, accepted] : {std::pair{c.accepted, true}, std::pair{c.refused, false}}) {
        RecordingPort ui;
        GearPair g;
        programStart(g, ui);
        EXPECT_EQ(rule.accept(g, ui, text).accepted, accepted) << c.symbol << "=" << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DescribedBounds,
    ::testing::Values(BoundCase{"z1", "4", "3.99", ">= 4, whole"},
                      BoundCase{"z2", "80", "80.5", ">= 4 (internal gearing: <= -4), whole"},
                      BoundCase{"mn", "0.01", "0", "> 0"}, BoundCase{"Alfan", "50", "50.01", "1 .. 50"},
                      BoundCase{"Beta", "0", "-0.1", ">= 0"},
                      BoundCase{"zW1", "127", "128", "0 .. 127, whole"},
                      BoundCase{"IT1", "11", "12", "1 .. 11, whole"}, BoundCase{"b1", "0.1", "0", "> 0"},
                      BoundCase{"Ny1", "1", "1.01", "> 0 and <= 1"},
                      BoundCase{"R1", "-1.2", "-1.21", "-1.2 .. 1.2, held as -|R|"},
                      BoundCase{"KA", "1", "0.99", ">= 1, with one level loading"},
                      BoundCase{"KHbeta", "1", "0.99", ">= 1"},
                      BoundCase{"YM1ref", "0.4546", "0.45", "0.4546 .. 1; 0 or empty: computed"},
                      BoundCase{"p", "20", "21", "1 .. 20, whole"},
                      BoundCase{"P1", "0.1", "0", "> 0; sets Tjm = 9549.3 P1 / n1"}),
    [](const auto& info) { return std::string(info.param.symbol); });

TEST(FieldDescriptions, TheListingHasEveryInputWithFiveColumns) {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    const std::string text = inputDescriptions(g);
    std::size_t rules = 0;
    for (const DialogFields& dialog : allFieldTables())
        rules += dialog.fields.size();
    std::set<std::string> symbols;
    std::size_t lines = 0;
    for (std::size_t start = text.find('\n') + 1; start < text.size(); ++lines) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 4) << line;
        symbols.insert(line.substr(0, line.find('\t')));
        start = end + 1;
    }
    EXPECT_EQ(lines, rules);
    EXPECT_EQ(symbols.size(), rules) << "each line names its rule alone";
    EXPECT_NE(text.find("\nAlfan\t°\t1 .. 50\t20.000\tGearing geometry\n"), std::string::npos);
    EXPECT_NE(text.find("\nserviceLife.R2\t\t"), std::string::npos);
}

} // namespace
} // namespace gearcap
