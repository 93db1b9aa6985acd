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

#include "base/validity_slots.h"
#include "geometry/gear_tools.h"
#include "presentation/validity_texts.h"
#include "run/calculation_run.h"
#include "strength/generated_root_section.h"
#include "support/entered_pair.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::Inputs;
using testing::RecordingPort;

struct GeneratedCase {
    std::string name;
    Gearing gearing = Gearing::External;
    int gear = 1;
    Inputs inputs;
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
        const testing::TableLineHead head = testing::tableLineHead(line.substr(0, bar), true);
        GeneratedCase c;
        c.name = head.name;
        c.gearing = head.gearing;
        c.gear = head.gear;
        c.inputs = head.inputs;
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
    bool rootRestriction = false;              // the validity restriction of the annulus's root
    std::optional<GeneratedSection> generated; // the program's own cut, as the tooth form drawing takes it
};

// The data set after the Calculation of the inputs, entered as gearcap-cli --set enters them; none
// when one is refused.
std::optional<GearPair> calculated(Gearing gearing, const Inputs& inputs) {
    std::optional<GearPair> g = testing::enteredPair(gearing, inputs);
    RecordingPort ui;
    if (g) runCalculation(*g, ui);
    return g;
}

std::optional<ProgramSection> programSection(const GeneratedCase& c) {
    const std::optional<GearPair> run = calculated(c.gearing, c.inputs);
    if (!run) return std::nullopt;
    const GearPair& g = *run;
    const ToolOrFault tool = toolOfGear(g, c.gear);
    return ProgramSection{g.sFn[c.gear],
                          g.roF[c.gear],
                          std::fabs(g.hFe[c.gear]),
                          std::fabs(g.den[c.gear]),
                          validitySlot(g, kSlotAnnulusRoot).raised,
                          tool.fault == ToolFault::None ? generatedSection(tool.tool) : std::nullopt};
}

double relative(double program, double generated) {
    return program / generated - 1;
}

// How far a model of the form factor departs from the generated section: the least and the
// greatest relative difference of sFn, roF and hFe over the cases it computes.
struct Departure {
    const char* model;
    double sFn[2], roF[2], hFe[2];
};

// Method B describes the fillet of a rack exactly (the Teta search leaves 1e-6); its hFe moves by
// up to 4e-4 with an undercut pinion, whose undercut point the program takes from the trochoid of
// the flank's end rather than the rounding's. The annulus's section is that of the fillet its cutter
// generates, computed from the curvature of the rounding centre's path where the simulation
// intersects neighbouring normals; the table's nine digits and the program's inverse involute
// (1e-11) leave 1e-8 between them.
const Departure kRackMethodB{"rack, method B", {-2e-5, 2e-5}, {-2e-5, 2e-5}, {-5e-4, 2e-5}};
const Departure kCutterFillet{"cutter's fillet", {-2e-8, 2e-8}, {-2e-8, 2e-8}, {-2e-8, 2e-8}};

const Departure& modelOf(const GeneratedCase& c) {
    return c.gearing == Gearing::Internal && c.gear == 2 ? kCutterFillet : kRackMethodB;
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
        // What the tool can not cut, the program calculates with a restriction that says so.
        EXPECT_EQ(p->rootRestriction, !c.generated);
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
        ASSERT_TRUE(p->generated.has_value());
        expectWithin("generated sFn", relative(p->generated->sFn, c.sFn), kCutterFillet.sFn);
        expectWithin("generated roF", relative(p->generated->roF, c.roF), kCutterFillet.roF);
    }
}

// The annulus's root stress over the tip radius of the default cutter (z0 25, x0 0), from the sharp
// corner to just below the widest rounding its tooth tip takes (about 0.37 mn).
double wheelRootStress(double RofP2) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", RofP2);
    const std::optional<GearPair> g = calculated(Gearing::Internal, {{"RofP2*", text}});
    EXPECT_TRUE(g.has_value());
    return g ? g->SigmaF[2] : 0;
}

