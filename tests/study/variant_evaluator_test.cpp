// Variants evaluated one after another give what separate runs of the same inputs give, whatever
// the order; stopped and refused variants keep their first message.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "dialog_rules/field_registry.h"
#include "run/calculation_run.h"
#include "study/study_execution.h"
#include "study/variant_evaluator.h"
#include "study_support.h"

namespace gearcap {
namespace {

using testing::planOf;
using testing::startPair;

// A separate run of the variant on a fresh copy, as one gearcap-cli process would do it.
struct SingleRun {
    // The run owns its copy of the base, because the variant's values and the results both end up
    // in it; columns are later read from this copy.
    GearPair g;
    testing::RecordingPort ui;
    bool accepted = false;
    // Stays Incomplete for a refused variant, for which singleRun skips the calculation, so it
    // says something about a run only when accepted is true.
    RunOutcome outcome = RunOutcome::Incomplete;
};

// Starts from the base every time, so nothing of an earlier variant can be left in the result.
// That makes it the yardstick for an evaluator that goes through many variants one after another.
SingleRun singleRun(const GearPair& base, const StudyPlan& plan, std::uint64_t index) {
    // The initialisers follow the declaration order of the members; a member added in between has
    // to be added here too.
    SingleRun run{base, {}, false, RunOutcome::Incomplete};
    run.accepted = applyVariant(run.g, run.ui, plan, index);
    if (run.accepted) run.outcome = runCalculation(run.g, run.ui);
    return run;
}

// Demands a Valid row, so callers whose plans may stop or be refused filter by state first. A
// failed ASSERT leaves only this helper: the caller's loop goes on with its next row.
void expectSameAsSingleRun(const VariantRow& row, const GearPair& base, const StudyPlan& plan) {
    const SingleRun single = singleRun(base, plan, row.index);
    ASSERT_TRUE(single.accepted) << row.index;
    ASSERT_EQ(single.outcome, RunOutcome::Results) << row.index;
    ASSERT_EQ(row.state, VariantState::Valid) << row.index;
    const auto& columns = studyResultColumns();
    // The comparison has no tolerance: a reused intermediate value that changes even the last
    // digit of a result fails here.
    for (std::size_t k = 0; k < columns.size(); ++k)
        EXPECT_EQ(row.results[k], columns[k].value(single.g))
            << columns[k].name << " of variant " << row.index;
    // Two results are also looked up by name and compared with the data set directly, since the
    // loop above takes position and value from the same table and would not notice a column under
    // the wrong name.
    EXPECT_EQ(row.results[studyResultIndex("SF1")], single.g.SF[1]);
    EXPECT_EQ(row.results[studyResultIndex("aw")], single.g.aw);
}

// Helical, shifted and plain pairs: the outer values change the geometry the inner ones start from.
const char* const kShape[] = {"z1=18,20,23", "x1=0,0.3", "Beta=0,12"};

// Three z1, two x1 and two Beta values make 12 variants, Beta changing fastest: index 3 is 18,
// 0.3, 12 and index 11 is 23, 0.3, 12, so that jump changes the outermost value alone. Each index
// occurs in the list, and 4 twice running to check that a repeat gives the same row.
TEST(VariantEvaluator, RowsEqualSeparateRunsInAnyOrder) {
    const GearPair base = startPair();
    const StudyPlan plan = planOf({kShape[0], kShape[1], kShape[2]});
    // The last argument answers the Resume or New entry question; with false, a variant that
    // raises it ends as Stopped.
    VariantEvaluator evaluator(base, plan, false);
    // Jumps back and forth, so that kept outer values are rebuilt as well as reused.
    for (std::uint64_t index : {0, 1, 2, 3, 11, 10, 4, 4, 7, 5, 9, 6, 8})
        expectSameAsSingleRun(evaluator.evaluate(index), base, plan);
}

// An empty plan still has a variant 0, which sets no field and must be accepted and calculated
// like any other.
TEST(VariantEvaluator, NoVariationRunsTheBaseCase) {
    const GearPair base = startPair();
    const StudyPlan noVariation;
    VariantEvaluator evaluator(base, noVariation, false);
    expectSameAsSingleRun(evaluator.evaluate(0), base, noVariation);
}

TEST(VariantEvaluator, StoppedVariantKeepsItsMessageAndNoResults) {
    GearPair base = startPair();
    testing::RecordingPort ui;
    ASSERT_TRUE(findFieldRule("da2")->accept(base, ui, "164").accepted);
    // Tip diameters of 84 and 164 mm leave Epsilongama below 1.
    const StudyPlan plan = planOf({"da1=84,88"});
    VariantEvaluator evaluator(base, plan, false);
    const VariantRow stopped = evaluator.evaluate(0);
    EXPECT_EQ(stopped.state, VariantState::Stopped);
    EXPECT_EQ(stopped.message, "The total contact ratio εγ is below 1. Change the gear geometry.");
    const VariantRow valid = evaluator.evaluate(1);
    EXPECT_EQ(valid.state, VariantState::Valid);
    EXPECT_TRUE(valid.message.empty());
}

// z1 is the outer value: indices 0 and 1 both have z1=3 and differ in mn, and index 2 is the first
// with z1=20. The refusal has to be reported again at index 1, where the outer value is unchanged,
// and must be gone at index 2.
TEST(VariantEvaluator, RefusedValueStopsBeforeTheRunAndNamesTheField) {
    const GearPair base = startPair();
    const StudyPlan plan = planOf({"z1=3,20", "mn=4,5"});
    VariantEvaluator evaluator(base, plan, false);
    for (std::uint64_t index : {0, 1}) {
        const VariantRow row = evaluator.evaluate(index);
        EXPECT_EQ(row.state, VariantState::Refused);
        EXPECT_EQ(row.message, "Invalid input of the number of teeth of the pinion z1");
    }
    EXPECT_EQ(evaluator.evaluate(2).state, VariantState::Valid);
}

TEST(VariantEvaluator, TheRimQuestionIsAnsweredAsTheStudySays) {
    const GearPair base = startPair();
    // Module 40: sr1 / ht1 = 35 / 90 asks Resume or New entry.
    const StudyPlan plan = planOf({"mn=40"});
    // Each answer gets an evaluator of its own, so the second evaluation can't profit from the
    // first.
    const VariantRow stopped = VariantEvaluator(base, plan, false).evaluate(0);
    EXPECT_EQ(stopped.state, VariantState::Stopped);
    // rfind from position 0 matches at the start of the text only, which leaves the rest of the
    // message open.
    EXPECT_EQ(stopped.message.rfind("Calculation by ISO is invalid - size of sr1 in insufficient.", 0), 0u);
    const VariantRow resumed = VariantEvaluator(base, plan, true).evaluate(0);
    EXPECT_EQ(resumed.message, stopped.message);
    // Resuming lets the run go on but doesn't promise that it ends Valid, so only a refusal is
    // ruled out.
    EXPECT_NE(resumed.state, VariantState::Refused);
}

std::vector<VariantRow> rowsWithThreads(const GearPair& base, const StudyPlan& plan, int jobs) {
    StudyThreads threads(jobs);
    CollectedRows sink;
    StudyExecution execution(base, plan, {0, *variantCount(plan)}, false, threads, sink);
    execution.deliverAll();
    return sink.rows;
}

// The fourth variation doubles the 12 variants to 24. The run with one thread is the reference for
// order, state, message and results, stopped variants included.
TEST(StudyExecution, RowsComeInVariantOrderWithOneOrEightThreads) {
    const GearPair base = startPair();
    const StudyPlan plan = planOf({kShape[0], kShape[1], kShape[2], "da1=84,95"});
    const std::vector<VariantRow> one = rowsWithThreads(base, plan, 1);
    const std::vector<VariantRow> eight = rowsWithThreads(base, plan, 8);
    ASSERT_EQ(one.size(), 24u);
    ASSERT_EQ(eight.size(), 24u);
    for (std::size_t k = 0; k < one.size(); ++k) {
        EXPECT_EQ(one[k].index, k);
        EXPECT_EQ(eight[k].index, k);
        EXPECT_EQ(eight[k].state, one[k].state) << k;
        EXPECT_EQ(eight[k].message, one[k].message) << k;
        EXPECT_EQ(eight[k].results, one[k].results) << k;
    }
    // Other states are skipped because the helper asserts Valid.
    for (const VariantRow& row : eight)
        if (row.state == VariantState::Valid) expectSameAsSingleRun(row, base, plan);
}

// The threads kept from one study to the next start each study afresh: no data set, stage or
// message of the one before reaches the next.
TEST(StudyExecution, StudiesInARowOnTheSameThreadsEqualSeparateRuns) {
    const GearPair base = startPair();
    StudyThreads threads(3);
    for (const StudyPlan& plan : {planOf({kShape[0], kShape[1], kShape[2]}), planOf({"da1=84,95", kShape[2]}),
                                  planOf({kShape[2], kShape[0]})}) {
        CollectedRows sink;
        StudyExecution execution(base, plan, {0, *variantCount(plan)}, false, threads, sink);
        execution.deliverAll();
        const std::vector<VariantRow>& rows = sink.rows;
        ASSERT_EQ(rows.size(), *variantCount(plan));
        for (std::size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k].index, k);
            if (rows[k].state == VariantState::Valid) expectSameAsSingleRun(rows[k], base, plan);
        }
    }
}

