// Varied inputs of a study: lists, ranges and what is refused.
#include <gtest/gtest.h>

#include "study/study_plan.h"
#include "study/variation.h"

namespace gearcap {
namespace {

// One text with the values it must give, or, when the list is empty, a part of the error it must
// give.
struct VariationCase {
    const char* name;
    const char* text;
    std::vector<std::string> values; // empty: refused
    const char* error = "";
};

class VariationTest : public ::testing::TestWithParam<VariationCase> {};

TEST_P(VariationTest, ValuesOrError) {
    const VariationCase& c = GetParam();
    const auto parsed = parseVariation(c.text);
    if (c.values.empty()) {
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        // Only a part of the message is compared, so its wording around that part may change.
        EXPECT_NE(std::get<std::string>(parsed).find(c.error), std::string::npos)
            << std::get<std::string>(parsed);
        return;
    }
    // The assertion ends the test on a refusal, before std::get below would throw. The error text
    // is read only when the assertion fails.
    ASSERT_TRUE(std::holds_alternative<Variation>(parsed)) << std::get<std::string>(parsed);
    const Variation& variation = std::get<Variation>(parsed);
    EXPECT_EQ(variation.values, c.values);
    // The rule is dereferenced on the next line, so a null one has to stop the test here.
    ASSERT_NE(variation.rule, nullptr);
    EXPECT_EQ(variation.rule->symbol, variation.symbol);
}

// A range takes TO only when a step lands on it: 2:3:0.5 ends at 3, but 0:10:4 ends at 8 because
// 12 is past 10. The sign of the step has to lead from FROM to TO, so 60:50:-5 falls while
// 2:3:-0.5 is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, VariationTest,
    ::testing::Values(VariationCase{"list", "z1=18,20,23", {"18", "20", "23"}},
                      VariationCase{"oneValue", "mn=5", {"5"}},
                      VariationCase{"rangeIncludesTo", "mn=2:3:0.5", {"2", "2.5", "3"}},
                      // 0.1 is not exact in binary: 3 * 0.1 would print 0.30000000000000004.
                      VariationCase{"tenthsReadAsTyped", "x1=0:0.3:0.1", {"0", "0.1", "0.2", "0.3"}},
                      VariationCase{"rangeStopsBeforeTo", "Beta=0:10:4", {"0", "4", "8"}},
                      VariationCase{"fallingRange", "b1=60:50:-5", {"60", "55", "50"}},
                      VariationCase{"noEquals", "z1", {}, "SYMBOL=V1,V2"},
                      VariationCase{"noValues", "z1=", {}, "SYMBOL=V1,V2"},
                      VariationCase{"unknownSymbol", "zz9=1,2", {}, "no input field has the symbol \"zz9\""},
                      VariationCase{"emptyListValue", "z1=18,,20", {}, "an empty value"},
                      VariationCase{"zeroStep", "mn=2:3:0", {}, "other than 0"},
                      VariationCase{"stepAwayFromTo", "mn=2:3:-0.5", {}, "away from TO"},
                      VariationCase{"rangeOfTexts", "mn=a:3:1", {}, "must be numbers"},
                      VariationCase{"twoColons", "mn=2:3", {}, "FROM:TO:STEP"},
                      VariationCase{"tooManyValues", "b1=1:2000000:1", {}, "more than 1000000 values"}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused text makes std::get throw, so a plan here never lacks one of its variations unnoticed.
StudyPlan planOf(std::initializer_list<const char*> variations) {
    StudyPlan plan;
    for (const char* text : variations)
        plan.variations.push_back(std::get<Variation>(parseVariation(text)));
    return plan;
}

// The index works like a number whose last digit is the last variation. With 2 and 3 values, index
// 4 gives 4 / 3 = 1 for z1, so 20, and 4 % 3 = 1 for mn, so 4.
TEST(StudyPlan, TheLastVariationChangesFastest) {
    const StudyPlan plan = planOf({"z1=18,20", "mn=3,4,5"});
    ASSERT_EQ(variantCount(plan), 6u);
    const std::vector<std::vector<std::string>> expected{{"18", "3"}, {"18", "4"}, {"18", "5"},
                                                         {"20", "3"}, {"20", "4"}, {"20", "5"}};
    for (std::uint64_t k = 0; k < 6; ++k)
        EXPECT_EQ(variantValues(plan, k), expected[k]) << k;
}

// The count is a product over the variations, and the product of none is 1. That one variant
// changes no input, so its list of values is empty.
TEST(StudyPlan, NoVariationIsTheBaseCaseAlone) {
    EXPECT_EQ(variantCount(StudyPlan{}), 1u);
    EXPECT_TRUE(variantValues(StudyPlan{}, 0).empty());
}

TEST(StudyPlan, AStudyBeyondTheVariantNumbersHasNoCount) {
    // 1000^6 = 10^18 variants fit in 64 bits; 1000^7 = 10^21 do not (2^64 = 1.8 * 10^19).
    StudyPlan plan =
        planOf({"b1=1:1000:1", "b2=1:1000:1", "z1=1:1000:1", "z2=1:1000:1", "mn=1:1000:1", "x1=1:1000:1"});
    EXPECT_EQ(variantCount(plan), 1'000'000'000'000'000'000u);
    // Repeating the first variation is enough, as the count depends on the number of values and
    // not on the symbols being different.
    plan.variations.push_back(plan.variations.front());
    // An overflow gives no count rather than a wrapped number, which would look like a smaller
    // study.
    EXPECT_FALSE(variantCount(plan).has_value());
}

} // namespace
} // namespace gearcap
