// Sized candidates: each one the run of its own case, a fixed centre distance kept with the shift
// sum of the involute relation, the three splits of the shift sum worked independently, the face
// width and the bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "base/angles.h"
#include "base/number_text.h"
#include "dialog_rules/case_form.h"
#include "factors/field_access.h"
#include "run/calculation_run.h"
#include "study/run_row.h"
#include "study/sizing_evaluator.h"
#include "study_support.h"

namespace gearcap {
namespace {

using testing::enter;
using testing::startPair;

double inv(double alpha) {
    return std::tan(alpha) - alpha;
}

// mn 3 and 4, z1 17 (z2 52, 53) and 19 (z2 58, 59, 60), spur and helical, two face widths.
SizingPlan smallPlan(ShiftSplit split, std::optional<double> aw = std::nullopt, double shiftSum = 0) {
    SizingPlan plan;
    plan.ratio = 3.1;
    plan.split = split;
    plan.centreDistance = aw;
    plan.shiftSum = shiftSum;
    plan.ranges = {{"3", "4"}, {"17", "19"}, {"0", "12"}, {"0.6", "1"}};
    return plan;
}

std::vector<VariantRow> evaluateAll(SizingEvaluator& evaluator, const SizingSpace& space) {
    std::vector<VariantRow> rows;
    for (std::uint64_t k = 0; k < space.size(); ++k)
        rows.push_back(evaluator.evaluate(k));
    return rows;
}

// The rows of the candidates of `plan` on `base` that ran through, by candidate number; at least
// eight of them, so that a check over them shows something.
std::vector<std::pair<std::uint64_t, VariantRow>> validRows(const GearPair& base, const SizingPlan& plan) {
    const SizingSpace space(plan);
    SizingEvaluator evaluator(base, space, false);
    std::vector<std::pair<std::uint64_t, VariantRow>> rows;
    for (std::uint64_t k = 0; k < space.size(); ++k) {
        VariantRow row = evaluator.evaluate(k);
        if (row.state == VariantState::Valid) rows.emplace_back(k, std::move(row));
    }
    EXPECT_GE(rows.size(), 8u) << "too few candidates ran through to show anything";
    return rows;
}

double result(const VariantRow& row, std::string_view column) {
    return row.results[studyResultIndex(column)];
}

// The case of the base and then the candidate's inputs replayed on a fresh program start, and run,
// as gearcap-cli --case BASE --set ... does.
VariantRow runOfCase(const GearPair& base, const std::string& inputs) {
    std::vector<CaseLine> lines = caseLines(base);
    std::istringstream items(inputs);
    for (std::string item; items >> item;) {
        const auto equals = item.find('=');
        lines.push_back({0, item.substr(0, equals), item.substr(equals + 1)});
    }
    testing::RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    for (const CaseLine& line : lines)
        EXPECT_TRUE(enter(g, ui, line.symbol, line.value).accepted) << line.symbol << "=" << line.value;
    CapturingPort port(false);
    const RunOutcome outcome = runCalculation(g, port);
    return runRow(0, g, port, false, outcome);
}

struct SplitCase {
    const char* name;
    ShiftSplit split;
    std::optional<double> aw;
    double shiftSum;
};

class EverySplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(EverySplit, EachCandidateEqualsTheRunOfItsCaseBitForBit) {
    const SplitCase& c = GetParam();
    const GearPair base = startPair();
    const SizingSpace space(smallPlan(c.split, c.aw, c.shiftSum));
    SizingEvaluator evaluator(base, space, false);
    int valid = 0;
    for (std::uint64_t k = 0; k < space.size(); ++k) {
        const VariantRow row = evaluator.evaluate(k);
        if (row.state != VariantState::Valid) continue;
        ++valid;
        const VariantRow single = runOfCase(base, row.sized.inputs);
        ASSERT_EQ(single.state, VariantState::Valid) << k;
        for (std::size_t column = 0; column < kStudyResultCount; ++column)
            EXPECT_EQ(single.results[column], row.results[column])
                << studyResultColumns()[column].name << " of candidate " << k;
        EXPECT_EQ(single.hidden, row.hidden) << k;
        EXPECT_EQ(single.message, row.message) << k;
    }
    EXPECT_GE(valid, 8) << "too few candidates ran through to show anything";
}

INSTANTIATE_TEST_SUITE_P(Sizing, EverySplit,
                         ::testing::Values(SplitCase{"Sliding", ShiftSplit::Sliding, std::nullopt, 0.4},
                                           SplitCase{"Bending", ShiftSplit::Bending, std::nullopt, 0},
                                           SplitCase{"PinionOnly", ShiftSplit::PinionOnly, std::nullopt, 0.3},
                                           SplitCase{"SlidingFixedCentres", ShiftSplit::Sliding, 120.0, 0},
                                           SplitCase{"BendingFixedCentres", ShiftSplit::Bending, 120.0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Over 112, 116, 120 and 146 mm the candidates reach every case: beyond reach (aw below the smallest
// centre distance of the pair), shift sums below -1, from -1 to -0.5, within the limits, from 2 to 3
// and above 3.
TEST(SizingFixedCentreDistance, KeepsItAndTakesTheShiftSumOfTheInvoluteRelation) {
    const GearPair base = startPair();
    const double Alfan = degToRad(20);
    std::set<std::string> seen;
    for (double aw : {112.0, 116.0, 120.0, 146.0}) {
        const SizingSpace space(smallPlan(ShiftSplit::PinionOnly, aw));
        SizingEvaluator evaluator(base, space, false);
        for (std::uint64_t k = 0; k < space.size(); ++k) {
            const VariantRow row = evaluator.evaluate(k);
            const SizingCandidate c = space.at(k);
            const TeethPair teeth = space.teethOf(c);
            const double mn = std::stod(space.moduleText(c));
            const double Beta = degToRad(std::stod(space.helixText(c)));
            const double Alfat = std::atan(std::tan(Alfan) / std::cos(Beta));
            const double zSum = teeth.z1 + teeth.z2;
            const double a = zSum * mn / (2 * std::cos(Beta));
            const double cosAlfawt = a * std::cos(Alfat) / aw;
            if (cosAlfawt >= 1) {
                seen.insert("beyond reach");
                EXPECT_TRUE(row.sized.leftOut) << aw << " " << k;
                continue;
            }
            const double xs = (inv(std::acos(cosAlfawt)) - inv(Alfat)) * zSum / (2 * std::tan(Alfan));
            seen.insert(xs < -1     ? "below -1"
                        : xs < -0.5 ? "-1 to -0.5"
                        : xs <= 2   ? "within"
                        : xs <= 3   ? "2 to 3"
                                    : "above");
            // Undercut limits of the default rack: hFfP* = 1 + 0.25 - (1 - sin 20°) 0.38.
            const double hFfP = 1.25 - (1 - std::sin(Alfan)) * 0.38;
            const auto xmin = [&](int z) {
                return hFfP - z * std::pow(std::sin(Alfat), 2) / (2 * std::cos(Beta));
            };
            const bool expectedOut = !(xs >= -0.5 && xs <= 2.0) || xs < xmin(teeth.z1) + xmin(teeth.z2);
            EXPECT_EQ(row.sized.leftOut, expectedOut) << "aw " << aw << ", candidate " << k << ", xs " << xs;
            if (row.sized.leftOut) continue;
            EXPECT_NEAR(row.sized.x1 + row.sized.x2, xs, 1e-9) << k;
            EXPECT_EQ(row.sized.x2, 0) << k;
            if (row.state == VariantState::Valid) {
                EXPECT_NEAR(result(row, "aw"), aw, 1e-3) << k;
            }
        }
    }
    EXPECT_EQ(seen,
              (std::set<std::string>{"beyond reach", "below -1", "-1 to -0.5", "within", "2 to 3", "above"}));
}

// Specific sliding at a tip, from the diameters and centre distance of the row alone: the point of
// the tip circle on the line of action, rho from each tangent point, v = omega rho.
struct Sliding {
    double pinionTip;
    double wheelTip;
};
Sliding slidingAtTips(const VariantRow& row, double Beta) {
    const double Alfat = std::atan(std::tan(degToRad(20)) / std::cos(Beta));
    const double rb1 = result(row, "d1") * std::cos(Alfat) / 2;
    const double rb2 = result(row, "d2") * std::cos(Alfat) / 2;
    const double aw = result(row, "aw");
    const double Alfawt = std::acos((rb1 + rb2) / aw);
    const double T1T2 = aw * std::sin(Alfawt);
    const double rho1E = std::sqrt(std::pow(result(row, "da1") / 2, 2) - rb1 * rb1);
    const double rho2A = std::sqrt(std::pow(result(row, "da2") / 2, 2) - rb2 * rb2);
    const double u = row.sized.u; // omega1 / omega2
    return {1 - (T1T2 - rho1E) / (u * rho1E), 1 - u * (T1T2 - rho2A) / rho2A};
}

TEST(SizingSlidingSplit, GivesEqualSpecificSlidingAtTheTips) {
    const GearPair base = startPair();
    for (const SizingPlan& plan :
         {smallPlan(ShiftSplit::Sliding, std::nullopt, 0), smallPlan(ShiftSplit::Sliding, std::nullopt, 0.8),
          smallPlan(ShiftSplit::Sliding, 120.0)}) {
        const SizingSpace space(plan);
        for (const auto& [k, row] : validRows(base, plan)) {
            const Sliding s = slidingAtTips(row, degToRad(std::stod(space.helixText(space.at(k)))));
            EXPECT_NEAR(s.pinionTip, s.wheelTip, 1e-9) << k;
            if (plan.centreDistance) continue;
            EXPECT_NEAR(row.sized.x1 + row.sized.x2, plan.shiftSum, 1e-15) << k;
            // At small shift sums a ratio above 1 shifts the pinion more than the wheel.
            EXPECT_GT(row.sized.x1, row.sized.x2) << k;
        }
    }
}

TEST(SizingBendingSplit, GivesEqualRootSafety) {
    const GearPair base = startPair();
    for (const SizingPlan& plan :
         {smallPlan(ShiftSplit::Bending, std::nullopt, 0), smallPlan(ShiftSplit::Bending, 120.0)}) {
        for (const auto& [k, row] : validRows(base, plan)) {
            const double SF1 = result(row, "SF1");
            const double SF2 = result(row, "SF2");
            EXPECT_LE(std::abs(SF1 - SF2), 1e-6 * SF1) << k << ": " << SF1 << " " << SF2;
        }
    }
}

TEST(SizingPinionOnlySplit, PutsTheWholeShiftSumOnThePinion) {
    const GearPair base = startPair();
    const SizingSpace space(smallPlan(ShiftSplit::PinionOnly, std::nullopt, 0.35));
    SizingEvaluator evaluator(base, space, false);
    for (const VariantRow& row : evaluateAll(evaluator, space)) {
        EXPECT_EQ(row.sized.x1, 0.35);
        EXPECT_EQ(row.sized.x2, 0);
    }
}

TEST(SizingFaceWidth, IsBdTimesD1RoundedUpToWholeMillimetres) {
    struct Case {
        const char* mn;
        const char* z1;
        const char* Beta;
        const char* bd;
        double b; // by hand
    };
    // d1 = 3 * 20 = 60 mm; 1.1 d1 with d1 = 2 * 25 = 50 mm is 55 exactly, though 1.1 * 50 is a
    // rounding above it. Helical 12°: d1 = 60 / cos 12° = 61.34 mm.
    const Case cases[] = {{"3", "20", "0", "0.7", 42},  {"3", "20", "0", "0.75", 45},
                          {"3", "20", "0", "0.71", 43}, {"2", "25", "0", "1.1", 55},
                          {"3", "20", "12", "0.5", 31}, {"3", "20", "12", "1", 62}};
    const GearPair base = startPair();
    for (const Case& c : cases) {
        SizingPlan plan;
        plan.ratio = 2;
        plan.split = ShiftSplit::PinionOnly;
        plan.ranges = {{c.mn}, {c.z1}, {c.Beta}, {c.bd}};
        const SizingSpace space(plan);
        SizingEvaluator evaluator(base, space, false);
        const VariantRow row = evaluator.evaluate(0);
        EXPECT_EQ(row.sized.b, c.b) << c.mn << " " << c.Beta << " " << c.bd;
        EXPECT_NE(row.sized.inputs.find("b=" + shortestReal(c.b) + " "), std::string::npos)
            << row.sized.inputs;
    }
}

// The program start's wheel has a 40 mm bore under a rim reaching it (df2 150 mm), which a module 1
// wheel could not hold: each candidate's gears are solid blanks of its own diameters.
TEST(SizingBodies, AreTheBlanksOfTheCandidate) {
    const GearPair base = startPair();
    ASSERT_FALSE(base.fullWheel);
    SizingPlan plan;
    plan.ratio = 3;
    plan.split = ShiftSplit::PinionOnly;
    plan.ranges = {{"1", "8"}, {"20"}, {"0"}, {"0.8"}};
    const SizingSpace space(plan);
    SizingEvaluator evaluator(base, space, false);
    for (std::uint64_t k = 0; k < space.size(); ++k) {
        const VariantRow row = evaluator.evaluate(k);
        ASSERT_EQ(row.state, VariantState::Valid) << row.message;
        const SizingCandidate c = space.at(k);
        const double mn = std::stod(space.moduleText(c));
        // No shifts: a blank reaches the mean of its tip (d + 2 mn) and root (d - 2.5 mn)
        // diameters; steel of 7830 kg/m³.
        const double ring = 7830 * row.sized.b * kPi / 4 * 1e-9;
        const double dm1 = 20 * mn - mn / 4;
        const double dm2 = space.teethOf(c).z2 * mn - mn / 4;
        // The tip diameters follow aw, whose working angle the inverse involute gives to 1e-11.
        EXPECT_NEAR(result(row, "mass1"), ring * dm1 * dm1, 1e-10 * ring * dm1 * dm1) << k;
        EXPECT_NEAR(result(row, "mass2"), ring * dm2 * dm2, 1e-10 * ring * dm2 * dm2) << k;
    }
}

} // namespace
} // namespace gearcap