TEST(StudyExecution, ASliceEvaluatesOnlyItsVariants) {
    const GearPair base = startPair();
    const StudyPlan plan = planOf({kShape[0], kShape[2]});
    StudyThreads threads(3);
    CollectedRows sink;
    StudyExecution execution(base, plan, {2, 5}, false, threads, sink);
    execution.deliverAll();
    const std::vector<VariantRow>& rows = sink.rows;
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t k = 0; k < rows.size(); ++k)
        EXPECT_EQ(rows[k].index, 2 + k);
    EXPECT_EQ(execution.finished(), 3u);
}

// Rows after a cancel are the first of the study, each of them the row of its variant: those
// evaluated beyond the first variant left out are not handed over.
void expectAPrefixOfTheStudy(const std::vector<VariantRow>& rows, const GearPair& base,
                             const StudyPlan& plan) {
    EXPECT_LT(rows.size(), *variantCount(plan));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].index, k);
        expectSameAsSingleRun(rows[k], base, plan);
    }
}

TEST(StudyExecution, ACancelAtOnceHandsOverAPrefix) {
    const GearPair base = startPair();
    const StudyPlan plan = planOf({"z1=18:60:1", "x1=0:0.5:0.05", "Beta=0:20:2"});
    StudyThreads threads(2);
    CollectedRows sink;
    StudyExecution execution(base, plan, {0, *variantCount(plan)}, false, threads, sink);
    execution.cancel();
    execution.deliverAll();
    EXPECT_TRUE(execution.ended());
    EXPECT_LE(sink.rows.size(), execution.finished());
    expectAPrefixOfTheStudy(sink.rows, base, plan);
}

// Large enough (109,263 variants) that an optimised build on three threads cannot finish it in the
// few milliseconds between the fortieth row and the cancel.
TEST(StudyExecution, ACancelWhileRunningHandsOverThePrefixEvaluated) {
    const GearPair base = startPair();
    const StudyPlan plan = planOf({"z1=18:60:1", "x1=0:0.5:0.05", "Beta=0:20:2", "KA=1:2:0.05"});
    StudyThreads threads(3);
    CollectedRows sink;
    StudyExecution execution(base, plan, {0, *variantCount(plan)}, false, threads, sink);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (sink.rows.size() < 40 && std::chrono::steady_clock::now() < deadline)
        execution.deliverFor(std::chrono::milliseconds(10));
    ASSERT_GE(sink.rows.size(), 40u);
    execution.cancel();
    execution.deliverAll();
    EXPECT_EQ(execution.delivered(), sink.rows.size());
    expectAPrefixOfTheStudy(sink.rows, base, plan);
}

} // namespace
} // namespace gearcap
