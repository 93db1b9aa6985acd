// The critical root section of the form factor against the tooth form the tool generates: every
// case of tests/strength/generated_root_sections.txt, written by the cutting simulation
// tests/strength/cutting_simulation.py, is run through the Calculation as gearcap-cli --set enters
// it; the test prints the table of both and holds each model to the departure it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "factors/field_access.h"
#include "presentation/main_window_logic.h"
#include "run/calculation_run.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::enter;
using testing::RecordingPort;

struct GeneratedCase {
    std::string name;
    Gearing gearing = Gearing::External;
    int gear = 1;
    std::vector<std::pair<std::string, std::string>> inputs;
    bool generated = false; // the simulation found the critical point on the fillet
    std::string refusal;    // why the tool can not cut the gear, or "none" without a critical point
    double sFn = 0, roF = 0, hFe = 0, den = 0, cutAway = 0;
};

std::vector<GeneratedCase> readCases() {
    std::ifstream file(GEARCAP_TEST_SOURCE_DIR "/strength/generated_root_sections.txt");
    std::vector<GeneratedCase> cases;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto bar = line.find(" | ");
        std::istringstream head(line.substr(0, bar));
        GeneratedCase c;
        int gearingNumber = 1;
        head >> c.name >> gearingNumber >> c.gear;
        c.gearing = gearingNumber == 2 ? Gearing::Internal : Gearing::External;
        for (std::string assignment; head >> assignment;) {
            const auto equals = assignment.find('=');
            c.inputs.emplace_back(assignment.substr(0, equals), assignment.substr(equals + 1));
        }
        const std::string values = line.substr(bar + 3);
        std::istringstream numbers(values);
        c.generated = static_cast<bool>(numbers >> c.sFn >> c.roF >> c.hFe >> c.den >> c.cutAway);
        if (!c.generated) c.refusal = values;
        cases.push_back(c);
    }
    return cases;
}

// The gearcap run of a case: the section of its gear, or nothing when an input was refused.
struct ProgramSection {
    double sFn = 0, roF = 0, hFe = 0, den = 0;
};

std::optional<ProgramSection> programSection(const GeneratedCase& c) {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    ResultsView view;
    if (c.gearing == Gearing::Internal && !chooseGearing(g, ui, view, Gearing::Internal)) return std::nullopt;
    for (const auto& [symbol, text] : c.inputs) {
        if (!enter(g, ui, symbol, text).accepted) return std::nullopt;
    }
    runCalculation(g, ui);
    return ProgramSection{g.sFn[c.gear], g.roF[c.gear], std::fabs(g.hFe[c.gear]), std::fabs(g.den[c.gear])};
}

double relative(double program, double generated) {
    return program / generated - 1;
}

double inputOf(const GeneratedCase& c, const std::string& symbol, double otherwise) {
    for (const auto& [name, text] : c.inputs)
        if (name == symbol) return std::stod(text);
    return otherwise;
}

// How far a model of the form factor departs from the generated section: the least and the
// greatest relative difference of sFn, roF and hFe over the cases it computes.
struct Departure {
    const char* model;
    double sFn[2], roF[2], hFe[2];
};

// Method B describes the fillet of a rack exactly (the Teta search leaves 1e-6); its hFe moves by
// up to 4e-4 with an undercut pinion, whose undercut point the program takes from the trochoid of
// the flank's end rather than the rounding's. The tip corner's trace is exact for a spur annulus
// (its roF leaves out a rounding below 1e-5 mn, 3e-4 of the smallest fillet's radius);
// in the transverse section of a helical one it departs from the virtual spur gear's. The rack
// equivalent to the cutter makes sFn smaller and roF larger than the cutter cuts them.
const Departure kRackMethodB{"rack, method B", {-2e-5, 2e-5}, {-2e-5, 2e-5}, {-5e-4, 2e-5}};
const Departure kTipCorner{"tip corner traced", {-2e-5, 2e-5}, {-3e-4, 2e-5}, {-2e-5, 2e-5}};
const Departure kTipCornerHelical{"tip corner, transverse", {-0.008, -0.007}, {0.05, 0.06}, {0.015, 0.017}};
const Departure kEquivalentRack{"equivalent rack", {-0.22, -0.0009}, {0.06, 31}, {-0.002, 0.078}};

const Departure& modelOf(const GeneratedCase& c) {
    if (c.gearing == Gearing::External || c.gear == 1) return kRackMethodB;
    if (inputOf(c, "RofP2*", 0) >= 1e-5) return kEquivalentRack;
    return inputOf(c, "Beta", 0) == 0 ? kTipCorner : kTipCornerHelical;
}

void expectWithin(const char* quantity, double difference, const double (&bounds)[2]) {
    EXPECT_GE(difference, bounds[0]) << quantity;
    EXPECT_LE(difference, bounds[1]) << quantity;
}

TEST(GeneratedRoot, ProgramSectionsAgainstTheCutTooth) {
    const std::vector<GeneratedCase> cases = readCases();
    ASSERT_FALSE(cases.empty());
    std::printf("%-40s %9s %9s %7s | %8s %8s %8s | %8s %8s %7s | %9s %9s | %s\n", "case", "sFn gen",
                "program", "diff %", "roF gen", "program", "diff %", "hFe gen", "program", "diff %",
                "den gen", "program", "model");
    for (const GeneratedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = programSection(c);
        ASSERT_TRUE(p.has_value()) << "an input was refused";
        if (!c.generated) {
            std::printf("%-40s %9.4f (no generated section: %s)\n", c.name.c_str(), p->sFn,
                        c.refusal.c_str());
            continue;
        }
        const double dsFn = relative(p->sFn, c.sFn), droF = relative(p->roF, c.roF),
                     dhFe = relative(p->hFe, c.hFe);
        const Departure& model = modelOf(c);
        std::printf("%-40s %9.4f %9.4f %7.2f | %8.4f %8.4f %8.1f | %8.4f %8.4f %7.2f | %9.4f %9.4f | %s\n",
                    c.name.c_str(), c.sFn, p->sFn, 100 * dsFn, c.roF, p->roF, 100 * droF, c.hFe, p->hFe,
                    100 * dhFe, c.den, p->den, model.model);
        EXPECT_EQ(c.cutAway, 0.0) << "the critical point of the generated fillet is cut away";
        expectWithin("sFn", dsFn, model.sFn);
        expectWithin("roF", droF, model.roF);
        expectWithin("hFe", dhFe, model.hFe);
        EXPECT_NEAR(p->den, c.den, 1e-4 * c.den) << "the load point";
    }
}

} // namespace
} // namespace gearcap