// No jump anywhere: the rounding added to the corner's path changes sigmaF2 by at most 5.1 per cent
// per 0.01 of RofP2* (the steepest slope, at 0, where YS2 follows roF2 = 0.323 mm + RofP2* mn), so
// neighbouring radii differ by no more than that. Up to 1e-4 sigmaF2 stays within 0.06 % of the
// sharp corner's 1653.0 MPa; at 1e-3 the rounding's 0.004 mm lowers it by 0.505 %, as the generated
// fillet does (0.5 % would refuse the cut tooth itself).
TEST(GeneratedRoot, AnnulusRootStressIsContinuousInTheTipRadius) {
    const double radii[] = {0,   1e-6, 0.99e-5, 1e-5, 1.01e-5, 1e-4, 1e-3, 0.01, 0.05,
                            0.1, 0.15, 0.2,     0.25, 0.3,     0.33, 0.35, 0.36};
    const double sharp = wheelRootStress(0);
    EXPECT_NEAR(sharp, 1652.99, 0.01);
    double previousRadius = 0, previousStress = sharp;
    for (double radius : radii) {
        SCOPED_TRACE(radius);
        const double stress = wheelRootStress(radius);
        EXPECT_LE(std::fabs(stress / previousStress - 1), 5.1 * (radius - previousRadius) + 1e-9);
        EXPECT_LE(stress, previousStress);
        if (radius <= 1e-4) {
            EXPECT_NEAR(stress / sharp, 1, 6e-4);
        }
        if (radius <= 1e-3) {
            EXPECT_NEAR(stress / sharp, 1, 5.1e-3);
        }
        previousRadius = radius;
        previousStress = stress;
    }
}

struct DepartureCase {
    const char* name;
    Inputs inputs;
    const char* text; // the restriction's start, with its values; empty: none raised
};

// The widest rounding of the 25-tooth cutter (0.3728) and the load point and involute of the
// annulus cut by a 10-tooth cutter shifted by -1 (den2 157.552, involute from 161.127 to 168.773)
// are the cutting simulation's.
const DepartureCase kDepartures[] = {
    {"SharpCutter", {}, ""},
    {"RoundingWiderThanTheCutterTip",
     {{"RofP2*", "0.38"}},
     "The tip rounding rof2* = 0.380 is wider than the teeth of the Fellow cutter allow (at most 0.373).\r"
     "YF2 rests on the basic rack equivalent to the cutter (ISO 6336-3).\rDecrease rof2* or x0, "},
    {"PointedCutter",
     {{"z2", "-60"}, {"z0", "15"}, {"x0", "0.5"}},
     "The teeth of the Fellow cutter (z0 = 15.000, x0 = 0.500) are pointed - it can not cut the annulus.\r"},
    {"LoadPointNearTheTipOffTheInvolute",
     {{"z0", "10"}, {"x0", "-1"}},
     "The load point of method B (den2 = 157.552) lies off the involute the Fellow cutter cuts\r"
     "(diameters 161.127 to 168.773) - the factor YF2 is doubtful.\r"},
    {"YF2EnteredDirectly", {{"RofP2*", "0.38"}, {"YF2", "2.1"}}, ""},
};

void PrintTo(const DepartureCase& c, std::ostream* out) {
    *out << c.name;
}

class AnnulusRootRestriction : public ::testing::TestWithParam<DepartureCase> {};

TEST_P(AnnulusRootRestriction, SaysWhatDepartsAndWhatToDo) {
    const DepartureCase& c = GetParam();
    const std::optional<GearPair> run = calculated(Gearing::Internal, c.inputs);
    ASSERT_TRUE(run.has_value());
    const GearPair& g = *run;
    const std::string expected = c.text;
    EXPECT_EQ(validitySlot(g, kSlotAnnulusRoot).raised, !expected.empty());
    if (expected.empty()) return;
    const std::string text = validityText(g, kSlotAnnulusRoot);
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    EXPECT_NE(text.find("or enter factor YF2 directly (window Other factors).\r" + std::string(40, '_')),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(GeneratedRoot, AnnulusRootRestriction, ::testing::ValuesIn(kDepartures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GeneratedRoot, AnExternalWheelHasNoAnnulusRestriction) {
    const std::optional<GearPair> g = calculated(Gearing::External, {{"RofP2*", "0"}});
    ASSERT_TRUE(g.has_value());
    EXPECT_FALSE(validitySlot(*g, kSlotAnnulusRoot).raised);
    EXPECT_EQ(validityText(*g, kSlotAnnulusRoot), "");
}

} // namespace
} // namespace gearcap
