// The level routines with the parts of the pair shared, against the same routines each on its own:
// every field of the data set and every message and dialog must come out the same, on pairs that
// take the different paths of the pair's part (undercut, internal, helical, method C, a material
// outside the running-in groups, a range message of ISO 1328 at every routine, a face width that
// gives no stiffness, a dialog in which the user enters measured deviations).
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "factors/field_access.h"
#include "factors/level_factors.h"
#include "presentation/field_listing.h"
#include "run/defaults.h"
#include "support/recording_port.h"
#include "support/run_stage.h"

namespace gearcap {
namespace {

using testing::enter;
using testing::RecordingPort;

struct LevelCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> inputs;
    bool internal = false;
    bool kvByIsoC = false;
    // Applied to the data set after the inputs, as a stage might leave it.
    std::function<void(GearPair&)> adjust = {};
    // What the user does in a dialog the routines open.
    std::function<void(GearPair&, DialogId)> inDialog = {};
};

void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << c.name;
}

std::string level(const char* column, int i) {
    return std::string(column) + "(" + std::to_string(i) + ")";
}

// A three-level Haibach spectrum with computed factors after the case's inputs.
GearPair spectrumPair(const LevelCase& c) {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    if (c.internal) {
        g.gearingType = Gearing::Internal;
        resetToDefaults(g, ui);
    }
    std::vector<std::pair<std::string, std::string>> inputs = c.inputs;
    for (auto input : std::vector<std::pair<std::string, std::string>>{
             {"loadInputMethod", "2"}, {"spectrumMethod", "4"}, {"enterSpectrum", "1"}, {"p", "3"}})
        inputs.push_back(input);
    const double torques[] = {3000, 2000, 1000};
    for (int i = 1; i <= 3; ++i) {
        inputs.emplace_back(level("spectrumX", i), std::to_string(1e5 * i * i));
        inputs.emplace_back(level("spectrumY", i), std::to_string(torques[i - 1]));
    }
    inputs.emplace_back("computeFactors", "1");
    inputs.emplace_back("spectrumOk", "1");
    for (const auto& [symbol, text] : inputs)
        EXPECT_TRUE(enter(g, ui, symbol, text).accepted) << c.name << ' ' << symbol;
    g.kvByIsoC = c.kvByIsoC ? KvMethod::C : KvMethod::B;
    if (c.adjust) c.adjust(g);
    return g;
}

struct Outcome {
    std::string fields;
    std::vector<std::string> said;
};

// The routines of every level, then those of level 1 at other forces as the passes of the
// equivalent load run them; each in a run of its own (`shared` false) or all in one run, whose
// output and stop are shown after each routine, as a command does (where the user may change a
// deviation in a dialog).
Outcome runRoutines(const LevelCase& c, bool shared) {
    GearPair g = spectrumPair(c);
    RecordingPort ui;
    if (c.inDialog) ui.inDialog = [&](DialogId dialog) { c.inDialog(g, dialog); };
    gearcap::Run run(g);
    const auto routine = [&](auto operation) {
        if (!shared) return testing::runStage(g, ui, operation);
        g.calculationValid = finishRun(run, ui, operation(run));
        return g.calculationValid;
    };
    const auto Kv = [&](int i, Deviations deviations) {
        if (kvByMethodC(g))
            routine([i](gearcap::Run& r) { return KvOfLevelC(r, i); });
        else
            routine([i, deviations](gearcap::Run& r) { return KvOfLevelB(r, i, deviations); });
    };
    const auto KHbeta = [&](int i) { routine([i](gearcap::Run& r) { return KHbetaOfLevel(r, i); }); };
    const auto transverse = [&](int i, Deviations deviations) {
        routine([i, deviations](gearcap::Run& r) { return TransverseFactorsOfLevel(r, i, deviations); });
    };
    for (int i = 1; i <= g.p; ++i)
        Kv(i, Deviations::Update);
    for (int i = 1; i <= g.p; ++i)
        KHbeta(i);
    for (int i = 1; i <= g.p; ++i)
        transverse(i, Deviations::Update);
    for (double Ft : {90000.0, 40000.0, 0.0001, 65000.0}) {
        g.FtLevel[1] = Ft;
        Kv(1, Deviations::Current);
        KHbeta(1);
        transverse(1, Deviations::Current);
    }
    Outcome outcome;
    std::ostringstream fields;
    listAllFields(g, fields);
    outcome.fields = fields.str();
    for (const auto& m : ui.messages)
        outcome.said.push_back(m.text);
    for (const auto& d : ui.dialogs)
        outcome.said.push_back("dialog " + std::to_string(static_cast<int>(d.dialog)) + " " + d.focusField);
    return outcome;
}

class LevelParts : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelParts, SharedPartsGiveEveryFieldAndMessageOfTheRoutinesOnTheirOwn) {
    const Outcome alone = runRoutines(GetParam(), false);
    const Outcome shared = runRoutines(GetParam(), true);
    EXPECT_EQ(shared.said, alone.said);
    EXPECT_EQ(shared.fields, alone.fields);
}

const LevelCase kCases[] = {
    {.name = "defaults", .inputs = {}},
    {.name = "undercutPinionAtLevelSpeeds",
     .inputs = {{"z1", "12"}, {"x1", "0"}, {"z2", "40"}},
     .adjust = [](GearPair& g) { g.levelSpeed[2] = 2500; }},
    {.name = "helical",
     .inputs = {{"z1", "23"}, {"z2", "79"}, {"mn", "3"}, {"Beta", "15"}, {"b1", "50"}, {"b2", "50"}}},
    {.name = "internal", .inputs = {}, .internal = true},
    {.name = "materialOutsideTheRunningInGroups", .inputs = {{"materialKind1", "11"}}},
    {.name = "kvMethodC", .inputs = {}, .kvByIsoC = true},
    {.name = "givenKHbeta", .inputs = {}, .adjust = [](GearPair& g) { g.KHbetaGiven = true; }},
    {.name = "rangeMessageAtEveryRoutine", .inputs = {{"b1", "1250"}, {"b2", "1250"}}},
    {.name = "measuredDeviationsEnteredInTheDialog",
     .inputs = {{"b1", "1250"}, {"b2", "1250"}},
     .inDialog =
         [](GearPair& g, DialogId) {
             g.fpTByGrade[1] = false;
             g.fpTact[1] += 3;
         }},
    {.name = "noFaceWidthForTheStiffness", .inputs = {}, .adjust = [](GearPair& g) { g.b = 0; }},
};

INSTANTIATE_TEST_SUITE_P(Pairs, LevelParts, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gearcap
