// Numbers as a person reads them in the fields and the input listing: a text that is no number is
// refused as such, a whole number shows no decimals, a listed value the digits of its field.
#include <gtest/gtest.h>

#include <string>

#include "base/program_version.h"
#include "dialog_rules/field_description.h"
#include "dialog_rules/field_registry.h"
#include "factors/field_access.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::RecordingPort;

bool ofNumbers(const FieldRule& rule) {
    return rule.kind == FieldKind::Edit && rule.value;
}

// Every field of numbers of every dialog: "abc" gives the one message and changes nothing shown.
TEST(NumberTexts, EveryFieldOfNumbersRefusesAWordAsNoNumber) {
    for (const DialogFields& dialog : allFieldTables())
        for (const FieldRule& rule : dialog.fields) {
            if (!ofNumbers(rule)) continue;
            RecordingPort ui;
            GearPair g;
            programStart(g, ui);
            ui.clear();
            const std::string before = fieldText(rule, g);
            EXPECT_FALSE(acceptFieldText(rule, g, ui, "abc").accepted) << rule.symbol;
            EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Invalid input: \"abc\" is not a number"})
                << dialog.key << "." << rule.symbol;
            EXPECT_EQ(fieldText(rule, g), before) << rule.symbol;
        }
}

struct TypedCase {
    const char* name;
    const char* symbol;
    const char* typed;
    bool accepted;
    const char* message; // empty: none
};

const TypedCase kTyped[] = {
    {"DecimalCommaIsNamed", "mn", "4,5", false,
     "Invalid input: \"4,5\" is not a number (the decimal separator is a point)"},
    {"NumberWithBlanks", "mn", " 5 ", true, ""},
    {"ExponentIsANumber", "NL1", "1e8", true, ""},
    {"OutOfItsRangeKeepsTheRulesMessage", "mn", "-1", false, "Normal module must be greater than 0"},
    {"ModuleWordShowsTheVersion", "mn", "lll", true, "gearcap <version>"},
    {"EmptyFactorReturnsToTheComputedOne", "YF1", "", true, ""},
    {"TextFieldTakesWords", "materialDesignation1", "16MnCr5", true, ""},
};

class TypedText : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedText, IsTakenOrToldWhatItIsNot) {
    const TypedCase& c = GetParam();
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    ui.clear();
    EXPECT_EQ(testing::enter(g, ui, c.symbol, c.typed).accepted, c.accepted);
    std::string message = c.message;
    if (const auto at = message.find("<version>"); at != std::string::npos)
        message.replace(at, 9, programVersion());
    const std::vector<std::string> expected =
        message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message};
    EXPECT_EQ(ui.messageTexts(), expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedText, ::testing::ValuesIn(kTyped),
                         [](const auto& info) { return std::string(info.param.name); });

// A field of whole numbers ("21", not "21.0").
TEST(NumberTexts, WholeNumbersShowNoDecimals) {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    for (const DialogFields& dialog : allFieldTables())
        for (const FieldRule& rule : dialog.fields)
            if (ofNumbers(rule) && rule.about.accepts.find("whole") != std::string_view::npos) {
                EXPECT_EQ(fieldText(rule, g).find('.'), std::string::npos) << rule.symbol;
            }
}

// The listing's values carry the digits their fields show: the default centre distance, which
// the geometry computes as 119.99999999986..., is 120.000 mm; the power of 2500 N·m at 1000 rev/min
// 261.799 kW.
TEST(NumberTexts, TheInputListingShowsTheFieldsDigits) {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    const std::string listing = inputDescriptions(g);
    for (const char* line : {"\naw\tmm\t", "\nP1\tkW\t", "\nz1\t\t"}) {
        const std::size_t at = listing.find(line);
        ASSERT_NE(at, std::string::npos) << line;
    }
    EXPECT_NE(listing.find("\t120.000\tGearing geometry\n"), std::string::npos);
    EXPECT_NE(listing.find("\t261.799\tLoading data\n"), std::string::npos);
    EXPECT_NE(listing.find("\nz1\t\t>= 4, whole\t20\tGearing geometry\n"), std::string::npos);
    EXPECT_EQ(listing.find("99999"), std::string::npos) << "no representation noise";
}

} // namespace
} // namespace gearcap
