// The drawing of the generated tooth forms: both gears' teeth in their inks, the critical sections
// drawn at the size the cutting simulation gives them, the undercut and the pointed tip marked, and
// a tool that can not cut its gear named instead of drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/angles.h"
#include "factors/field_access.h"
#include "presentation/main_window_logic.h"
#include "presentation/tooth_form_picture.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::enter;
using testing::RecordingPort;

struct Inputs {
    bool internal;
    std::vector<std::pair<const char*, const char*>> set;
};

GearPair pairOf(const Inputs& inputs) {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    ResultsView view;
    if (inputs.internal) {
        EXPECT_TRUE(chooseGearing(g, ui, view, Gearing::Internal));
    }
    for (const auto& [symbol, text] : inputs.set)
        EXPECT_TRUE(enter(g, ui, symbol, text).accepted) << symbol;
    return g;
}

int linesOf(const Picture& p, Ink ink) {
    int count = 0;
    for (const PictureItem& item : p.items)
        if (const auto* line = std::get_if<PictureLine>(&item.shape)) count += line->ink == ink;
    return count;
}

bool hasText(const Picture& p, const std::string& words) {
    for (const PictureItem& item : p.items)
        if (const auto* text = std::get_if<PictureText>(&item.shape))
            if (text->text.find(words) != std::string::npos) return true;
    return false;
}

// The chords of the critical sections: the red lines of width 2, longest first.
std::vector<double> chordLengths(const Picture& p) {
    std::vector<double> lengths;
    for (const PictureItem& item : p.items)
        if (const auto* line = std::get_if<PictureLine>(&item.shape))
            if (line->ink == Ink::Overload && line->width == 2)
                lengths.push_back(std::hypot(line->to.x - line->from.x, line->to.y - line->from.y));
    std::sort(lengths.rbegin(), lengths.rend());
    return lengths;
}

struct FormCase {
    const char* name;
    Inputs inputs;
    double sFn1, sFn2; // of the cutting simulation (tests/strength/generated_root_sections.txt), mm
    double mn;
    const char* marked; // a mark the drawing must carry, or ""
};

// 3.4 normal pitches across 640 pixels.
double pixelsPerMm(double mn) {
    return kToothFormWidth / (3.4 * kPi * mn);
}

const FormCase kForms[] = {
    {"External", {false, {}}, 7.778994, 8.520954, 4, ""},
    {"UndercutPinion", {false, {{"x1", "-0.5"}, {"RofP1*", "0.2"}}}, 6.3313863, 8.520954, 4, "undercut"},
    {"Internal", {true, {}}, 7.778994, 11.4056972, 4, ""},
    {"HelicalShifted",
     {false,
      {{"z1", "23"},
       {"z2", "79"},
       {"mn", "3"},
       {"Beta", "15"},
       {"x1", "0.3"},
       {"x2", "-0.1"},
       {"RofP2*", "0.25"}}},
     6.47136388,
     6.74043497,
     3,
     "Virtual spur gears"},
    {"PointedPinion", {false, {{"z1", "12"}, {"x1", "1"}}}, 0, 0, 4, "pointed tip"},
};

void PrintTo(const FormCase& c, std::ostream* out) {
    *out << c.name;
}

class ToothForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(ToothForms, DrawBothGearsWithTheirGeneratedSections) {
    const FormCase& c = GetParam();
    const Picture p = toothFormPicture(pairOf(c.inputs));
    EXPECT_EQ(p.width, kToothFormWidth);
    EXPECT_EQ(p.height, kToothFormHeight);
    EXPECT_GT(linesOf(p, Ink::Pinion), 1000);
    EXPECT_GT(linesOf(p, Ink::Wheel), 1000);
    if (*c.marked) {
        EXPECT_TRUE(hasText(p, c.marked));
    }
    EXPECT_EQ(hasText(p, "undercut"), std::string(c.marked) == "undercut");
    const std::vector<double> chords = chordLengths(p);
    ASSERT_EQ(chords.size(), 2u);
    if (c.sFn1 == 0) return;
    // The pixels round each end by half a pixel.
    const double scale = pixelsPerMm(c.mn);
    const double wheel = c.sFn2 * scale, pinion = c.sFn1 * scale;
    EXPECT_NEAR(chords[0], std::max(wheel, pinion), 1.5);
    EXPECT_NEAR(chords[1], std::min(wheel, pinion), 1.5);
}

INSTANTIATE_TEST_SUITE_P(ToothFormPicture, ToothForms, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToothFormPicture, AnAnnulusItsCutterCanNotCutIsNamedNotDrawn) {
    const Picture p = toothFormPicture(pairOf({true, {{"z2", "-60"}, {"z0", "15"}, {"x0", "0.5"}}}));
    EXPECT_TRUE(hasText(p, "Annulus  z = 60, x = 0.000: the cutter's teeth are pointed"));
    EXPECT_EQ(linesOf(p, Ink::Wheel), 0);
    EXPECT_GT(linesOf(p, Ink::Pinion), 1000);
}

TEST(ToothFormPicture, TheLegendNamesTheRollAngle) {
    EXPECT_TRUE(hasText(toothFormPicture(pairOf({false, {}}), 12.5), "roll angle 12.5\xC2\xB0"));
}

} // namespace
} // namespace gearcap
